// The hint coach: its exact words for every method at the three levels, the reasoning it paints
// while "Dove ?" is held and what the release leaves, the advice 17, the move played by
// "Applica", and the priority dialog that orders its methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "coach/consiglia.h"
#include "coach/priorita.h"
#include "fixture.h"
#include "model/schema.h"
#include "tavola.h"
#include "techniques/catalogo.h"
#include "techniques/tecniche.h"
#include "trials/applica.h"
#include "verification/verifica.h"

namespace orv {
namespace {

using test::Partita;

constexpr const char* kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// A schema typed and verified: the game in play, the view "Nessuno". False when the verification
// gives up on it.
bool Verifica(Gioco& g, std::string_view schema) {
  return ScriviSchema(g, std::string(schema)) && (Gioca_Click(g), g.partita.InGioco);
}
void Gioca(Gioco& g, std::string_view schema) {
  ASSERT_TRUE(Verifica(g, schema));
}

void Premi(Gioco&, Button& b) {
  b.onMouseDown(MouseButton::Left, 0, 0, 0);
}
void Rilascia(Gioco&, Button& b) {
  b.onMouseUp(MouseButton::Left, 0, 0, 0);
}

// A move record with its code, value, cell and zone; the rest empty.
MossaTrovata Mossa(std::string codice, std::string valore, int casella,
                   std::optional<int> zona = std::nullopt) {
  MossaTrovata m;
  m.CodiceMetodo = std::move(codice);
  m.ValoreMossa = std::move(valore);
  m.CasellaMossa = casella;
  m.ZonaMossa = zona;
  return m;
}

std::vector<std::string> Lavagna(const Gioco& g) {
  return g.f.ListCons.items();
}

// The method's lines as the player must read them, word for word; Z is the zone word, B and C
// the fish's base and cover words. After them, the group line's start (if any) and whether the
// closing line takes candidates away.
struct Testo {
  std::vector<std::string> righe;
  std::string gruppo;
  bool togli;
};

Testo Atteso(const MossaTrovata& m) {
  const std::string Z = m.ZonaMossa && *m.ZonaMossa > 8 ? "Colonna" : "Riga";
  const std::string B = m.Gruppo == "0" ? "Righe" : "Colonne";
  const std::string C = m.Gruppo == "0" ? "Colonne" : "Righe";
  const std::map<std::string, Testo> t = {
      {"ZOB",
       {{"1 Incrocia Righe, Colonne e Quadri", "  con uno stesso Valore: trova un",
         "  Quadro rimasto con una sola Casella", "  non Esclusa."},
        "",
        false}},
      {"ZOC",
       {{"1 Incrocia Righe, Colonne e Quadri", "  con uno stesso Valore: trova una",
         "  " + Z + " rimasta con una sola Casella", "  non Esclusa."},
        "",
        false}},
      {"USO", {{"2 Completa una Zona con l'ultima", "  Casella rimasta."}, "", false}},
      {"CFC", {{"3 Conferma una Casella rimasta con un", "  solo Candidato."}, "", false}},
      {"Xx1",
       {{"4 In una Zona c'è un Candidato unico,", "  ma altri Candidati lo nascondono."},
        "",
        false}},
      {"CPN",
       {{"5 In una Zona c'è una Coppia pura:", "  toglila dalle altre Caselle della Zona."},
        "  La Coppia unica è ",
        false}},
      {"Xx2a",
       {{"6 In una Zona, una Coppia unica è", "  totalmente nascosta: ripuliscila."},
        "  La Coppia nascosta è ",
        false}},
      {"Xx2b",
       {{"6 In una Zona, una Coppia unica è", "  parzialmente nascosta: ripuliscila."},
        "  La Coppia seminascosta è ",
        false}},
      {"PRQ",
       {{"7 Un Quadro imprigiona un Candidato su", "  una " + Z + ": toglilo dalle parti della",
         "  " + Z + " esterne al Quadro."},
        "",
        true}},
      {"PRC",
       {{"8 Una " + Z + " imprigiona un Candidato in", "  un solo Quadro: toglilo dalle altre",
         "  Caselle di quel Quadro."},
        "",
        true}},
      {"SCI3",
       {{"9 Solo 3 Candidati soddisfano 3", "  Caselle di una Zona: toglili dalle",
         "  altre Caselle di quella Zona."},
        "  I 3 Candidati sono ",
        true}},
      {"SCI4",
       {{"10 Solo 4 Candidati soddisfano 4", "  Caselle di una Zona: toglili dalle",
         "  altre Caselle di quella Zona."},
        "  I 4 Candidati sono ",
        true}},
      {"TRN",
       {{"11 In una Zona c'è una Terna pura:", "  toglila dalle altre Caselle della Zona."},
        "  La Terna pura è ",
        false}},
      {"HTR",
       {{"12 In una Zona c'è una Terna nascosta", "  da ripulire."},
        "  La Terna nascosta è ",
        false}},
      {"XWN",
       {{"13 Un rettangolo X-Wing, appoggiato", "   su " + B + ", presenta sulle " + C + " lo",
         "   stesso Candidato che ha ai vertici."},
        "",
        true}},
      {"SWF",
       {{"14 Una farfalla SwordFish appoggiata", "   su " + B + " presenta sulle " + C + " lo",
         "   stesso Candidato che ha ai vertici."},
        "",
        true}},
      {"QUA",
       {{"15 In una Zona c'è una Quaterna pura:", "  toglila dalle altre Caselle della Zona."},
        "  La Quaterna pura è ",
        false}},
      {"HQU",
       {{"16 In una Zona c'è una Quaterna", "  nascosta da ripulire."},
        "  La Quaterna nascosta è ",
        false}},
  };
  auto it = t.find(m.CodiceMetodo);
  return it == t.end() ? Testo{} : it->second;
}

// The method list with the method of `chiave` tried first.
void PrimoMetodo(Gioco& g, std::string_view chiave) {
  InizializzaTabelle(g);
  auto& p = g.tabelle.Priorita;
  for (int i = 2; i <= kNumeroMetodi; ++i)
    if (p[i].substr(0, 2) == chiave) std::rotate(p.begin() + 1, p.begin() + i, p.begin() + i + 1);
}

// Every code of the catalogue, on positions met while the coach plays the hard collection: the
// three levels write exactly the lines of the code, and only "Dove ?" offers "Applica".
TEST(Consigli, EveryCodeWritesItsExactLinesAtEachLevel) {
  std::set<std::string> mancanti;
  for (const Metodo& m : Catalogo())
    for (const CodiceMetodo& c : m.codici)
      if (!c.codice.empty()) mancanti.insert(std::string(c.codice));
  ASSERT_EQ(mancanti.size(), 18u);
  std::string schema;
  // Each method tried first on the position: the codes not yet seen are checked at each level.
  auto prova = [&](Gioco& g) {
    for (const Metodo& m : Catalogo()) {
      PrimoMetodo(g, m.chiave);
      for (auto [b, livello] : {std::pair{&g.f.Cons1, LivelloConsiglio::Metodo},
                                std::pair{&g.f.Cons2, LivelloConsiglio::Valore},
                                std::pair{&g.f.Cons3, LivelloConsiglio::Dove}}) {
        Premi(g, *b);
        const MossaTrovata& mossa = g.ricerca.Mossa;
        if (!g.ricerca.Trovata || !mancanti.contains(mossa.CodiceMetodo)) {
          Rilascia(g, *b);
          break;
        }
        SCOPED_TRACE(mossa.CodiceMetodo + " in " + schema);
        const Testo t = Atteso(mossa);
        std::vector<std::string> attese = t.righe;
        if (livello != LivelloConsiglio::Metodo) {
          if (!t.gruppo.empty()) attese.push_back(t.gruppo + mossa.Gruppo + " ...");
          attese.push_back(t.togli ? "   ... togli " + mossa.DaTogliere + " in ..."
                                   : "   ... metti " + mossa.ValoreMossa + " in ...");
        }
        EXPECT_EQ(Lavagna(g), attese);
        EXPECT_EQ(g.f.Applica.enabled(), livello == LivelloConsiglio::Dove);
        EXPECT_EQ(g.f.mApplica.enabled(), livello == LivelloConsiglio::Dove);
        if (livello == LivelloConsiglio::Dove) {
          const Label& l = g.f.caN[*mossa.CasellaMossa];
          EXPECT_EQ(l.backColor(), 0xC0C0FFu);
          EXPECT_TRUE(l.border());
          mancanti.erase(mossa.CodiceMetodo);
        }
        Rilascia(g, *b);
      }
    }
    InizializzaTabelle(g);
  };
  // The hidden quad hardly ever comes first in a real game: a box whose digits 2, 3, 5 and 8 fit
  // only its first four cells.
  {
    schema = "quaterna nascosta";
    Partita p;
    Gioco& g = *p;
    test::CaricaGriglia(g, std::string(kCelle, '.'));
    for (char d : {'2', '3', '5', '8'}) test::SoloIn(g, 18, d, {0, 1, 3, 4});
    g.partita.InGioco = true;
    prova(g);
  }
  for (const char* raccolta : {"/top95.txt", "/hardest.txt", "/qqwing400.txt"}) {
    std::ifstream in(std::string(ORVENTO_DATA_DIR) + raccolta);
    while (!mancanti.empty() && std::getline(in, schema)) {
      Partita p;
      Gioco& g = *p;
      if (!Verifica(g, schema)) continue;
      for (int passo = 0; passo < 81 && g.griglia.Riempite < kCelle; ++passo) {
        prova(g);
        // On with the standard order: the next move of the coach, played.
        Premi(g, g.f.Cons3);
        Rilascia(g, g.f.Cons3);
        if (!g.f.Applica.enabled()) break;
        g.f.Applica.onClick();
      }
    }
  }
  EXPECT_TRUE(mancanti.empty()) << "codici mai trovati: " << testing::PrintToString(mancanti);
}

// The colours of the cells, by the sets of cells that hold them.
std::map<Colore, std::set<int>> Colori(const Gioco& g) {
  std::map<Colore, std::set<int>> m;
  for (int c = 0; c < kCelle; ++c) m[g.f.caN[c].backColor()].insert(c);
  return m;
}
std::set<int> Bordi(const Gioco& g) {
  std::set<int> s;
  for (int c = 0; c < kCelle; ++c)
    if (g.f.caN[c].border()) s.insert(c);
  return s;
}
std::set<int> Celle(std::initializer_list<int> zone, std::initializer_list<int> celle = {}) {
  std::set<int> s(celle);
  for (int z : zone)
    for (int c : Zona()[z]) s.insert(c);
  return s;
}

// Row A is empty. The 5s: Ae's box holds one (Be), and columns a, b, g, h hold one each (Fa, Hb,
// Dg, Ih); column c holds none, so cell Ac is excluded by its candidates, which the painting shows.
constexpr const char* kRigaVuota =
    "........."
    "....5...."
    "........."
    "......5.."
    "........."
    "5........"
    "........."
    ".5......."
    ".......5.";

struct Incrocio {
  const char* nome;
  bool trasposta;
};

TEST(Consigli, TheCrossingOfALinePaintsItsBoxesAndTheLinesAcrossItsEmptyCells) {
  for (const Incrocio& caso : {Incrocio{"riga", false}, Incrocio{"colonna", true}}) {
    SCOPED_TRACE(caso.nome);
    Partita p;
    Gioco& g = *p;
    // The column case is the row case mirrored on the diagonal.
    auto T = [&](int c) { return caso.trasposta ? (c % 9) * 9 + c / 9 : c; };
    std::string griglia(kCelle, '.');
    for (int c = 0; c < kCelle; ++c) griglia[T(c)] = kRigaVuota[c];
    test::CaricaGriglia(g, griglia);
    g.consigli.Livello = LivelloConsiglio::Dove;
    MossaTrovata& m = g.ricerca.Mossa;
    const int linea = caso.trasposta ? 9 : 0;
    m = Mossa("ZOC", " 5 ", T(8), linea);
    SpiegaConsiglio(g);
    const int traversa = caso.trasposta ? 0 : 9;  // the first crossing line
    const int quadro = caso.trasposta ? 21 : 19;
    const std::set<int> rosa = {T(13), T(45), T(64), T(33), T(79)};
    std::set<int> grigie =
        Celle({linea, quadro, traversa, traversa + 1, traversa + 2, traversa + 6, traversa + 7});
    for (int c : rosa) grigie.erase(c);
    auto colori = Colori(g);
    EXPECT_EQ(colori[0xFFC0FF], rosa);
    EXPECT_EQ(colori[0xC0C0C0], grigie);
    std::set<int> bordi = rosa;
    for (int c : Zona()[linea]) bordi.insert(c);
    EXPECT_EQ(Bordi(g), bordi);
    // The crossing line without a 5 leaves its cell to its candidates, shown.
    std::string buf;
    EXPECT_EQ(g.f.caN[T(2)].caption(), TestoCandidati(g.griglia.Can.ridotto(T(2)), buf));
    EXPECT_FALSE(g.f.caN[T(2)].caption().empty());
  }
}

TEST(Consigli, TheCrossingOfABoxPaintsTheLinesThroughItsDiagonalThatHoldTheValue) {
  Partita p;
  Gioco& g = *p;
  // Box 18 (Aa..Cc); a 7 in row A (Ag), row C (Ce), column b (Eb) and column c (Gc).
  test::CaricaGriglia(
      g, test::Righe({"......7..", ".........", "....7....", ".........", ".7.......", ".........",
                      "..7......", ".........", "........."}));
  g.ricerca.Mossa = Mossa("ZOB", " 7 ", 9, 18);
  SpiegaConsiglio(g);
  const std::set<int> rosa = {6, 22, 37, 56};
  std::set<int> grigie = Celle({18, 0, 2, 10, 11});
  for (int c : rosa) grigie.erase(c);
  auto colori = Colori(g);
  EXPECT_EQ(colori[0xFFC0FF], rosa);
  EXPECT_EQ(colori[0xC0C0C0], grigie);
  std::set<int> bordi = rosa;
  for (int c : Zona()[18]) bordi.insert(c);
  EXPECT_EQ(Bordi(g), bordi);
}

TEST(Consigli, GroupsRectanglesAndSecondZonesArePaintedGrey) {
  Partita p;
  Gioco& g = *p;
  test::CaricaGriglia(g, std::string(kCelle, '.'));
  MossaTrovata m = Mossa("PRQ", " 12 ", 3, 0);
  m.SecondaZona = 19;
  m.CaselleGruppo = "03,04";
  g.ricerca.Mossa = m;
  SpiegaConsiglio(g);
  auto colori = Colori(g);
  EXPECT_EQ(colori[0xE0E0E0], (std::set<int>{3, 4}));
  std::set<int> grigie = Celle({0, 19});
  grigie.erase(3);
  grigie.erase(4);
  EXPECT_EQ(colori[0xC0C0C0], grigie);

  test::CaricaGriglia(g, std::string(kCelle, '.'));
  MossaTrovata x = Mossa("XWN", " 12 ", 20);
  x.Gruppo = "0";
  x.Rettangoli = {1, 4, 2, 6, 0, 0, 0, 0};
  g.ricerca.Mossa = x;
  SpiegaConsiglio(g);
  std::set<int> rettangolo;
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= 6; ++c) rettangolo.insert(r * 9 + c);
  EXPECT_EQ(Colori(g)[0xC0C0C0], rettangolo);
}

// A swordfish has two rectangles, painted both; a fish on columns paints along columns.
TEST(Consigli, EveryRectangleOfAFishIsPaintedGrey) {
  Partita p;
  Gioco& g = *p;
  test::CaricaGriglia(g, std::string(kCelle, '.'));
  MossaTrovata s = Mossa("SWF", " 12 ", 40);
  s.Gruppo = "0";
  s.Rettangoli = {0, 1, 0, 1, 7, 8, 6, 7};
  g.ricerca.Mossa = s;
  SpiegaConsiglio(g);
  EXPECT_EQ(Colori(g)[0xC0C0C0], (std::set<int>{0, 1, 9, 10, 69, 70, 78, 79}));

  test::CaricaGriglia(g, std::string(kCelle, '.'));
  MossaTrovata x = Mossa("XWN", " 12 ", 40);
  x.Gruppo = "9";
  // Columns b and c (zones 10 and 11), their rows 3 to 4.
  x.Rettangoli = {10, 11, 3, 4, 0, 0, 0, 0};
  g.ricerca.Mossa = x;
  SpiegaConsiglio(g);
  EXPECT_EQ(Colori(g)[0xC0C0C0], (std::set<int>{28, 29, 37, 38}));
}

// At "Dove ?" under "Nessuno", a hint other than a crossing or a last cell shows every empty
// cell's candidates, as its reasoning needs them; "Valore ?" leaves the cells as they were.
TEST(Consigli, DoveShowsTheCandidatesTheReasoningNeeds) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  PrimoMetodo(g, "04");
  Premi(g, g.f.Cons2);
  ASSERT_EQ(g.ricerca.Mossa.CodiceMetodo, "Xx1");
  for (int c = 0; c < kCelle; ++c) {
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), "") << c;
    }
  }
  Rilascia(g, g.f.Cons2);
  Premi(g, g.f.Cons3);
  std::string buf;
  for (int c = 0; c < kCelle; ++c) {
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), TestoCandidati(g.griglia.Can.ridotto(c), buf)) << c;
    }
  }
}

