// The correction of a cell's candidates by hand: the right press that opens the strip, ESC that
// ends it, and the check of the candidates left ticked against the solution.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/apri_salva.h"
#include "fixture.h"
#include "ui/correzione.h"

namespace orv {
namespace {

using test::Partita;

constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Three trials before it is solved: some cells are known only through a trial.
constexpr std::string_view kTentativi =
    "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4";

const std::vector<std::string> kApertura = {"CORREZIONE CANDIDATI",
                                            "  Lascia la V ai Candidati validi e", "  premi ESC."};

// The schema verified, in play, with every candidate shown.
void GiocaTutti(Gioco& g, std::string_view schema) {
  ASSERT_TRUE(ScriviSchema(g, std::string(schema)));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  g.f.Sugge1.setValue(true);
}

void Premi(Gioco& g, int c, MouseButton b = MouseButton::Right, int shift = 0) {
  g.f.caN[c].onMouseDown(b, shift, 0, 0);
}

void Esc(Gioco& g) {
  g.f.onKeyDown(tasti::Esc, 0);
}

// The box under `cifra` in the open strip unticked.
void Togli(Gioco& g, char cifra) {
  const std::size_t k = g.f.CorCanT.caption().find(cifra);
  ASSERT_NE(k, std::string::npos) << cifra;
  g.f.cM[static_cast<int>(k)].setChecked(false);
}

std::string Soluzione(const Gioco& g, int c) {
  return std::string(Trim(g.verifica.Soluzione[c]));
}

// The first empty cell whose candidates are `n` digits (and, when asked, whose solution is known
// only through a trial); -1 when none is.
int CellaCon(const Gioco& g, std::size_t n, bool soloTentativo = false) {
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c) && Trim(g.griglia.Can[c]).size() == n &&
        Soluzione(g, c).empty() == soloTentativo &&
        (!soloTentativo || !Trim(g.verifica.SoluzioneTentativi[c]).empty()))
      return c;
  return -1;
}

// A candidate of cell c other than its solution's digit.
char AltroCandidato(const Gioco& g, int c, std::string_view soluzione) {
  for (char d : Trim(g.griglia.Can[c]))
    if (soluzione.find(d) == std::string_view::npos) return d;
  return 0;
}

void AttesaChiusa(const Gioco& g) {
  EXPECT_FALSE(g.f.CorCanF.visible());
  EXPECT_EQ(g.f.cM.upperBound(), 1);
  EXPECT_TRUE(g.consigli.ModoConsigli);
  EXPECT_EQ(g.correzione.Casella, kNessunaCella);
}

TEST(Correzione, ARightPressOnAnEmptyCellInTuttiOpensItAndNothingElseDoes) {
  struct Caso {
    const char* descrizione;
    ModoVista vista;
    bool valore;  // the cell pressed holds a value
    MouseButton pulsante;
    int shift;
    bool apre;
  };
  const Caso casi[] = {
      {"right, empty, Tutti", ModoVista::Tutti, false, MouseButton::Right, 0, true},
      {"right on a value", ModoVista::Tutti, true, MouseButton::Right, 0, false},
      {"left", ModoVista::Tutti, false, MouseButton::Left, 0, false},
      {"right with shift", ModoVista::Tutti, false, MouseButton::Right, kShift, false},
      {"right with ctrl", ModoVista::Tutti, false, MouseButton::Right, kCtrl, false},
      {"right in Nessuno", ModoVista::Nessuno, false, MouseButton::Right, 0, false},
      {"right in Solo se", ModoVista::SoloSe, false, MouseButton::Right, 0, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.descrizione);
    Partita p;
    Gioco& g = *p;
    GiocaTutti(g, kFacile);
    g.f.mFunzAva.onClick();
    if (k.vista == ModoVista::Nessuno) g.f.Sugge0.setValue(true);
    if (k.vista == ModoVista::SoloSe) g.f.Sugge2.setValue(true);
    ASSERT_EQ(g.Vista(), k.vista);
    const int c = k.valore ? 2 : 0;
    ASSERT_EQ(g.HaValore(c), k.valore);
    g.f.Applica.setEnabled(true);
    const std::vector<std::string> lavagna = g.f.ListCons.items();
    Premi(g, c, k.pulsante, k.shift);
    // Every press places the cursor and withdraws "Applica".
    EXPECT_EQ(g.partita.Cursore, c);
    EXPECT_FALSE(g.f.Applica.enabled());
    EXPECT_EQ(g.f.CorCanF.visible(), k.apre);
    EXPECT_EQ(g.consigli.ModoConsigli, !k.apre);
    EXPECT_EQ(g.f.ListCons.items(), k.apre ? kApertura : lavagna);
  }
  // Before "Gioca" nothing opens either.
  Partita p;
  Gioco& g = *p;
  g.f.DatIniz.onClick();
  g.f.Sugge1.setEnabled(true);
  g.f.Sugge1.setValue(true);
  Premi(g, 0);
  EXPECT_FALSE(g.f.CorCanF.visible());
}

