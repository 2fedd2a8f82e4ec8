#include "coach/consiglia.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/funzioni_avanzate.h"
#include "model/celle.h"
#include "model/schema.h"
#include "model/vista.h"
#include "techniques/catalogo.h"
#include "techniques/tecniche.h"

namespace orv {

namespace {

// The colours of the reasoning painted while "Dove ?" is held.
constexpr Colore kGrigioZona = 0xC0C0C0;
constexpr Colore kGrigioGruppo = 0xE0E0E0;
constexpr Colore kRosaValore = kRosaMarca;
constexpr Colore kBluBersaglio = 0xC0C0FF;

// Zones 18..26 are the boxes.
constexpr int kPrimoQuadro = 18;

// What a method's lines say, after the method's number. In a line, @Z stands for the zone word
// ("Riga", "Colonna"), @B and @C for the base and cover lines of a fish ("Righe", "Colonne").
struct Spiegazione {
  std::string_view codice;
  std::array<std::string_view, 4> righe;
  // The group line's start, before the group; empty for the methods without one.
  std::string_view gruppo;
  // The closing line takes away candidates instead of putting a value.
  bool togli = false;
};

constexpr Spiegazione kSpiegazioni[] = {
    {"ZOB",
     {"Incrocia Righe, Colonne e Quadri", "  con uno stesso Valore: trova un",
      "  Quadro rimasto con una sola Casella", "  non Esclusa."},
     {}},
    {"ZOC",
     {"Incrocia Righe, Colonne e Quadri", "  con uno stesso Valore: trova una",
      "  @Z rimasta con una sola Casella", "  non Esclusa."},
     {}},
    {"USO", {"Completa una Zona con l'ultima", "  Casella rimasta."}, {}},
    {"CFC", {"Conferma una Casella rimasta con un", "  solo Candidato."}, {}},
    {"Xx1", {"In una Zona c'è un Candidato unico,", "  ma altri Candidati lo nascondono."}, {}},
    {"CPN",
     {"In una Zona c'è una Coppia pura:", "  toglila dalle altre Caselle della Zona."},
     "  La Coppia unica è "},
    {"Xx2a",
     {"In una Zona, una Coppia unica è", "  totalmente nascosta: ripuliscila."},
     "  La Coppia nascosta è "},
    {"Xx2b",
     {"In una Zona, una Coppia unica è", "  parzialmente nascosta: ripuliscila."},
     "  La Coppia seminascosta è "},
    {"PRQ",
     {"Un Quadro imprigiona un Candidato su", "  una @Z: toglilo dalle parti della",
      "  @Z esterne al Quadro."},
     {},
     true},
    {"PRC",
     {"Una @Z imprigiona un Candidato in", "  un solo Quadro: toglilo dalle altre",
      "  Caselle di quel Quadro."},
     {},
     true},
    {"SCI3",
     {"Solo 3 Candidati soddisfano 3", "  Caselle di una Zona: toglili dalle",
      "  altre Caselle di quella Zona."},
     "  I 3 Candidati sono ",
     true},
    {"SCI4",
     {"Solo 4 Candidati soddisfano 4", "  Caselle di una Zona: toglili dalle",
      "  altre Caselle di quella Zona."},
     "  I 4 Candidati sono ",
     true},
    {"TRN",
     {"In una Zona c'è una Terna pura:", "  toglila dalle altre Caselle della Zona."},
     "  La Terna pura è "},
    {"HTR", {"In una Zona c'è una Terna nascosta", "  da ripulire."}, "  La Terna nascosta è "},
    {"XWN",
     {"Un rettangolo X-Wing, appoggiato", "   su @B, presenta sulle @C lo",
      "   stesso Candidato che ha ai vertici."},
     {},
     true},
    {"SWF",
     {"Una farfalla SwordFish appoggiata", "   su @B presenta sulle @C lo",
      "   stesso Candidato che ha ai vertici."},
     {},
     true},
    {"QUA",
     {"In una Zona c'è una Quaterna pura:", "  toglila dalle altre Caselle della Zona."},
     "  La Quaterna pura è "},
    {"HQU",
     {"In una Zona c'è una Quaterna", "  nascosta da ripulire."},
     "  La Quaterna nascosta è "},
};

const Spiegazione* SpiegazioneDi(std::string_view codice) {
  for (const Spiegazione& s : kSpiegazioni)
    if (s.codice == codice) return &s;
  return nullptr;
}

// The line with its words in place of @Z, @B and @C.
std::string Componi(std::string_view riga, std::string_view zona, std::string_view base,
                    std::string_view copertura) {
  std::string r;
  for (std::size_t i = 0; i < riga.size(); ++i) {
    if (riga[i] == '@' && i + 1 < riga.size()) {
      const char k = riga[++i];
      r += k == 'Z' ? zona : k == 'B' ? base : copertura;
      continue;
    }
    r += riga[i];
  }
  return r;
}

void Sfondo(Gioco& g, int c, Colore colore) {
  if (CellaValida(c)) g.f.caN[c].setBackColor(colore);
}

void Bordo(Gioco& g, int c) {
  if (CellaValida(c)) g.f.caN[c].setBorder(true);
}

void ZonaGrigia(Gioco& g, int z) {
  if (!ZonaValida(z)) return;
  for (int c : Zona()[z]) Sfondo(g, c, kGrigioZona);
}

void Rosa(Gioco& g, int c) {
  Sfondo(g, c, kRosaValore);
  Bordo(g, c);
}

// The cell of zone z that holds the hint's value, -1 for none.
int CellaDelValore(const Gioco& g, int z, char v) {
  if (!ZonaValida(z) || v == 0) return -1;
  for (int c : Zona()[z])
    if (g.griglia.Cifra[c] == v) return c;
  return -1;
}

// The hint's value as a cell holds it: ValoreMossa without its blanks, when that is one digit.
char ValoreDelConsiglio(const MossaTrovata& m) {
  const std::string_view v = Trim(m.ValoreMossa);
  return v.size() == 1 ? v[0] : 0;
}

// The cells of CaselleGruppo, two digits each, commas between.
void GruppoGrigio(Gioco& g, std::string_view caselle) {
  while (caselle.size() >= 2) {
    const char a = caselle[0], b = caselle[1];
    if (a >= '0' && a <= '9' && b >= '0' && b <= '9')
      Sfondo(g, (a - '0') * 10 + (b - '0'), kGrigioGruppo);
    if (caselle.find(',') == std::string_view::npos || caselle.size() < 4) break;
    caselle.remove_prefix(3);
  }
}

// The boxes a line crosses, in order.
std::array<int, 3> QuadriDellaLinea(int z) {
  const int primo = z < 9 ? kPrimoQuadro + (z / 3) * 3 : kPrimoQuadro + (z - 9) / 3;
  const int passo = z < 9 ? 1 : 3;
  return {primo, primo + passo, primo + 2 * passo};
}

// A row or a column with one place left for the value: the boxes that hold it, and the lines
// across the line's other empty cells, each with the cell that holds the value.
void SpiegaIncrocioLinea(Gioco& g, int linea, int mossa, char v) {
  std::vector<int> vuote;
  for (int c : Zona()[linea])
    if (!g.HaValore(c)) vuote.push_back(c);
  int senzaValore = 0;
  for (int q : QuadriDellaLinea(linea)) {
    const int k = CellaDelValore(g, q, v);
    if (k < 0) continue;
    ZonaGrigia(g, q);
    Rosa(g, k);
    std::erase_if(vuote, [q](int c) { return ZonaQuadro(c) == q; });
  }
  for (int c : vuote) {
    if (c == mossa) continue;
    const int traversa = linea < 9 ? ZonaColonna(c) : ZonaRiga(c);
    ZonaGrigia(g, traversa);
    const int k = CellaDelValore(g, traversa, v);
    if (k >= 0)
      Rosa(g, k);
    else
      ++senzaValore;
  }
  for (int c : Zona()[linea]) Bordo(g, c);
  // A cell crossed by no value is excluded by its candidates: they show why.
  if (senzaValore > 0) MostraCandidati(g);
}

// A box with one place left for the value: the rows and columns through its diagonal that hold
// the value.
void SpiegaIncrocioQuadro(Gioco& g, int mossa, char v) {
  const int q = ZonaQuadro(mossa);
  ZonaGrigia(g, q);
  std::vector<int> valori;
  for (int p : {0, 4, 8}) {
    const int d = Zona()[q][p];
    for (int linea : {ZonaRiga(d), ZonaColonna(d)}) {
      const int k = CellaDelValore(g, linea, v);
      if (k < 0) continue;
      valori.push_back(k);
      ZonaGrigia(g, linea);
    }
  }
  for (int k : valori) Rosa(g, k);
  for (int c : Zona()[q]) Bordo(g, c);
}

}  // namespace

void SpiegaConsiglio(Gioco& g) {
  const MossaTrovata& m = g.ricerca.Mossa;
  const std::string& codice = m.CodiceMetodo;
  if (m.ZonaMossa) ZonaGrigia(g, *m.ZonaMossa);
  if ((codice == "PRQ" || codice == "PRC") && m.SecondaZona) ZonaGrigia(g, *m.SecondaZona);
  if (codice == "XWN" || codice == "SWF") {
    const std::span<const int> r(m.Rettangoli);
    for (std::size_t k = 0; k < (codice == "SWF" ? 8u : 4u); k += 4)
      for (int z = r[k]; z <= r[k + 1]; ++z)
        for (int p = r[k + 2]; p <= r[k + 3]; ++p)
          if (ZonaValida(z) && p >= 0 && p < 9) Sfondo(g, Zona()[z][p], kGrigioZona);
  }
  for (std::string_view c :
       {"Xx2a", "Xx2b", "CPN", "PRQ", "PRC", "TRN", "HTR", "SCI3", "SCI4", "QUA", "HQU"})
    if (codice == c) GruppoGrigio(g, m.CaselleGruppo);
  const int mossa = m.CasellaMossa.value_or(-1);
  const char v = ValoreDelConsiglio(m);
  if (codice == "ZOC" && m.ZonaMossa && *m.ZonaMossa < kPrimoQuadro)
    SpiegaIncrocioLinea(g, *m.ZonaMossa, mossa, v);
  if (codice == "ZOB" && CellaValida(mossa)) SpiegaIncrocioQuadro(g, mossa, v);
}

namespace {

void Diciassette(Gioco& g) {
  Form1& f = g.f;
  f.mMosRiso.setEnabled(true);
  Messaggio(g, {"17 Fai un Tentativo libero sullo Schema",
                "  o, meglio, guidato in \"Per Tentativi\"", "  oppure, da menu Strumenti, ricava",
                "  una eventuale \"Mossa Risolutiva.\"", "  Poi torna pure a interrogarmi."});
  if (!f.mFunzAva.checked()) mFunzAva_Click(g);
}

void RilascioDove(Gioco& g) {
  Form1& f = g.f;
  StatoPartita& p = g.partita;
  PulisciCaselle(g);
  const std::optional<int>& mossa = g.ricerca.Mossa.CasellaMossa;
  if (g.consigli.ConsiglioTrovato && mossa && CellaValida(*mossa)) {
    f.caN[*mossa].setBackColor(kGialloCursore);
    p.Cursore = *mossa;
    p.CursorePrecedente = *mossa;
    p.SfondoCursore = kBianco;
  }
  if (!f.Sugge1.value()) {
    NascondiCandidati(g);
    // The display of the pairs is drawn anew by choosing the option again.
    if (f.Sugge6.value()) {
      f.Sugge6.setValue(false);
      f.Sugge6.setValue(true);
    }
    return;
  }
  MostraCandidati(g);
}

}  // namespace

std::vector<std::string> RigheConsiglio(const MossaTrovata& m, LivelloConsiglio livello) {
  std::vector<std::string> righe;
  const Spiegazione* s = SpiegazioneDi(m.CodiceMetodo);
  if (!s) return righe;
  const int zona = m.ZonaMossa.value_or(-1);
  const std::string_view parola = zona > 8 ? "Colonna" : "Riga";
  const bool righeBase = m.Gruppo == "0";
  const std::string_view base = righeBase ? "Righe" : "Colonne";
  const std::string_view copertura = righeBase ? "Colonne" : "Righe";
  bool prima = true;
  for (std::string_view r : s->righe) {
    if (r.empty()) break;
    std::string riga = Componi(r, parola, base, copertura);
    if (prima) riga = std::to_string(NumeroDelCodice(m.CodiceMetodo)) + " " + riga;
    prima = false;
    righe.push_back(std::move(riga));
  }
  if (livello != LivelloConsiglio::Valore && livello != LivelloConsiglio::Dove) return righe;
  if (!s->gruppo.empty()) righe.push_back(std::string(s->gruppo) + m.Gruppo + " ...");
  righe.push_back(s->togli ? "   ... togli " + m.DaTogliere + " in ..."
                           : "   ... metti " + m.ValoreMossa + " in ...");
  return righe;
}

void Consiglia(Gioco& g) {
  Form1& f = g.f;
  StatoConsigli& k = g.consigli;
  if (!g.partita.InGioco) return;
  // Every hint starts on a clean grid: the marks of a double click go, and another value can be
  // marked after it.
  PulisciCaselle(g);
  g.partita.ValoreMarcato = 0;
  if (g.griglia.Riempite == kCelle) {
    for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3, &f.Applica}) b->setEnabled(false);
    return;
  }
  f.ListCons.clear();
  f.Applica.setEnabled(false);
  f.mApplica.setEnabled(false);
  k.TestoAttesa = "...";
  f.TempCons.setEnabled(true);
  g.ricerca.Mossa.CasellaMossa.reset();
  CercaMossa(g);
  // The waiting line goes with the message that follows, which clears the blackboard.
  f.TempCons.setEnabled(false);
  if (!g.ricerca.Trovata) {
    Diciassette(g);
    return;
  }
  k.ConsiglioTrovato = true;
  const MossaTrovata& m = g.ricerca.Mossa;
  const bool incrocio = m.CodiceMetodo == "ZOB" || m.CodiceMetodo == "ZOC";
  if (k.Livello == LivelloConsiglio::Dove) {
    if (f.Sugge1.value() && incrocio) {
      NascondiCandidati(g);
    } else if (!f.Sugge1.value() && !incrocio && m.CodiceMetodo != "USO") {
      MostraCandidati(g);
    }
  }
  Messaggio(g, RigheConsiglio(m, k.Livello));
  if (k.Livello != LivelloConsiglio::Dove) return;
  SpiegaConsiglio(g);
  if (m.CasellaMossa) {
    Sfondo(g, *m.CasellaMossa, kBluBersaglio);
    Bordo(g, *m.CasellaMossa);
  }
  f.Applica.setEnabled(true);
  f.mApplica.setEnabled(true);
}

void Consiglio_Premi(Gioco& g, LivelloConsiglio livello) {
  StatoConsigli& k = g.consigli;
  if (!k.ModoConsigli) return;
  k.Livello = livello;
  k.InRicerca = true;
  k.RilascioAtteso = LivelloConsiglio::Nessuno;
  Consiglia(g);
  k.InRicerca = false;
  const LivelloConsiglio atteso = std::exchange(k.RilascioAtteso, LivelloConsiglio::Nessuno);
  if (atteso != LivelloConsiglio::Nessuno) Consiglio_Rilascia(g, atteso);
}

void Consiglio_Rilascia(Gioco& g, LivelloConsiglio livello) {
  StatoConsigli& k = g.consigli;
  if (k.InRicerca) {
    k.RilascioAtteso = livello;
    return;
  }
  if (!k.ModoConsigli) return;
  if (livello == LivelloConsiglio::Dove)
    RilascioDove(g);
  else
    SfondiBianchi(g);
}

}  // namespace orv