// What each release leaves: "Metodo ?" and "Valore ?" a white grid; "Dove ?" a white grid without
// borders, the cursor yellow on the move's cell and, under "Tutti", every candidate shown again.
TEST(Consigli, ReleasesClearTheColoursAndDoveLeavesTheCursorOnTheMove) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  // The 3s marked pink by a double click: the hint takes the marks away.
  g.f.caN[2].onDblClick();
  ASSERT_EQ(g.partita.ValoreMarcato, 3);
  // A crossing under "Nessuno": painted without candidates, and the empty cells blank again
  // after the release.
  Premi(g, g.f.Cons3);
  EXPECT_EQ(g.partita.ValoreMarcato, 0);
  int mossa = *g.ricerca.Mossa.CasellaMossa;
  ASSERT_EQ(g.ricerca.Mossa.CodiceMetodo, "ZOB");
  Rilascia(g, g.f.Cons3);
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(g.f.caN[c].backColor(), c == mossa ? kGialloCursore : kBianco) << c;
    EXPECT_FALSE(g.f.caN[c].border()) << c;
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), "") << c;
    }
  }
  EXPECT_EQ(g.partita.Cursore, mossa);
  EXPECT_EQ(g.partita.SfondoCursore, kBianco);
  EXPECT_TRUE(g.f.Applica.enabled());
  // Under "Tutti" (where the search leaves the crossing to the eye) the release shows every
  // candidate again.
  g.f.Sugge1.setValue(true);
  Premi(g, g.f.Cons3);
  mossa = *g.ricerca.Mossa.CasellaMossa;
  Rilascia(g, g.f.Cons3);
  std::string buf;
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(g.f.caN[c].backColor(), c == mossa ? kGialloCursore : kBianco) << c;
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), TestoCandidati(g.griglia.Can.ridotto(c), buf)) << c;
    }
  }

  // "Metodo ?": the next press takes "Applica" away, the release leaves no yellow.
  Premi(g, g.f.Cons1);
  EXPECT_FALSE(g.f.Applica.enabled());
  Rilascia(g, g.f.Cons1);
  EXPECT_EQ(Colori(g)[kBianco].size(), static_cast<std::size_t>(kCelle));

  // "Dove ?" under "Nessuno": released, the empty cells are blank again.
  g.f.Sugge0.setValue(true);
  Premi(g, g.f.Cons3);
  Rilascia(g, g.f.Cons3);
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), "") << c;
    }
}