TEST(Correzione, TheStripStandsOverItsCellWithATickedBoxUnderEachCandidate) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kFacile);
  const int c = CellaCon(g, 3);
  ASSERT_GE(c, 0);
  const std::string candidati(Trim(g.griglia.Can[c]));
  Premi(g, c);
  const Form1& f = g.f;
  EXPECT_EQ(f.CorCanF.top(), f.caN[c].top() + 200);
  EXPECT_EQ(f.CorCanF.left(), f.caN[c].left() + 380);
  EXPECT_EQ(f.CorCanF.width(), 600);
  EXPECT_EQ(f.CorCanT.caption(), candidati);
  EXPECT_EQ(f.CorCanT.width(), 560);
  EXPECT_EQ(f.CorCanT.foreColor(), f.caN[c].foreColor());
  ASSERT_EQ(f.cM.upperBound(), 3);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(f.cM[k].checked());
    EXPECT_TRUE(f.cM[k].visible());
    EXPECT_EQ(f.cM[k].left(), 20 + 195 * k);
    EXPECT_EQ(f.cM[k].top(), 300);
    EXPECT_EQ(f.cM[k].container(), "CorCanF");
  }
  // While it is open, digits, Canc and the hint buttons do nothing.
  g.f.onKeyDown(candidati[0], 0);
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_EQ(g.f.ListCons.items(), kApertura);
}

TEST(Correzione, EscWithEveryBoxTickedChangesNothing) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kFacile);
  std::size_t provate = 0;
  for (std::size_t n = 1; n <= 9; ++n) {
    const int c = CellaCon(g, n);
    if (c < 0) continue;
    SCOPED_TRACE(n);
    ++provate;
    const std::string prima = g.griglia.Can[c];
    const std::string didascalia = g.f.caN[c].caption();
    Premi(g, c);
    ASSERT_TRUE(g.f.CorCanF.visible());
    Esc(g);
    AttesaChiusa(g);
    EXPECT_EQ(g.griglia.Can[c], prima);
    EXPECT_EQ(g.f.caN[c].caption(), didascalia);
    EXPECT_EQ(g.f.caN[c].foreColor(), kRosso);
    EXPECT_EQ(g.partita.NumErrori, 0);
    EXPECT_EQ(g.f.ListCons.items(), kApertura);
    EXPECT_FALSE(g.registro.CandidatiModificati);
  }
  EXPECT_GE(provate, 3u);
}

