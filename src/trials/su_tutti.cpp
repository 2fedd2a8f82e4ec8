// "Tentativi su Tutti": the consequences of the start candidate spread zone by zone over every
// candidate of the grid, with the rules a person uses inside one row, column or box.
#include <algorithm>
#include <array>

#include "model/schema.h"
#include "model/vista.h"
#include "trials/tentativi.h"

namespace orv {

namespace {

int Conta(const std::string& riga, char m) {
  return static_cast<int>(std::count(riga.begin(), riga.end(), m));
}

void RosaZona(Gioco& g, int z) {
  for (int x : Zona()[z]) g.f.caN[x].setBackColor(kRosaContraddizione);
}

// Examines zone z for the cause "digit b of cell a is marked c": first each cell of the zone,
// then each digit. Sets e to the contradiction found (0: none) and adds to f the marks written.
void DeduciZona(Gioco& g, int a, char b, char c, int z, int& e, int& f) {
  StatoTentativi& t = g.tentativi;
  const auto& zona = Zona()[z];
  for (int x : zona) {
    const SegniCella& s = t.Segni[x];
    if (s.Cifre.empty()) continue;
    const std::string& riga = RigaCorrente(t, x);
    if (x != a && c == 'v') {
      const std::size_t k = s.Cifre.find(b);
      if (k != std::string::npos && riga[k] == '_') {
        ScriviSegno(g, x, static_cast<int>(k), 'f');
        ++f;
        t.DaEsaminare[a] = true;
      }
    }
    const int v = Conta(riga, 'v'), ff = Conta(riga, 'f'), u = Conta(riga, '_');
    if (v > 1) {
      e = 1;
      g.f.caN[x].setBackColor(kRosaContraddizione);
      return;
    }
    if (ff == static_cast<int>(s.Cifre.size())) {
      e = 2;
      g.f.caN[x].setBackColor(kRosaContraddizione);
      return;
    }
    if (v == 0 && u == 1) {
      ScriviSegno(g, x, static_cast<int>(riga.find('_')), 'v');
      ++f;
    }
    if (v == 1 && u > 0)
      for (std::size_t k = 0; k < riga.size(); ++k)
        if (riga[k] == '_') {
          ScriviSegno(g, x, static_cast<int>(k), 'f');
          ++f;
        }
  }
  // The digits: their counts are taken before this pass writes anything.
  struct Conteggio {
    int celle = 0, v = 0, f = 0, u = 0;
  };
  std::array<Conteggio, 10> conta{};
  for (int x : zona) {
    const SegniCella& s = t.Segni[x];
    const std::string& riga = RigaCorrente(t, x);
    for (std::size_t k = 0; k < s.Cifre.size(); ++k) {
      Conteggio& n = conta[static_cast<std::size_t>(s.Cifre[k] - '0')];
      ++n.celle;
      n.v += riga[k] == 'v';
      n.f += riga[k] == 'f';
      n.u += riga[k] == '_';
    }
  }
  for (int d = 1; d <= 9; ++d) {
    const Conteggio& n = conta[static_cast<std::size_t>(d)];
    if (n.celle == 0) continue;
    const char cifra = static_cast<char>('0' + d);
    t.CifraZona = std::string(1, cifra);
    if ((n.v == 0 && n.u == 1) || (n.v == 1 && n.u >= 1)) {
      // The only place left takes the digit; beside a "v" every other place loses it.
      const char segno = n.v == 0 ? 'v' : 'f';
      for (int x : zona) {
        const std::size_t k = t.Segni[x].Cifre.find(cifra);
        if (k != std::string::npos && RigaCorrente(t, x)[k] == '_') {
          ScriviSegno(g, x, static_cast<int>(k), segno);
          ++f;
        }
      }
    } else if (n.v > 1) {
      RosaZona(g, z);
      e = 3;
      return;
    } else if (n.f == n.celle) {
      RosaZona(g, z);
      e = 4;
      return;
    }
  }
}

// One scan of the cells to examine, in order: the zones of each mark, row, column, box, up to
// the first zone that writes a mark or finds a contradiction. False when none does.
bool Scansione(Gioco& g, int& e, int& f, int& zona) {
  StatoTentativi& t = g.tentativi;
  for (int c = 0; c < kCelle; ++c) {
    if (!t.DaEsaminare[c]) continue;
    t.DaEsaminare[c] = false;
    const SegniCella& s = t.Segni[c];
    for (std::size_t k = 0; k < s.Cifre.size(); ++k) {
      const char segno = RigaCorrente(t, c)[k];
      if (segno == '_') continue;
      for (int z : {ZonaRiga(c), ZonaColonna(c), ZonaQuadro(c)}) {
        DeduciZona(g, c, s.Cifre[k], segno, z, e, f);
        if (e > 0 || f > 0) {
          zona = z;
          return true;
        }
      }
    }
  }
  return false;
}

std::string Fase(const StatoTentativi& t) {
  return std::string(1, t.FaseTentativo);
}

void FineContraddizione(Gioco& g, int e) {
  StatoTentativi& t = g.tentativi;
  const std::string& cp = t.CandidatoPartenza;
  t.Conclusione = t.FaseTentativo == 'v' ? "falso" : "vero";
  std::vector<std::string> righe = {"TENTA SU TUTTI - fine -",
                                    "  Tentare " + cp + " ='" + Fase(t) + "' in Casella azzurra"};
  switch (e) {
    case 1:
      righe.push_back("  genera più 'v' nella Casella rosa,");
      break;
    case 2:
      righe.push_back("  genera solo 'f' nella Casella rosa,");
      break;
    case 3:
      righe.push_back("  genera più 'v' per il Candidato " + t.CifraZona);
      break;
    default:
      righe.push_back("  genera solo 'f' per il Candidato " + t.CifraZona);
      break;
  }
  const std::string fine = " d'inizio è \"" + t.Conclusione + "\"";
  if (e <= 2) {
    righe.push_back("  perciò il Cand. " + cp + fine);
  } else {
    righe.push_back("  nella Zona rosa evidenziata, perciò");
    righe.push_back("  il Cand. " + cp + fine);
  }
  righe.push_back("  (clic Applica per giocare la Mossa)");
  righe.push_back("  o ESC per terminare)");
  Messaggio(g, righe);
  Bip(g, 6);
  g.f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
  ProvaUnaMossa(g, t.CasellaTentativo, t.FaseTentativo == 'v' ? 'f' : 'v',
                cp.empty() ? '0' : cp[0]);
}

bool RigheComplete(const StatoTentativi& t) {
  for (const SegniCella& s : t.Segni) {
    const std::string& riga = t.FaseTentativo == 'f' ? s.RigaF : s.RigaV;
    if (riga.find('_') != std::string::npos) return false;
  }
  return true;
}

void MossaRisolutiva(Gioco& g) {
  StatoTentativi& t = g.tentativi;
  const std::string& cp = t.CandidatoPartenza;
  const bool v = t.FaseTentativo == 'v';
  Messaggio(
      g, {"TENTA SU TUTTI - fine -", "  La Mossa " + cp + " ='" + Fase(t) + "' in Casella azzurra",
          "  è una Mossa Risolutiva.",
          v ? "  (clic Applica per eseguire la Mossa" : "  (clic Applica giocare la Mossa",
          "  o ESC per terminare)"});
  Bip(g, 6);
  g.f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
  ProvaUnaMossa(g, t.CasellaTentativo, t.FaseTentativo, cp.empty() ? '0' : cp[0]);
}

void MosseSicure(Gioco& g) {
  StatoTentativi& t = g.tentativi;
  t.MosseTentativo.clear();
  t.NumeroMosse = 0;
  std::vector<std::string> note;
  auto aggiungi = [&](int c, char lettera, char cifra, char segno) {
    t.MosseTentativo.push_back(VoceMossa(c, lettera, cifra));
    ++t.NumeroMosse;
    note.push_back(NomeCasella(c) + " '" + cifra + "'=" + segno);
    g.f.caN[c].setBackColor(kRosaContraddizione);
  };
  for (int c = 0; c < kCelle; ++c) {
    const SegniCella& s = t.Segni[c];
    if (s.Cifre.empty()) continue;
    const std::size_t kv = s.RigaV.find('v');
    if (kv != std::string::npos && kv == s.RigaF.find('v')) {
      aggiungi(c, 'v', s.Cifre[kv], 'v');
      continue;
    }
    for (std::size_t k = 0; k < s.Cifre.size(); ++k)
      if (s.RigaV[k] != '_' && s.RigaV[k] == s.RigaF[k]) aggiungi(c, 'f', s.Cifre[k], s.RigaV[k]);
  }
  std::vector<std::string> righe = {"TENTA SU TUTTI - fine -",
                                    "  Il Cand. " + t.CandidatoPartenza + " in Casella azzurra non",
                                    "  è una Mossa Sicura (nè 'v' nè 'f')."};
  const std::size_t n = t.MosseTentativo.size();
  if (n == 0) {
    righe.push_back("  (ESC per terminare)");
  } else {
    righe.push_back(n == 1 ? "  Tuttavia ne scopre una Sicura:"
                           : "  Tuttavia ne scopre altre " + std::to_string(n) + " Sicure:");
    for (const std::string& s : note) righe.push_back("  in " + s);
    righe.push_back(n == 1 ? "  (clic Applica per giocare la Mossa"
                           : "  (clic Applica per giocare le Mosse");
    righe.push_back("  o ESC per terminare)");
    g.f.AppTenta.setEnabled(true);
  }
  Messaggio(g, righe);
  FermaContinua(g);
  Bip(g, 6);
  g.f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
}

void NessunProgresso(Gioco& g) {
  StatoTentativi& t = g.tentativi;
  if (RigheComplete(t)) {
    MossaRisolutiva(g);
    return;
  }
  if (t.FaseTentativo == 'f') {
    MosseSicure(g);
    return;
  }
  const std::string& cp = t.CandidatoPartenza;
  Messaggio(g, {"TENTA SU TUTTI - inversione:", "  tentare " + cp + " ='v' in Casella azzurra",
                "  non svela nessuna Mossa,", "  (perciò si continua con " + cp + " ='f')",
                "  clic Continua per proseguire o", "  ESC per interrompere."});
  Bip(g, 3);
  Inverti(g);
}

}  // namespace

void PassoTentaTutti(Gioco& g) {
  Form1& f = g.f;
  StatoTentativi& t = g.tentativi;
  for (int c = 0; c < kCelle; ++c) f.caN[c].setBackColor(kBianco);
  int e = 0, scritti = 0, zona = -1;
  bool trovato = Scansione(g, e, scritti, zona);
  if (!trovato) {
    // The scan examines a cell's zones only until one of them tells something, and a cell is
    // examined again only when it gets a new mark: a zone may be left unexamined, and with it a
    // contradiction. Before giving up, every cell with a mark is examined once more, whole.
    for (int c = 0; c < kCelle; ++c) {
      const std::string& riga = RigaCorrente(t, c);
      t.DaEsaminare[c] = riga.find_first_not_of('_') != std::string::npos;
    }
    trovato = Scansione(g, e, scritti, zona);
  }
  t.EsitoZona = e;
  if (!trovato) {
    NessunProgresso(g);
    return;
  }
  for (int x : Zona()[zona])
    if (f.caN[x].backColor() == kBianco) f.caN[x].setBackColor(kGrigioZona);
  if (e > 0) {
    FineContraddizione(g, e);
    return;
  }
  Messaggio(g, {"TENTA SU TUTTI - passo n." + std::to_string(t.PassoTentativo),
                "  col Cand. " + t.CandidatoPartenza + " ='" + Fase(t) + "' in Casella azzurra :",
                "  clic Continua per proseguire o ESC", "  per interrompere",
                "  (effetti in verde, cause in grigio)."});
  f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
}

}  // namespace orv