// The hint panel not live (a trial, a correction) or no game: the buttons do nothing.
TEST(Consigli, NothingHappensWithoutAGameOrWithThePanelAway) {
  Partita p;
  Gioco& g = *p;
  ASSERT_TRUE(ScriviSchema(g, kFacile));
  const auto prima = Lavagna(g);
  Premi(g, g.f.Cons3);
  EXPECT_EQ(Lavagna(g), prima);
  Gioca_Click(g);
  g.consigli.ModoConsigli = false;
  const auto inGioco = Lavagna(g);
  Premi(g, g.f.Cons2);
  EXPECT_EQ(Lavagna(g), inGioco);
  EXPECT_EQ(g.consigli.Livello, LivelloConsiglio::Dove);
}

// A release that comes while the hint's search lets events through waits for the hint: the
// colours never outlive the button.
TEST(Consigli, AReleaseDuringTheSearchIsDoneWhenTheHintIsThere) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  // The hidden triples first: their search lets events through, and the release is among them.
  PrimoMetodo(g, "12");
  bool rilasciato = false;
  p.platform.onEvents = [&] {
    rilasciato = true;
    Rilascia(g, g.f.Cons3);
  };
  Premi(g, g.f.Cons3);
  ASSERT_TRUE(rilasciato);
  ASSERT_TRUE(g.ricerca.Trovata);
  const int mossa = *g.ricerca.Mossa.CasellaMossa;
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(g.f.caN[c].backColor(), c == mossa ? kGialloCursore : kBianco) << c;
    EXPECT_FALSE(g.f.caN[c].border()) << c;
  }
  EXPECT_EQ(g.consigli.RilascioAtteso, LivelloConsiglio::Nessuno);
  EXPECT_FALSE(g.consigli.InRicerca);
}