TEST(Correzione, RefusedCorrectionsCountAnErrorAndKeepTheCandidates) {
  struct Caso {
    const char* descrizione;
    // What the player leaves ticked, given the cell's candidates and its solution.
    std::string (*lascia)(const std::string& candidati, const std::string& soluzione);
    std::vector<std::string> (*messaggio)(const std::string& nome);
  };
  const Caso casi[] = {
      {"every box unticked", [](const std::string&, const std::string&) { return std::string(); },
       [](const std::string& n) {
         return std::vector<std::string>{"- MOSSA ERRATA", "  deve restare almeno un Candidato.",
                                         "  Mossa in " + n + " NON accettata!!"};
       }},
      {"the solution unticked",
       [](const std::string& candidati, const std::string& soluzione) {
         std::string s = candidati;
         std::erase(s, soluzione[0]);
         return s;
       },
       [](const std::string& n) {
         return std::vector<std::string>{"- MOSSA ERRATA",
                                         "  Candidati di " + n + " NON accettati!!"};
       }},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.descrizione);
    Partita p;
    Gioco& g = *p;
    GiocaTutti(g, kFacile);
    const int c = CellaCon(g, 3);
    ASSERT_GE(c, 0);
    const std::string prima = g.griglia.Can[c];
    const std::string candidati(Trim(prima));
    const std::string lascia = k.lascia(candidati, Soluzione(g, c));
    Premi(g, c);
    for (char d : candidati)
      if (lascia.find(d) == std::string::npos) Togli(g, d);
    Esc(g);
    AttesaChiusa(g);
    EXPECT_EQ(g.f.ListCons.items(), k.messaggio(NomeCasella(c)));
    EXPECT_EQ(g.griglia.Can[c], prima);
    EXPECT_EQ(g.f.caN[c].foreColor(), kRosso);
    EXPECT_EQ(g.partita.NumErrori, 1);
    EXPECT_EQ(g.f.NErr.caption(), "1 Errore");
    EXPECT_EQ(g.f.SemaLab.caption(), "ERR");
    EXPECT_EQ(g.f.Semaf.fillColor(), kRossoSemaforo);
    EXPECT_TRUE(g.f.TempEr.enabled());
    EXPECT_FALSE(g.registro.CandidatiModificati);
  }
}

TEST(Correzione, OnlyRemovalIsAllowed) {
  // The hidden box can carry a digit the cell does not list only by program; it is refused all
  // the same.
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kFacile);
  const int c = CellaCon(g, 3);
  ASSERT_GE(c, 0);
  const std::string prima = g.griglia.Can[c];
  char estraneo = '1';
  while (prima.find(estraneo) != std::string::npos) ++estraneo;
  Premi(g, c);
  g.f.CorCan.setCaption(Soluzione(g, c) + std::string(1, estraneo));
  CorCan_KeyDown(g, 'A');
  EXPECT_TRUE(g.f.CorCanF.visible()) << "only Enter checks";
  CorCan_KeyDown(g, tasti::Invio);
  const std::string n = NomeCasella(c);
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"- MOSSA ERRATA", "  i Candidati si possono solo togliere",
                                      "  ... correggi o clic su ESC per", "  chiudere i Candidati.",
                                      "  Mossa in " + n + " NON accettata!!"}));
  EXPECT_EQ(g.griglia.Can[c], prima);
  EXPECT_EQ(g.partita.NumErrori, 1);
  AttesaChiusa(g);
}

TEST(Correzione, AnAcceptedCorrectionShowsBlueAndSavingAsksAboutTheCandidates) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kFacile);
  const int c = CellaCon(g, 3);
  ASSERT_GE(c, 0);
  const std::string s = Soluzione(g, c);
  // Down to the solution's digit: the cell keeps one candidate, and its strip has one box.
  Premi(g, c);
  for (char d : std::string(Trim(g.griglia.Can[c])))
    if (d != s[0]) Togli(g, d);
  Esc(g);
  AttesaChiusa(g);
  const std::string n = NomeCasella(c);
  EXPECT_EQ(g.f.ListCons.items(), std::vector<std::string>{"- MOSSA ESATTA in " + n + "."});
  EXPECT_EQ(g.griglia.Can[c], " " + s + " ");
  EXPECT_EQ(g.f.caN[c].caption(), s);
  EXPECT_EQ(g.f.caN[c].foreColor(), kBluMossa);
  EXPECT_EQ(g.partita.NumErrori, 0);
  EXPECT_TRUE(g.registro.CandidatiModificati);
  EXPECT_TRUE(g.f.Cons1.enabled() && g.f.Cons2.enabled() && g.f.Cons3.enabled());

  Premi(g, c);
  EXPECT_EQ(g.f.CorCanF.width(), 200);
  EXPECT_EQ(g.f.cM.upperBound(), 1);
  // The strip takes the cell's colour: blue now.
  EXPECT_EQ(g.f.CorCanT.foreColor(), kBluMossa);
  Esc(g);
  AttesaChiusa(g);

  // No move was made: the correction alone makes the game worth asking about; Yes keeps the
  // corrected candidates, blue.
  const std::filesystem::path cartella =
      std::filesystem::temp_directory_path() / ("orvento_correzione_" + std::to_string(::getpid()));
  std::filesystem::create_directories(cartella);
  const std::string file = (cartella / "corretto.sud").string();
  p.platform.takeMessages();
  p.platform.queueAnswer(MsgResult::Yes);
  p.platform.queueFile(file);
  Salva_Click(g);
  const std::vector<ShownMessage> domande = p.platform.takeMessages();
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].text, "Salvare anche i Candidati ?");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> righe;
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  std::filesystem::remove_all(cartella);
  ASSERT_EQ(righe.size(), 27u);
  // Row r of the origins block, column j: "b" for the corrected cell, inside the quotes.
  EXPECT_EQ(righe[9 + c / 9][1 + c % 9], 'b');
  EXPECT_NE(righe[18 + c / 9].find(s + ","), std::string::npos);
}

