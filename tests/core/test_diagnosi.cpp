// A verification that does not complete the grid says what is really wrong (no solution, more
// than one, or one beyond the methods and the one-level trials), and a schema of the last kind
// can be played anyway, every move checked against the exact solver's solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "ui/tasti.h"
#include "verifica_aiuto.h"
#include "verification/esatto.h"
#include "verification/verifica.h"

namespace orv {
namespace {

using test::ContaSoluzioni;
using test::Partita;
using test::verifica::Collezione;
using test::verifica::DatiIniziali;
using test::verifica::GrigliaRisolta;
using test::verifica::MosseErrate;

// No two givens are equal and no method meets a contradiction, but no digit fits everywhere: the
// techniques stall and every trial fails or stalls.
constexpr const char* kSenzaSoluzione =
    "642.5.........3.4..........43...8....1....2........7..5..27...........81...6.....";
// One given: a great many solutions.
constexpr const char* kUnDato =
    "....5............................................................................";
// The schemas of the public collections with one solution that the methods and the one-level
// trials do not reach: two of top95, two of hardest.
constexpr const char* kOltre[] = {
    "53..2.9...24.3..5...9..........1.827...7.........981.............64....91.2.5.43.",
    "..........5724...98....947...9..3...5..9..12...3.1.9...6....25....56.....7......6",
    "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
};

const std::vector<std::string> kEsitoFallito = {"ESITO CREAZIONE-VERIFICA",
                                                "  riprovare o controllare."};
constexpr const char* kBoxFallita =
    "La Verifica non riuscita: se si era richiesta la\n"
    "creazione a programma, fare una nuova richiesta,\n"
    "se, invece, lo Schema è stato preso da un'altra\n"
    "fonte, controllare i Valori digitati.";
constexpr const char* kBoxOltre =
    "La Verifica non riuscita: se si era richiesta la\n"
    "creazione a programma, fare una nuova richiesta.\n"
    "Giocare lo stesso?";

std::array<char, kCelle> Valori(std::string_view s) {
  std::array<char, kCelle> v{};
  for (int c = 0; c < kCelle; ++c) v[c] = s[c];
  return v;
}

std::vector<std::string> Con(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The exact solver against the tests' own backtracking counter: the collections the plain counter
// checks quickly and the four schemas beyond the methods, each also with a wrong digit added (no
// solution) and, for the easy ones, with a given taken away (often more solutions).
TEST(SolutoreEsatto, CountsAndSolvesAsTheIndependentCounter) {
  std::vector<std::string> schemi = {kSenzaSoluzione, kUnDato, std::string(kCelle, '.')};
  std::vector<std::string> fonte(std::begin(kOltre), std::end(kOltre));
  for (const char* raccolta : {"hardest.txt", "easy50.txt", "qqwing400.txt"})
    for (const std::string& s : Collezione(raccolta)) fonte.push_back(s);
  for (const std::string& s : fonte) {
    schemi.push_back(s);
    ContaSoluzioni unica(s);
    if (unica.Conta() != 1) continue;
    std::string sbagliato = s;
    const std::size_t c = sbagliato.find_first_of(".0");
    sbagliato[c] = unica.Soluzione()[c] == '9' ? '1' : static_cast<char>(unica.Soluzione()[c] + 1);
    schemi.push_back(sbagliato);
    if (schemi.size() % 5 == 0) {
      std::string meno = s;
      meno[meno.find_first_not_of(".0")] = '.';
      schemi.push_back(meno);
    }
  }
  int viste[3] = {};
  for (const std::string& s : schemi) {
    SCOPED_TRACE(s);
    ContaSoluzioni atteso(s);
    const int n = atteso.Conta();
    const SoluzioniEsatte e = ContaSoluzioniEsatte(Valori(s));
    ASSERT_EQ(e.numero, n);
    ++viste[n];
    if (n == 0) continue;
    const std::string sol(e.soluzione.begin(), e.soluzione.end());
    EXPECT_TRUE(GrigliaRisolta(sol));
    for (int c = 0; c < kCelle; ++c) {
      if (s[c] >= '1' && s[c] <= '9') {
        ASSERT_EQ(sol[c], s[c]) << c;
      }
    }
    if (n == 1) {
      EXPECT_EQ(sol, atteso.Soluzione());
    }
  }
  // Every answer was met, and two equal givens are no solution.
  EXPECT_GT(viste[0], 0);
  EXPECT_GT(viste[1], 0);
  EXPECT_GT(viste[2], 0);
  std::string doppio(kCelle, '.');
  doppio[0] = doppio[80] = '7';
  doppio[10] = '7';
  EXPECT_EQ(ContaSoluzioniEsatte(Valori(doppio)).numero, 0);
}

// Each diagnosis on a typed schema, under the failure report; the box keeps its words, and asks
// whether to play only where the schema has one solution. "No" goes back to the givens.
TEST(Diagnosi, TheReportTellsWhatIsWrongAndTheBoxAsksOnlyBeyondTheMethods) {
  struct Caso {
    std::string schema;
    EsitoVerifica::Tipo tipo;
    std::vector<std::string> righe;
  };
  std::vector<Caso> casi = {
      {kSenzaSoluzione,
       EsitoVerifica::Tipo::NessunaSoluzione,
       {"- lo schema non ha soluzione:", "  controllare i Valori digitati."}},
      {kUnDato,
       EsitoVerifica::Tipo::PiuSoluzioni,
       {"- lo schema ha più di una soluzione:", "  manca qualche Valore."}},
  };
  for (const char* s : kOltre)
    casi.push_back({s,
                    EsitoVerifica::Tipo::OltreIMetodi,
                    {"- lo schema ha una sola soluzione, ma",
                     "  i metodi e i tentativi a un livello", "  non bastano a trovarla."}});
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.schema);
    ASSERT_EQ(ContaSoluzioni(k.schema).Conta(), k.tipo == EsitoVerifica::Tipo::NessunaSoluzione ? 0
                                                : k.tipo == EsitoVerifica::Tipo::PiuSoluzioni   ? 2
                                                                                              : 1);
    Partita p;
    Gioco& g = *p;
    g.f.DatIniz.onClick();
    DatiIniziali(g, k.schema);
    p.platform.queueAnswer(MsgResult::No);
    const EsitoVerifica esito = Gioca_Click(g);
    EXPECT_EQ(esito.tipo, k.tipo);
    EXPECT_EQ(g.f.ListCons.items(), Con(kEsitoFallito, k.righe));
    const auto box = p.platform.takeMessages();
    ASSERT_EQ(box.size(), 1u);
    const bool oltre = k.tipo == EsitoVerifica::Tipo::OltreIMetodi;
    EXPECT_EQ(box[0].text, oltre ? kBoxOltre : kBoxFallita);
    EXPECT_EQ(box[0].buttons, oltre ? MsgButtons::YesNo : MsgButtons::Ok);
    // Back in the entry of the givens, as before.
    EXPECT_FALSE(g.partita.InGioco);
    EXPECT_TRUE(g.f.Gioca.enabled());
    EXPECT_FALSE(g.oltre.Attivo);
    for (int c = 0; c < kCelle; ++c)
      EXPECT_EQ(g.griglia.Cifra[c], k.schema[c] == '.' ? 0 : k.schema[c]) << c;
    EXPECT_TRUE(g.creazione.CreazioneFallita);
  }
}

// A schema from a file is reset after the box, and the report with its diagnosis stays; while
// creating, the run says nothing and asks nothing, whatever the grid.
TEST(Diagnosi, AnOpenedSchemaIsResetUnderTheReportAndCreationNeverAsks) {
  Partita p;
  Gioco& g = *p;
  g.f.DatIniz.onClick();
  DatiIniziali(g, kOltre[0]);
  g.registro.Ricaricato = true;
  p.platform.queueAnswer(MsgResult::No);
  EXPECT_EQ(Gioca_Click(g).tipo, EsitoVerifica::Tipo::OltreIMetodi);
  EXPECT_EQ(g.f.ListCons.items(), Con(kEsitoFallito, {"- lo schema ha una sola soluzione, ma",
                                                      "  i metodi e i tentativi a un livello",
                                                      "  non bastano a trovarla."}));
  EXPECT_EQ(g.griglia.Riempite, 0);
  EXPECT_TRUE(g.f.DatIniz.enabled());

  for (const char* s : {kOltre[1], kUnDato}) {
    Partita q;
    Gioco& h = *q;
    h.f.DatIniz.onClick();
    DatiIniziali(h, s);
    h.creazione.InCreazione = true;
    EXPECT_EQ(Gioca_Click(h).tipo, EsitoVerifica::Tipo::Fallita);
    EXPECT_TRUE(h.creazione.CreazioneFallita);
    EXPECT_TRUE(q.platform.messages().empty());
    EXPECT_FALSE(h.oltre.Attivo);
  }
}

void Premi(Button& b) {
  b.onMouseDown(MouseButton::Left, 0, 0, 0);
  b.onMouseUp(MouseButton::Left, 0, 0, 0);
}

// "Sì": the schema is played as a verified one. The solution is the exact solver's in every
// cell, the rating Diabolico beyond the trials, the move list the replay's moves and then trial
// entries; the coach plays as far as its methods reach and then gives its advice 17; the player
// types the rest, a wrong digit is refused, a deleted move leaves the game in play, and the last
// digit ends the game.
TEST(Diagnosi, PlayedAnywayToTheEndEveryMoveChecked) {
  const std::string schema = kOltre[2];
  ContaSoluzioni esatta(schema);
  ASSERT_EQ(esatta.Conta(), 1);
  const std::string soluzione = esatta.Soluzione();

  Partita p;
  Gioco& g = *p;
  g.f.DatIniz.onClick();
  DatiIniziali(g, schema);
  p.platform.queueAnswer(MsgResult::Yes);
  const EsitoVerifica esito = Gioca_Click(g);
  ASSERT_EQ(esito.tipo, EsitoVerifica::Tipo::Riuscita);
  EXPECT_EQ(p.platform.takeMessages().at(0).text, kBoxOltre);
  ASSERT_TRUE(g.partita.InGioco);
  EXPECT_TRUE(g.oltre.Attivo);

  const std::vector<std::string> l = g.f.ListCons.items();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], "ESITO DELLA VERIFICA");
  EXPECT_EQ(l[1], "  (in 0.00 sec. con " + std::to_string(esito.tentativi) + " Tentativi)");
  EXPECT_EQ(l[2], "- ho " + std::to_string(*esito.consigli) + " consigli, per risolverlo,");
  EXPECT_EQ(l[3], "  valutazione Complessiva= Diabolico.");
  EXPECT_EQ(l[4], "  (oltre i tentativi a un livello)");
  EXPECT_EQ(l[5], "ORA PUOI GIOCARE");
  EXPECT_EQ(l[6], "- usa i tasti qui sotto per i consigli.");

  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(g.verifica.Soluzione[c], std::string(1, soluzione[c])) << c;
    EXPECT_EQ(g.verifica.SoluzioneTentativi[c], std::string(1, soluzione[c])) << c;
  }
  std::string primaRiga;
  for (int k = 0; k < 9; ++k) primaRiga += std::string(1, soluzione[k]) + " ";
  EXPECT_EQ(g.f.Peri.lines().at(0), primaRiga);
  // The replay's moves, then one trial entry for each cell left, in cell order.
  const std::vector<std::string>& mosse = g.verifica.ElencoMosse;
  EXPECT_TRUE(MosseErrate(g, soluzione).empty());
  const auto primoTT = std::find_if(mosse.begin(), mosse.end(),
                                    [](const std::string& m) { return m.starts_with("TT"); });
  ASSERT_NE(primoTT, mosse.end());
  EXPECT_NE(primoTT, mosse.begin());
  int ultima = -1;
  for (auto m = primoTT; m != mosse.end(); ++m) {
    ASSERT_TRUE(m->starts_with("TT : '")) << *m;
    const int c = 9 * ((*m)[6] - 'A') + ((*m)[7] - 'a');
    EXPECT_GT(c, ultima);
    ultima = c;
  }
  EXPECT_EQ(g.verifica.UsoMetodiConta[16], mosse.end() - primoTT);
  g.f.mValuta.onClick();
  EXPECT_EQ(g.f.ListCons.items().at(g.f.ListCons.count() - 4),
            "  Valutazione Complessiva= Diabolico");
  EXPECT_EQ(g.f.ListCons.items().at(g.f.ListCons.count() - 3), kOltreITentativi);

  // The coach's moves, each the solution's, until it has none.
  int mosseDelCoach = 0;
  for (;;) {
    Premi(g.f.Cons3);
    if (!g.f.Applica.enabled()) break;
    g.f.Applica.onClick();
    ++mosseDelCoach;
  }
  EXPECT_GT(mosseDelCoach, 0);
  EXPECT_EQ(g.f.ListCons.items().at(0), "17 Fai un Tentativo libero sullo Schema");
  // No single trial solves it, so there is no decisive move to show.
  ASSERT_TRUE(g.f.mMosRiso.enabled());
  g.f.mMosRiso.onClick();
  EXPECT_EQ(
      g.f.ListCons.items(),
      (std::vector<std::string>{"- MOSSA RISOLUTIVA:", "  nessuna: un solo tentativo non basta."}));
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) {
      ASSERT_EQ(g.griglia.Cifra[c], soluzione[c]) << c;
    }
  }

  auto scrivi = [&g](int c, char d) {
    g.f.caN[c].onClick();
    g.f.onKeyDown(d, 0);
  };
  bool provatoErrore = false, cancellato = false;
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) continue;
    if (!provatoErrore) {
      // A digit other than the solution's is refused.
      const int errori = g.partita.NumErrori;
      scrivi(c, soluzione[c] == '9' ? '1' : static_cast<char>(soluzione[c] + 1));
      EXPECT_FALSE(g.HaValore(c));
      EXPECT_EQ(g.partita.NumErrori, errori + 1);
      provatoErrore = true;
    }
    scrivi(c, soluzione[c]);
    ASSERT_EQ(g.griglia.Cifra[c], soluzione[c]) << c;
    if (g.griglia.Riempite == kCelle) break;
    EXPECT_EQ(g.f.ListCons.items().at(0), "- MOSSA ESATTA in " + NomeCasella(c) + ".");
    if (!cancellato) {
      // A move taken back: the run after the deletion keeps the game as it was chosen.
      g.f.onKeyDown(tasti::Canc, 0);
      EXPECT_FALSE(g.HaValore(c));
      EXPECT_TRUE(g.partita.InGioco);
      EXPECT_TRUE(g.oltre.Attivo);
      EXPECT_TRUE(p.platform.takeMessages().empty());
      EXPECT_EQ(g.f.ListCons.items().at(0), "DOPO CANCELLAZIONE");
      EXPECT_EQ(g.verifica.Soluzione[c], std::string(1, soluzione[c]));
      scrivi(c, soluzione[c]);
      cancellato = true;
    }
  }
  EXPECT_TRUE(provatoErrore);
  EXPECT_TRUE(cancellato);
  EXPECT_EQ(g.griglia.Riempite, kCelle);
  EXPECT_EQ(g.f.ListCons.items().back(), "        CONGRATULAZIONI !!");
}

}  // namespace
}  // namespace orv