const std::vector<std::string> kDiciassette = {
    "17 Fai un Tentativo libero sullo Schema", "  o, meglio, guidato in \"Per Tentativi\"",
    "  oppure, da menu Strumenti, ricava", "  una eventuale \"Mossa Risolutiva.\"",
    "  Poi torna pure a interrogarmi."};

TEST(Consigli, WithNoMethodLeftTheAdviceSeventeenSwitchesTheAdvancedFunctionsOn) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4");
  for (int i = 0; i < 60 && Lavagna(g) != kDiciassette; ++i) {
    Premi(g, g.f.Cons3);
    Rilascia(g, g.f.Cons3);
    if (g.f.Applica.enabled()) g.f.Applica.onClick();
  }
  ASSERT_EQ(Lavagna(g), kDiciassette);
  EXPECT_FALSE(g.ricerca.Trovata);
  EXPECT_TRUE(g.f.mFunzAva.checked());
  EXPECT_TRUE(g.f.mMosRiso.enabled());
  EXPECT_TRUE(g.f.Sugge8.enabled());
  EXPECT_FALSE(g.f.Applica.enabled());
  // Again with them on: the same lines, and they stay on.
  Premi(g, g.f.Cons1);
  EXPECT_EQ(Lavagna(g), kDiciassette);
  EXPECT_TRUE(g.f.mFunzAva.checked());
  EXPECT_TRUE(g.f.Sugge8.enabled());
}