TEST(Correzione, ACellKnownOnlyThroughATrialIsAcceptedUncheckedAndTakesTheFlashOnce) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kTentativi);
  std::vector<int> celle;
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c) && Soluzione(g, c).empty() &&
        Trim(g.verifica.SoluzioneTentativi[c]).size() == 1 && Trim(g.griglia.Can[c]).size() >= 2)
      celle.push_back(c);
  ASSERT_GE(celle.size(), 2u);
  const TestiCandidati primaDelFlash = g.griglia.Can;

  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    const int c = celle[volta];
    const char t = Trim(g.verifica.SoluzioneTentativi[c])[0];
    const std::string didascalia = g.f.caN[c].caption();
    std::string nuovi(Trim(g.griglia.Can[c]));
    std::erase(nuovi, t);
    Premi(g, c);
    Togli(g, t);
    Esc(g);
    const std::string n = NomeCasella(c);
    std::vector<std::string> atteso = {"- MOSSA NON CONTROLLABILE",
                                       "  Candidati in " + n + " accettati."};
    if (volta == 0) atteso.push_back("  (ho preso un flash).");
    EXPECT_EQ(g.f.ListCons.items(), atteso);
    EXPECT_EQ(g.griglia.Can[c], " " + nuovi + " ");
    EXPECT_EQ(g.f.caN[c].foreColor(), kBluMossa);
    EXPECT_EQ(g.f.SemaLab.caption(), "???");
    EXPECT_EQ(g.f.Semaf.fillColor(), kGialloSemaforo);
    EXPECT_TRUE(g.f.TempEr.enabled());
    EXPECT_EQ(g.partita.NumErrori, 0);
    EXPECT_TRUE(g.partita.FlashPreso);
    EXPECT_TRUE(g.f.mRicFla.enabled());
    // The first one is the cell reported, with what it showed before.
    EXPECT_EQ(g.partita.CellaSegnalata, celle[0]);
    if (volta == 0) {
      EXPECT_EQ(g.partita.UltimaModifica, didascalia + " in  " + nuovi + " ");
    }
    AttesaChiusa(g);
  }
  // The Flash was taken before the first correction: it brings back the candidates as they were.
  g.f.mRicFla.onClick();
  EXPECT_EQ(g.griglia.Can, primaDelFlash);
}

