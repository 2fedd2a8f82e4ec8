// Fish: XWing and Swordfish in both modes; and the naked, hidden and fish methods together on
// whole collections, in both modes, against each puzzle's solution.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "tavola.h"

namespace orv {
namespace {

struct Attesa {
  const char* codice;
  int casella;
  const char* valore;
  const char* daTogliere;
  const char* gruppo;
  const char* caselle;
  std::array<int, 8> rettangoli;  // elements a method leaves alone keep MossaSentinella's
};

struct Caso {
  const char* nome;
  std::function<void(Gioco&)> prepara;  // over a free board
  void (*metodo)(Gioco&);
  std::optional<Attesa> attesa;
};

// Digit d stays in the base lines only at the given positions.
void Linee(Gioco& g, char d, std::initializer_list<std::pair<int, std::vector<int>>> linee) {
  for (const auto& [z, pos] : linee)
    for (int j = 0; j < 9; ++j) {
      bool resta = false;
      for (int p : pos) resta = resta || p == j;
      if (!resta) g.griglia.Can.togli(Zona()[z][j], d);
    }
}

const std::vector<Caso>& Casi() {
  static const std::vector<Caso> casi = {
      {"X-Wing su due righe",
       [](Gioco& g) {
         Linee(g, '4', {{1, {2, 6}}, {5, {2, 6}}});
       },
       XWing,
       Attesa{"XWN", 2, " 12356789 ", "4", "0", "11,15,47,51", {1, 5, 2, 6, 15, 16, 17, 18}}},
      {"X-Wing su due colonne, trovato solo nel giro delle colonne",
       [](Gioco& g) {
         Linee(g, '4', {{10, {2, 6}}, {14, {2, 6}}});
       },
       XWing,
       Attesa{"XWN", 18, " 12356789 ", "4", "9", "19,55,23,59", {10, 14, 2, 6, 15, 16, 17, 18}}},
      {"una riga con tre posti non fa X-Wing",
       [](Gioco& g) {
         Linee(g, '4', {{1, {2, 6, 8}}, {5, {2, 6}}});
       },
       XWing, std::nullopt},
      {"X-Wing che non toglie nulla",
       [](Gioco& g) {
         Linee(g, '4', {{1, {2, 6}}, {5, {2, 6}}, {11, {1, 5}}, {15, {1, 5}}});
       },
       XWing, std::nullopt},
      {"Swordfish: la seconda riga sopra la centrale",
       [](Gioco& g) {
         Linee(g, '7', {{0, {1, 4}}, {3, {1, 7}}, {6, {4, 7}}});
       },
       Swordfish,
       Attesa{"SWF", 10, " 12345689 ", "7", "0", "31,28,01,04,34,61,58", {0, 3, 1, 4, 3, 6, 4, 7}}},
      {"Swordfish: la seconda riga sotto la centrale",
       [](Gioco& g) {
         Linee(g, '7', {{0, {4, 7}}, {3, {1, 7}}, {6, {1, 4}}});
       },
       Swordfish,
       Attesa{"SWF", 10, " 12345689 ", "7", "0", "31,28,55,58,34,07,04", {0, 3, 4, 7, 3, 6, 1, 4}}},
      {"Swordfish su colonne",
       [](Gioco& g) {
         Linee(g, '7', {{9, {1, 4}}, {12, {1, 7}}, {15, {4, 7}}});
       },
       Swordfish,
       Attesa{
           "SWF", 10, " 12345689 ", "7", "9", "39,12,09,36,66,69,42", {9, 12, 1, 4, 12, 15, 4, 7}}},
      {"la riga centrale ha la cifra nella posizione di mezzo",
       [](Gioco& g) {
         Linee(g, '7', {{0, {1, 7}}, {3, {1, 4}}, {6, {4, 7}}});
       },
       Swordfish, std::nullopt},
      {"una riga del disegno ha la cifra fuori dalle tre colonne",
       [](Gioco& g) {
         Linee(g, '7', {{0, {1, 4, 8}}, {3, {1, 7}}, {6, {4, 7}}, {8, {7, 8}}});
       },
       Swordfish, std::nullopt},
      {"la terza intersezione di una riga esterna resta protetta",
       // Row 0 holds 7 at all three columns; columns 1 and 4 hold it only in the base rows, so
       // the first cell outside the pattern with a 7 is cell 7, in row 0 itself.
       [](Gioco& g) {
         Linee(g, '7', {{0, {1, 4, 7}}, {3, {1, 7}}, {6, {4, 7}}, {10, {0, 3}}, {13, {0, 6}}});
       },
       Swordfish,
       Attesa{"SWF", 16, " 12345689 ", "7", "0", "31,28,01,04,34,61,58", {0, 3, 1, 4, 3, 6, 4, 7}}},
      {"nessun pesce su una tavola libera", [](Gioco&) {}, Swordfish, std::nullopt},
  };
  return casi;
}

MossaTrovata Atteso(const Attesa& a) {
  MossaTrovata m = test::MossaSentinella();
  m.CodiceMetodo = a.codice;
  m.CasellaMossa = a.casella;
  m.ValoreMossa = a.valore;
  m.ZonaMossa.reset();
  m.DaTogliere = a.daTogliere;
  m.Gruppo = a.gruppo;
  m.CaselleGruppo = a.caselle;
  m.SecondaZona.reset();
  m.Rettangoli = a.rettangoli;
  return m;
}

TEST(Pesci, RicercaDescriveLaPrimaMossaSenzaToccareLaGriglia) {
  for (const Caso& k : Casi()) {
    SCOPED_TRACE(k.nome);
    test::Partita p;
    Gioco& g = *p;
    test::TavolaLibera(g);
    k.prepara(g);
    const auto can = g.griglia.Can;
    const auto sfondi = test::Sfondi(g);
    g.ricerca.Mossa = test::MossaSentinella();
    test::InRicerca(g);
    k.metodo(g);
    EXPECT_EQ(g.ricerca.Trovata, k.attesa.has_value());
    // A search that finds nothing leaves even the rectangles as they were.
    const MossaTrovata atteso = k.attesa ? Atteso(*k.attesa) : test::MossaSentinella();
    EXPECT_EQ(g.ricerca.Mossa, atteso) << test::TestoMossa(g.ricerca.Mossa) << "\n"
                                       << test::TestoMossa(atteso);
    EXPECT_EQ(g.griglia.Can, can);
    EXPECT_EQ(test::Sfondi(g), sfondi);
    EXPECT_EQ(g.verifica.NumConsigli, 0);
  }
}

TEST(Pesci, ApplicaToglieLaCifraDaUnaCasella) {
  for (const Caso& k : Casi()) {
    SCOPED_TRACE(k.nome);
    test::Partita p;
    Gioco& g = *p;
    test::TavolaLibera(g);
    k.prepara(g);
    auto atteso = g.griglia.Can;
    auto sfondi = test::Sfondi(g);
    if (k.attesa) {
      atteso.set(k.attesa->casella, k.attesa->valore);
      sfondi[k.attesa->casella] = kAzzurroTolto;
    }
    test::InApplicazione(g);
    k.metodo(g);
    EXPECT_EQ(g.ricerca.Trovata, k.attesa.has_value());
    EXPECT_EQ(g.griglia.Can, atteso);
    EXPECT_EQ(test::Sfondi(g), sfondi);
    EXPECT_EQ(g.verifica.NumConsigli, k.attesa ? 1 : 0);
  }
}

// X-Wing passes over a digit where it found nothing while what it reads of it stays the same:
// a removed candidate, and a cell that loses its value but still lists the digit, must both
// make it look again.
TEST(Pesci, XWingGuardaDiNuovoUnaCifraCambiata) {
  test::Partita p;
  Gioco& g = *p;
  test::TavolaLibera(g);
  // Rows 1 and 5 hold 4 only in columns 2 and 6, but row 5 in column 8 too; every other cell of
  // columns 2 and 6 that could lose the 4 holds a value, cell 2 (row 0) included, though its
  // text still lists the digit.
  Linee(g, '4', {{1, {2, 6}}, {5, {2, 6, 8}}});
  for (int r : {0, 2, 3, 4, 6, 7, 8})
    for (int k : {2, 6}) g.griglia.Cifra.set(9 * r + k, '9');
  test::InRicerca(g);
  XWing(g);
  EXPECT_FALSE(g.ricerca.Trovata);
  // The rectangle is there now, but every cell it could clear holds a value.
  g.griglia.Can.togli(53, '4');
  test::InRicerca(g);
  XWing(g);
  EXPECT_FALSE(g.ricerca.Trovata);
  // Cell 2 is empty again with its 4 still listed: the first cell the rectangle clears.
  g.griglia.Cifra.set(2, 0);
  test::InRicerca(g);
  XWing(g);
  ASSERT_TRUE(g.ricerca.Trovata);
  EXPECT_EQ(g.ricerca.Mossa.CodiceMetodo, "XWN");
  EXPECT_EQ(g.ricerca.Mossa.CasellaMossa, 2);
}

// --- Whole collections --------------------------------------------------------------------

struct Metodo {
  const char* nome;
  std::function<void(Gioco&)> chiama;
};

const std::vector<Metodo>& Metodi() {
  // Each pure group before the methods that would also see it, so that every one gets its turn.
  static const std::vector<Metodo> m = {
      {"Nascosti(1)", [](Gioco& g) { Nascosti(g, 1); }},
      {"Nascosti(4)", [](Gioco& g) { Nascosti(g, 4); }},
      {"Nascosti(3)", [](Gioco& g) { Nascosti(g, 3); }},
      {"Nascosti(2)", [](Gioco& g) { Nascosti(g, 2); }},
      {"CandidatiCaselle(2)", [](Gioco& g) { CandidatiCaselle(g, 2); }},
      {"TerneQuaterne(3)", [](Gioco& g) { TerneQuaterne(g, 3); }},
      {"TerneQuaterne(5)", [](Gioco& g) { TerneQuaterne(g, 5); }},
      {"CandidatiCaselle(3)", [](Gioco& g) { CandidatiCaselle(g, 3); }},
      {"TerneQuaterne(4)", [](Gioco& g) { TerneQuaterne(g, 4); }},
      {"XWing", XWing},
      {"Swordfish", Swordfish},
  };
  return m;
}

std::vector<std::string> Raccolta(const char* nome) {
  std::ifstream f(std::string(ORVENTO_DATA_DIR) + "/" + nome);
  std::vector<std::string> righe;
  for (std::string r; std::getline(f, r);)
    if (r.size() >= 81) righe.push_back(r.substr(0, 81));
  return righe;
}

// Every value agrees with the solution and every empty cell still lists its solution digit.
::testing::AssertionResult Coerente(const Gioco& g, const std::string& sol) {
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c) ? g.griglia.Cifra[c] != sol[c] : !HaCandidato(g.griglia.Can[c], sol[c]))
      return ::testing::AssertionFailure() << "cella " << c << " '" << g.griglia.Can[c] << "'";
  }
  return ::testing::AssertionSuccess();
}