TEST(Consigli, AFullGridDisablesTheButtonsWithoutSearching) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) ImpostaValore(g, c, Trim(g.verifica.Soluzione[c])[0], Origine::Blu);
  g.griglia.Riempite = kCelle;
  const auto prima = Lavagna(g);
  Premi(g, g.f.Cons2);
  EXPECT_EQ(Lavagna(g), prima);
  for (Button* b : {&g.f.Cons1, &g.f.Cons2, &g.f.Cons3, &g.f.Applica}) EXPECT_FALSE(b->enabled());
}

// "Applica" plays the record: one digit is a placement, also from a method that removes
// candidates; anything else replaces the cell's candidates.
TEST(Applica, PlacesAValueOrReplacesTheCandidates) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  const int riempite = g.griglia.Riempite;
  // A placement: the value in blue, no candidates, one more filled cell, the grid white.
  int vuota = 0;
  while (g.HaValore(vuota)) ++vuota;
  const char cifra = Trim(g.verifica.Soluzione[vuota])[0];
  g.f.caN[40].setBackColor(kGrigioEsclusione);
  g.ricerca.Mossa = Mossa("PRQ", std::string(" ") + cifra + " ", vuota);
  g.f.Applica.setEnabled(true);
  Applica_click(g);
  EXPECT_EQ(g.griglia.Cifra[vuota], cifra);
  EXPECT_EQ(g.griglia.Orig[vuota], Origine::Blu);
  EXPECT_EQ(g.f.caN[vuota].foreColor(), kBluMossa);
  EXPECT_EQ(g.griglia.Can[vuota], "  ");
  EXPECT_EQ(g.griglia.Riempite, riempite + 1);
  EXPECT_EQ(g.f.Fatti.caption(), std::to_string(riempite + 1));
  EXPECT_EQ(g.verifica.ValoriInizio[vuota], std::string(1, cifra));
  EXPECT_EQ(g.f.caN[40].backColor(), kBianco);
  EXPECT_FALSE(g.f.Applica.enabled());
  EXPECT_FALSE(g.f.mApplica.enabled());
  // Its digit is struck from the cell's row.
  for (int c : Zona()[ZonaRiga(vuota)]) EXPECT_FALSE(g.griglia.Can.ha(c, cifra)) << c;

  // A placement on a cell that holds a value leaves the count as it is.
  g.ricerca.Mossa = Mossa("CFC", std::string(1, cifra), vuota);
  Applica_click(g);
  EXPECT_EQ(g.griglia.Riempite, riempite + 1);

  // A change of candidates: the new text, shown in blue under "Tutti".
  int altra = vuota + 1;
  while (g.HaValore(altra) || NumCandidati(g.griglia.Can[altra]) < 2) ++altra;
  const std::string testo = g.griglia.Can[altra];
  const char tenuta = Trim(g.verifica.Soluzione[altra])[0];
  std::string nuovo = " ";
  nuovo += tenuta;
  for (char d : Trim(testo))
    if (d != tenuta && nuovo.size() < 3) nuovo += d;
  std::sort(nuovo.begin() + 1, nuovo.end());
  nuovo += ' ';
  g.f.Sugge1.setValue(true);
  g.ricerca.Mossa = Mossa("CPN", nuovo, altra);
  Applica_click(g);
  EXPECT_EQ(g.griglia.Can[altra], nuovo);
  EXPECT_FALSE(g.HaValore(altra));
  EXPECT_EQ(g.f.caN[altra].caption(), Trim(nuovo));
  EXPECT_EQ(g.f.caN[altra].foreColor(), kBluMossa);
  EXPECT_EQ(g.griglia.Riempite, riempite + 1);
}