// The Flash and a save share the record: a save without the candidates after a correction took
// the Flash leaves the older candidate rows behind it, and the reload must not bring them back
// beside the values saved later.
TEST(Correzione, TheFlashReloadedAfterASaveWithoutCandidatesKeepsTheCandidatesTrue) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kTentativi);
  int c = -1;
  for (int k = 0; k < kCelle && c < 0; ++k)
    if (!g.HaValore(k) && Soluzione(g, k).empty() && Trim(g.griglia.Can[k]).size() >= 2) c = k;
  ASSERT_GE(c, 0);
  Premi(g, c);
  Togli(g, Trim(g.verifica.SoluzioneTentativi[c])[0]);
  Esc(g);
  ASSERT_TRUE(g.partita.FlashPreso);
  // A move the Flash does not hold: a cell whose solution is known, and which another cell of its
  // row lists.
  const auto ElencataAccanto = [&g](int k) {
    for (int v : Zona()[ZonaRiga(k)])
      if (v != k && !g.HaValore(v) && g.griglia.Can.ha(v, Soluzione(g, k)[0])) return true;
    return false;
  };
  int m = -1;
  for (int k = 0; k < kCelle && m < 0; ++k)
    if (!g.HaValore(k) && Soluzione(g, k).size() == 1 && ElencataAccanto(k)) m = k;
  ASSERT_GE(m, 0);
  g.f.caN[m].onClick();
  g.f.onKeyDown(Soluzione(g, m)[0], 0);
  ASSERT_EQ(g.griglia.Orig[m], Origine::Blu);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("orvento_correzione_flash_" + std::to_string(::getpid()) + ".sud");
  p.platform.queueAnswer(MsgResult::No);
  p.platform.queueFile(file.string());
  Salva_Click(g);
  std::filesystem::remove(file);
  ASSERT_EQ(g.registro.RigheUsate, 18);

  g.f.mRicFla.onClick();
  // The move saved is back, and no cell lists a digit its row, column or box holds.
  EXPECT_EQ(g.griglia.Orig[m], Origine::Blu);
  for (int k = 0; k < kCelle; ++k) {
    if (g.HaValore(k)) continue;
    EXPECT_FALSE(Trim(g.griglia.Can[k]).empty()) << k;
    for (int z : {ZonaRiga(k), ZonaColonna(k), ZonaQuadro(k)})
      for (int v : Zona()[z])
        if (g.HaValore(v)) {
          EXPECT_FALSE(g.griglia.Can.ha(k, g.griglia.Cifra[v])) << k << " " << v;
        }
  }
}

TEST(Correzione, AViewModeOrTheResetClosesItWithoutChecking) {
  struct Caso {
    const char* descrizione;
    void (*chiudi)(Gioco&);
  };
  const Caso casi[] = {
      {"Nessuno", [](Gioco& g) { g.f.Sugge0.setValue(true); }},
      {"Tutti again", [](Gioco& g) { g.f.Sugge1.setValue(true); }},
      {"the menu Tutti", [](Gioco& g) { g.f.mSugge1.onClick(); }},
      {"Azzera", [](Gioco& g) { g.f.Azzera.onClick(); }},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.descrizione);
    Partita p;
    Gioco& g = *p;
    GiocaTutti(g, kFacile);
    const int c = CellaCon(g, 3);
    ASSERT_GE(c, 0);
    const std::string prima = g.griglia.Can[c];
    Premi(g, c);
    Togli(g, AltroCandidato(g, c, Soluzione(g, c)));
    k.chiudi(g);
    AttesaChiusa(g);
    EXPECT_EQ(g.partita.NumErrori, 0);
    EXPECT_EQ(g.griglia.Can[c], g.partita.InGioco ? prima : std::string());
    // ESC afterwards has no correction to end.
    Esc(g);
    EXPECT_EQ(g.partita.NumErrori, 0);
  }
}

TEST(Correzione, EscCorrectsTheCellTheStripWasOpenedOnWhereverTheCursorWent) {
  Partita p;
  Gioco& g = *p;
  GiocaTutti(g, kFacile);
  const int c = CellaCon(g, 3);
  ASSERT_GE(c, 0);
  int altra = -1;
  for (int k = 0; k < kCelle && altra < 0; ++k)
    if (k != c && !g.HaValore(k) && Trim(g.griglia.Can[k]).size() >= 2) altra = k;
  ASSERT_GE(altra, 0);
  const std::string primaAltra = g.griglia.Can[altra];
  const char tolto = AltroCandidato(g, c, Soluzione(g, c));
  Premi(g, c);
  Togli(g, tolto);
  // A click and a press elsewhere move the cursor; the strip stays with its cell.
  g.f.caN[altra].onClick();
  Premi(g, altra);
  ASSERT_EQ(g.partita.Cursore, altra);
  ASSERT_TRUE(g.f.CorCanF.visible());
  Esc(g);
  EXPECT_EQ(g.f.ListCons.items(),
            std::vector<std::string>{"- MOSSA ESATTA in " + NomeCasella(c) + "."});
  EXPECT_FALSE(g.griglia.Can.ha(c, tolto));
  EXPECT_EQ(g.griglia.Can[altra], primaAltra);
  EXPECT_EQ(g.partita.NumErrori, 0);
}

}  // namespace
}  // namespace orv
