// "Tentativi su Doppiette": the trial on the strong relations, the digits with exactly two places
// in a zone. Each step makes one deduction and shows its cause and its effect.
#include <algorithm>

#include "model/schema.h"
#include "model/vista.h"
#include "trials/tentativi.h"

namespace orv {

namespace {

// How many cells of zone z without a value list digit d.
int Posti(const Gioco& g, int z, char d) {
  // Cells that already hold a value are skipped even when their candidate text still lists d.
  int n = 0;
  for (int x : Zona()[z]) n += !g.HaValore(x) && HaCandidato(g.griglia.Can[x], d);
  return n;
}

// Which rule made the step's deduction; Cella changes how PassoTentaDoppiette colours the grid and
// words its message.
enum class Regola { Nessuna, Cella, Zona, Relazione };

// The first cell after a in zone z whose sheet shows b undetermined loses it.
int EliminaInZona(Gioco& g, int z, int a, char b) {
  // Only the first open mark is written, so one call makes at most one deduction.
  StatoTentativi& t = g.tentativi;
  for (int x : Zona()[z]) {
    if (x == a) continue;
    const std::size_t k = t.Segni[x].Cifre.find(b);
    if (k != std::string::npos && RigaCorrente(t, x)[k] == '_') {
      ScriviSegno(g, x, static_cast<int>(k), 'f');
      return x;
    }
  }
  return -1;
}

// The rules for the mark m of digit d in cell c, in their order; the cell they mark, or -1.
int Deduci(Gioco& g, int c, char d, char m, Regola& regola) {
  StatoTentativi& t = g.tentativi;
  const std::string& riga = RigaCorrente(t, c);
  // Rule one: a 'v' in a cell with two or more sheet digits turns every mark still '_' in that
  // cell's current row into 'f'.
  if (m == 'v' && t.Segni[c].Cifre.size() > 1 && riga.find('_') != std::string::npos) {
    for (std::size_t k = 0; k < riga.size(); ++k)
      if (riga[k] == '_') ScriviSegno(g, c, static_cast<int>(k), 'f');
    regola = Regola::Cella;
    return c;
  }
  // Rule two: a 'v' for d takes d from one other cell of the cell's row, column or box, tried in
  // that order.
  if (m == 'v')
    for (int z : {ZonaRiga(c), ZonaColonna(c), ZonaQuadro(c)})
      if (const int x = EliminaInZona(g, z, c, d); x >= 0) {
        regola = Regola::Zona;
        return x;
      }
  // Rule three, for either mark: the other cell of a strong relation on d gets the opposite mark,
  // since d goes in one of the two; 'f' in one gives 'v' in the other.
  for (const Relazione& r : t.Relazioni) {
    if (r.Cifra != d || (r.Prima != c && r.Seconda != c)) continue;
    const int altra = r.Prima == c ? r.Seconda : r.Prima;
    const std::size_t k = t.Segni[altra].Cifre.find(d);
    if (k == std::string::npos || RigaCorrente(t, altra)[k] != '_') continue;
    ScriviSegno(g, altra, static_cast<int>(k), m == 'v' ? 'f' : 'v');
    regola = Regola::Relazione;
    return altra;
  }
  return -1;
}

std::string Fase(const StatoTentativi& t) {
  return std::string(1, t.FaseTentativo);
}

// An ending with a result: outcome 1 (two "v" in the effect cell), 5 or 6 (digit d of the
// effect cell marked "v", or "f", under both assumptions).
void FineConEsito(Gioco& g, int esito, int effetto, char d) {
  StatoTentativi& t = g.tentativi;
  const std::string& cp = t.CandidatoPartenza;
  // The starting assumption is declared wrong, false after phase 'v' and true after phase 'f';
  // outcomes 5 and 6 overwrite this with the effect cell's result.
  t.Conclusione = t.FaseTentativo == 'v' ? "falso" : "vero";
  Bip(g, 6);
  g.f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
  std::vector<std::string> righe = {"TENTA SU DOPPIETTE - fine -"};
  int cella = t.CasellaTentativo;
  char lettera = 0, cifra = cp.empty() ? '0' : cp[0];
  if (esito == 1) {
    righe.push_back("  Tentare " + cp + " ='" + Fase(t) + "' in Casella azzurra");
    righe.push_back("  genera più 'v' nella Casella rosa,");
    righe.push_back("  perciò il Cand. " + cp + " d'inizio è \"" + t.Conclusione + "\"");
    lettera = t.Conclusione == "falso" ? 'f' : 'v';
  } else {
    t.Conclusione = esito == 5 ? "vero" : "falso";
    righe.push_back("  Il Candidato " + cp + " in Casella azzurra");
    righe.push_back("  provato sia per 'v' che per 'f'");
    righe.push_back("  mostra che il Candidato " + std::string(1, d) + " nella");
    righe.push_back("  Casella rosa è sicuramente " + t.Conclusione);
    // Outcomes 5 and 6 play digit d in the effect cell, not the starting candidate.
    cella = effetto;
    lettera = esito == 5 ? 'v' : 'f';
    cifra = d;
  }
  righe.push_back("  (clic Applica per giocare la Mossa");
  righe.push_back("  o ESC per terminare).");
  Messaggio(g, righe);
  ProvaUnaMossa(g, cella, lettera, cifra);
}

void NessunaDeduzione(Gioco& g) {
  StatoTentativi& t = g.tentativi;
  const std::string& cp = t.CandidatoPartenza;
  // A phase 'v' that stalls goes on to phase 'f' through Inverti; only a stalled phase 'f' ends
  // the trial with no move and AppTenta disabled.
  if (t.FaseTentativo == 'v') {
    Messaggio(g,
              {"TENTA SU DOPPIETTE - inversione -", "  Tentare " + cp + " ='v' in Casella azzurra",
               "  non svela nessuna Mossa,", "  (perciò si continua con " + cp + " ='f')",
               "  clic Continua per proseguire o", "  ESC per interrompere."});
    Bip(g, 3);
    Inverti(g);
    return;
  }
  Messaggio(g, {"TENTA SU DOPPIETTE - fine -", "  Il Candidato " + cp + " in Casella azzurra non",
                "  porta ad alcuna Mossa utile", "  (ESC per terminare)."});
  g.f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
  Bip(g, 6);
  FermaContinua(g);
  g.f.AppTenta.setEnabled(false);
}

}  // namespace

std::string CifreAccoppiate(const Gioco& g, int c) {
  std::string r;
  // Digits come in ascending order, e.g. "37" when 3 and 7 each have exactly two places in one of
  // the cell's zones.
  if (!CellaValida(c) || g.HaValore(c)) return r;
  for (char d = '1'; d <= '9'; ++d) {
    if (!HaCandidato(g.griglia.Can[c], d)) continue;
    if (Posti(g, ZonaRiga(c), d) == 2 || Posti(g, ZonaColonna(c), d) == 2 ||
        Posti(g, ZonaQuadro(c), d) == 2)
      r += d;
  }
  return r;
}

void PreparaRelazioni(Gioco& g) {
  std::vector<Relazione>& rel = g.tentativi.Relazioni;
  rel.clear();
  for (int z = 0; z < kZone; ++z)
    for (char d = '1'; d <= '9'; ++d) {
      int celle[2] = {-1, -1};
      int n = 0;
      for (int x : Zona()[z]) {
        if (g.HaValore(x) || !HaCandidato(g.griglia.Can[x], d)) continue;
        // Counting goes on past two so a digit with three or more places is left out; only the
        // first two cells are kept.
        if (n < 2) celle[n] = x;
        ++n;
      }
      // Prima is always the lower cell number, so a pair reads alike whatever order the zone lists
      // it in.
      if (n == 2) rel.push_back({z, std::min(celle[0], celle[1]), std::max(celle[0], celle[1]), d});
    }
}

std::string TestoRelazione(const Relazione& r) {
  // Numbers below 10 get a leading zero: zone 3, cells 5 and 41, digit '7' give "03-05-41-7".
  auto due = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return due(r.Zona) + "-" + due(r.Prima) + "-" + due(r.Seconda) + "-" + std::string(1, r.Cifra);
}

void PassoTentaDoppiette(Gioco& g) {
  Form1& f = g.f;
  StatoTentativi& t = g.tentativi;
  g.ricerca.Mossa.ValoreMossa.clear();
  g.ricerca.Mossa.CasellaMossa.reset();
  AggiornaPannello(g);
  PulisciCaselle(g);
  int causa = -1, effetto = -1;
  Regola regola = Regola::Nessuna;
  // Cells, then each cell's sheet digits, are tried in order; the first set mark that lets Deduci
  // write something is the cause, so each step stops at its first deduction.
  for (int c = 0; c < kCelle && causa < 0; ++c) {
    if (!t.DaEsaminare[c]) continue;
    const std::string cifre = t.Segni[c].Cifre;
    for (std::size_t k = 0; k < cifre.size() && effetto < 0; ++k) {
      const char m = RigaCorrente(t, c)[k];
      if (m != '_') effetto = Deduci(g, c, cifre[k], m, regola);
    }
    if (effetto >= 0) causa = c;
  }
  if (causa < 0) {
    NessunaDeduzione(g);
    return;
  }
  f.caN[causa].setBorder(true);
  // Under Cella cause and effect are one cell and no zone is greyed; otherwise each zone of the
  // cause that holds the effect turns grey.
  if (regola != Regola::Cella) {
    for (int z : {ZonaQuadro(causa), ZonaRiga(causa), ZonaColonna(causa)}) {
      const auto& zona = Zona()[z];
      if (std::find(zona.begin(), zona.end(), effetto) == zona.end()) continue;
      for (int x : zona) f.caN[x].setBackColor(kGrigioZona);
    }
    f.caN[causa].setBackColor(kGrigioCausa);
    f.caN[effetto].setBackColor(kVerdeEffetto);
  }
  const SegniCella& s = t.Segni[effetto];
  const std::string& riga = RigaCorrente(t, effetto);
  // Two 'v' in the effect cell's current row mean the assumption led to a contradiction: outcome
  // 1.
  if (std::count(riga.begin(), riga.end(), 'v') > 1) {
    f.caN[effetto].setBackColor(kRosaContraddizione);
    FineConEsito(g, 1, effetto, 0);
    return;
  }
  // In phase 'f', a digit of the effect cell marked alike under both assumptions is settled either
  // way: 'v' in both rows gives outcome 5, 'f' gives 6.
  if (t.FaseTentativo == 'f')
    for (std::size_t k = 0; k < s.Cifre.size(); ++k) {
      if (s.RigaV[k] == '_' || s.RigaV[k] != s.RigaF[k]) continue;
      f.caN[effetto].setBackColor(kRosaContraddizione);
      FineConEsito(g, s.RigaV[k] == 'v' ? 5 : 6, effetto, s.Cifre[k]);
      return;
    }
  f.caN[t.CasellaTentativo].setBackColor(kAzzurroPartenza);
  std::vector<std::string> righe = {
      "TENTA SU DOPPIETTE - passo n." + std::to_string(t.PassoTentativo),
      "  col Cand. " + t.CandidatoPartenza + " ='" + Fase(t) + "' in Casella azzurra :",
      "  clic Continua per proseguire o ESC", "  per interrompere"};
  // When the effect is the starting cell the legend is left out.
  if (effetto != t.CasellaTentativo)
    righe.push_back(regola == Regola::Cella ? "  (effetti e cause in Casella verde)."
                                            : "  (effetti in verde, cause in grigio).");
  Messaggio(g, righe);
}

}  // namespace orv