// A placement that leaves another cell without candidates is reported by the error check: the
// value stays, red, and nothing else of the move is done.
TEST(Applica, AContradictionStopsTheMoveWhereTheCheckReportsIt) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  // Cell Ab's candidates cut down to one wrong digit's neighbour: placing that digit beside it
  // leaves Ab empty.
  int a = 0;
  while (g.HaValore(a)) ++a;
  int b = a + 1;
  while (g.HaValore(b) || ZonaRiga(b) != ZonaRiga(a)) ++b;
  const char d = Trim(g.griglia.Can[a])[0];
  g.griglia.Can.set(b, std::string(" ") + d + " ");
  const auto valori = g.verifica.ValoriInizio;
  const int errori = g.partita.NumErrori;
  g.ricerca.Mossa = Mossa("CFC", std::string(1, d), a);
  g.f.caN[40].setBackColor(kGrigioEsclusione);
  Applica_click(g);
  EXPECT_EQ(g.griglia.Cifra[a], d);
  EXPECT_EQ(g.f.caN[a].foreColor(), kRosso);
  EXPECT_EQ(g.partita.NumErrori, errori + 1);
  EXPECT_FALSE(g.consigli.ModoConsigli);
  EXPECT_EQ(g.f.caN[40].backColor(), kGrigioEsclusione);
  EXPECT_EQ(g.verifica.ValoriInizio, valori);
}