// Plays one puzzle with single-candidate placements and the first of the methods above that
// finds a move, until none does. At every position each method is tried in both modes: the move
// it describes must keep the solution, and apply mode must make that move; the position is
// then put back.
void Gioca(const std::string& schema, std::map<std::string, int>& usi) {
  std::string sol = schema;
  ASSERT_TRUE(test::Risolvi(sol)) << schema;
  test::Partita p;
  Gioco& g = *p;
  test::CaricaGriglia(g, schema);
  for (bool avanti = true; avanti;) {
    avanti = false;
    for (int c = 0; c < kCelle && !avanti; ++c) {
      if (g.HaValore(c) || NumCandidati(g.griglia.Can[c]) != 1) continue;
      const char v = Trim(g.griglia.Can[c])[0];
      ImpostaValore(g, c, v, Origine::Provvisoria);
      ++g.griglia.Riempite;
      ControlloErrori(g, c, v);
      avanti = true;
    }
    if (avanti) continue;
    const Metodo* primo = nullptr;
    for (const Metodo& m : Metodi()) {
      const auto can = g.griglia.Can;
      const auto cifra = g.griglia.Cifra;
      const auto orig = g.griglia.Orig;
      const int riempite = g.griglia.Riempite;
      test::InRicerca(g);
      m.chiama(g);
      if (!g.ricerca.Trovata) continue;
      const MossaTrovata mossa = g.ricerca.Mossa;
      SCOPED_TRACE(std::string(m.nome) + " " + test::TestoMossa(mossa) + " in " + schema);
      ASSERT_EQ(g.griglia.Can, can);
      const int c = *mossa.CasellaMossa;
      ASSERT_TRUE(HaCandidato(mossa.ValoreMossa, sol[c])) << "soluzione " << sol[c];

      test::InApplicazione(g);
      m.chiama(g);
      ASSERT_TRUE(g.ricerca.Trovata);
      ASSERT_TRUE(Coerente(g, sol));
      if (mossa.CodiceMetodo == "Xx1") {
        EXPECT_EQ(g.griglia.Cifra[c], mossa.ValoreMossa[1]);
      } else if (m.nome[0] == 'N') {
        // Apply mode places a hidden single first, whatever the group size; and every hidden
        // pair is applied in the same call, so a pair of an earlier zone may come first and
        // reveal a single. Without a placement the cell is reduced to the group.
        if (g.griglia.Riempite == riempite) {
          EXPECT_EQ(g.griglia.Can[c], mossa.ValoreMossa);
        }
      } else {
        // One digit per call, the first one of the move, from the cell the search described.
        auto attesi = can;
        attesi.togli(c, mossa.DaTogliere[0]);
        EXPECT_EQ(g.griglia.Can, attesi);
      }
      ++usi[mossa.CodiceMetodo];
      // The techniques read only the model, so the labels may stay as the move left them.
      g.griglia.Can = can;
      g.griglia.Cifra = cifra;
      g.griglia.Orig = orig;
      g.griglia.Riempite = riempite;
      if (!primo) primo = &m;
    }
    if (primo) {
      test::InApplicazione(g);
      primo->chiama(g);
      avanti = true;
    }
  }
}

TEST(Raccolte, IMetodiNonContraddiconoMaiLaSoluzione) {
  std::map<std::string, int> usi;
  for (const char* nome : {"qqwing400.txt", "easy50.txt", "top95.txt"}) {
    const std::vector<std::string> schemi = Raccolta(nome);
    ASSERT_FALSE(schemi.empty()) << nome;
    for (const std::string& s : schemi) {
      Gioca(s, usi);
      if (HasFatalFailure()) return;
    }
  }
  // The run must have exercised every method it checks. No position of these collections holds
  // a pure hidden quad with an effect; the quad has its own cases above.
  for (const char* codice :
       {"Xx1", "CPN", "Xx2a", "Xx2b", "SCI3", "SCI4", "TRN", "HTR", "XWN", "SWF", "QUA"})
    EXPECT_GT(usi[codice], 0) << codice;
  for (const auto& [codice, n] : usi) std::cout << codice << ": " << n << "\n";
}

}  // namespace
}  // namespace orv