// A change of candidates on a cell that holds a value takes the value away: one filled cell
// less, and under "Nessuno" nothing shown.
TEST(Applica, AChangeOfCandidatesTakesAValueAway) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  int c = 0;
  while (g.HaValore(c)) ++c;
  const char cifra = Trim(g.verifica.Soluzione[c])[0];
  g.ricerca.Mossa = Mossa("CFC", std::string(1, cifra), c);
  Applica_click(g);
  const int riempite = g.griglia.Riempite;
  ASSERT_EQ(g.f.caN[c].caption(), std::string(1, cifra));
  g.ricerca.Mossa = Mossa("CPN", std::string(" ") + cifra + "9 ", c);
  Applica_click(g);
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_EQ(g.griglia.Riempite, riempite - 1);
  EXPECT_EQ(g.f.Fatti.caption(), std::to_string(riempite - 1));
  EXPECT_EQ(g.f.caN[c].caption(), "");
  EXPECT_EQ(g.griglia.Can[c], std::string(" ") + cifra + "9 ");
}

TEST(Applica, TheEightyFirstCellEndsTheGame) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  int ultima = -1;
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) {
      if (ultima >= 0) {
        ImpostaValore(g, ultima, Trim(g.verifica.Soluzione[ultima])[0], Origine::Blu);
        ++g.griglia.Riempite;
      }
      ultima = c;
    }
  ASSERT_EQ(g.griglia.Riempite, kCelle - 1);
  g.ricerca.Mossa =
      Mossa("USO", " " + std::string(Trim(g.verifica.Soluzione[ultima])) + " ", ultima);
  g.f.mApplica.onClick();
  EXPECT_EQ(g.griglia.Riempite, kCelle);
  bool congratulazioni = false;
  for (const std::string& r : Lavagna(g))
    congratulazioni = congratulazioni || r == "        CONGRATULAZIONI !!";
  EXPECT_TRUE(congratulazioni);
  EXPECT_TRUE(g.f.ImaCompl.visible());
}

// The dialog's move buttons follow the selected line.
TEST(Priorita, TheMoveButtonsFollowTheSelection) {
  Partita p;
  Gioco& g = *p;
  mOpzio_Click(g);
  Form3& d = g.f3;
  ASSERT_TRUE(d.aperto);
  EXPECT_EQ(d.Prio.count(), 16);
  struct Caso {
    int riga;
    bool su, giu;
  };
  for (const Caso& c : {Caso{-1, false, false}, Caso{0, false, false}, Caso{1, false, true},
                        Caso{7, true, true}, Caso{14, true, true}, Caso{15, true, false}}) {
    SCOPED_TRACE(c.riga);
    d.Prio.setListIndex(c.riga);
    d.Prio.onClick();
    EXPECT_EQ(d.portaSu.enabled(), c.su);
    EXPECT_EQ(d.portaGiu.enabled(), c.giu);
  }
  faiEsci_Click(g);
  EXPECT_FALSE(d.aperto);
  EXPECT_FALSE(d.Prio.visible());
}

TEST(Priorita, StandardPutsBackTheStartUpOrderAfterAnyMoves) {
  Partita p;
  Gioco& g = *p;
  const auto standard = g.tabelle.Priorita;
  mOpzio_Click(g);
  Form3& d = g.f3;
  std::mt19937 caso(7);
  for (int i = 0; i < 200; ++i) {
    d.Prio.setListIndex(static_cast<int>(caso() % 16));
    d.Prio.onClick();
    Button& b = caso() % 2 ? d.portaSu : d.portaGiu;
    if (b.enabled()) b.onClick();
  }
  ASSERT_NE(g.tabelle.Priorita, standard);
  // The moves kept every entry and left the title where it was.
  auto ordinate = g.tabelle.Priorita;
  std::sort(ordinate.begin() + 1, ordinate.begin() + 16);
  EXPECT_EQ(ordinate, standard);
  d.faiStd.onClick();
  EXPECT_EQ(g.tabelle.Priorita, standard);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(d.Prio.item(i), standard[i]);
  EXPECT_EQ(d.Prio.item(0), "        ELENCO METODI");
  EXPECT_EQ(d.Prio.item(12), "13   - Rettangolo X-Wing");
}

// Two rows hold digit 4 in the same two columns only, and a crossing applies elsewhere: the
// standard order proposes the crossing; "13   - Rettangolo X-Wing" moved to the top makes the
// coach propose the X-Wing first.
TEST(Priorita, TheXWingMovedToTheTopComesFirst) {
  Partita p;
  Gioco& g = *p;
  // Find a position of the game where an X-Wing applies, with the coach playing the rest.
  auto xwing = [&g] {
    const auto salvata = g.tabelle.Priorita;
    PrimoMetodo(g, "13");
    CercaMossa(g);
    const bool si = g.ricerca.Trovata && g.ricerca.Mossa.CodiceMetodo == "XWN";
    g.tabelle.Priorita = salvata;
    return si;
  };
  Gioca(g, "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
  int passi = 0;
  while (!xwing() && passi++ < 60) {
    Premi(g, g.f.Cons3);
    Rilascia(g, g.f.Cons3);
    if (!g.f.Applica.enabled()) break;
    g.f.Applica.onClick();
  }
  ASSERT_TRUE(xwing());
  Premi(g, g.f.Cons1);
  EXPECT_NE(g.ricerca.Mossa.CodiceMetodo, "XWN");
  Rilascia(g, g.f.Cons1);
  mOpzio_Click(g);
  g.f3.Prio.setListIndex(12);
  g.f3.Prio.onClick();
  ASSERT_EQ(g.f3.Selezionato, 12);
  while (g.f3.portaSu.enabled()) g.f3.portaSu.onClick();
  EXPECT_EQ(g.tabelle.Priorita[1], "13   - Rettangolo X-Wing");
  faiEsci_Click(g);
  Premi(g, g.f.Cons1);
  EXPECT_EQ(g.ricerca.Mossa.CodiceMetodo, "XWN");
  EXPECT_EQ(Lavagna(g)[0], "13 Un rettangolo X-Wing, appoggiato");
}

}  // namespace
}  // namespace orv
