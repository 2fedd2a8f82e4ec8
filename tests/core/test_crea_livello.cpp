// "Crea un Sudoku per Livello": its dialog, schemas of the level asked, the progress shown while
// it runs and the bound that ends it.
#include <gtest/gtest.h>

#include "creation/crea_livello.h"
#include "fixture.h"
#include "model/registro.h"
#include "risolutore.h"

namespace orv {
namespace {

std::vector<std::string> Lavagna(const Gioco& g) {
  std::vector<std::string> v;
  for (int i = 0; i < g.f.ListCons.count(); ++i) v.push_back(g.f.ListCons.item(i));
  return v;
}

std::string Givens(const Gioco& g) {
  std::string s;
  for (int r = 0; r < 9; ++r)
    for (char c : RigaValori(g, r)) s += c == ' ' ? '.' : c;
  return s;
}

// Every level over many seeds: the game opened is rated as asked, named after it, and its givens
// have one solution. The rarer the level, the more schemas each seed makes before one rates it
// (a Diabolico takes some 300): fewer seeds for those here, 200 of each in bench_crea_livello.
TEST(CreaPerLivello, EachLevelAskedIsTheLevelOpenedOverManySeeds) {
  constexpr std::array<int, 4> kSemi = {200, 15, 15, 3};
  for (int livello = 0; livello < 4; ++livello) {
    const std::string nome = kLivelli[static_cast<std::size_t>(livello)];
    for (int seme = 1; seme <= kSemi[static_cast<std::size_t>(livello)]; ++seme) {
      test::Partita p(static_cast<std::uint64_t>(seme));
      Gioco& g = *p;
      ASSERT_TRUE(CreaPerLivello(g, livello)) << nome << " seme " << seme;
      EXPECT_EQ(g.verifica.ValutazioneTesto, " " + nome) << seme;
      EXPECT_TRUE(g.partita.InGioco);
      EXPECT_EQ(g.file.NomeSchema.substr(0, 3), nome.substr(0, 3));
      // However many schemas were tried, the one kept is the next new schema.
      EXPECT_EQ(g.file.NomeSchema.substr(3, 3), "001");
      EXPECT_EQ(Lavagna(g).back(), "- usa i tasti qui sotto per i consigli.");
      EXPECT_EQ(test::ContaSoluzioni(Givens(g)).Conta(), 1) << Givens(g);
    }
  }
}

// While it runs, the blackboard says which schema it is at under the line of the silent
// verification, events get through, and a command that would start other work does nothing.
TEST(CreaPerLivello, ShowsItsProgressAndLetsEventsThroughWithoutStartingOtherWork) {
  test::Partita p(3);
  Gioco& g = *p;
  std::vector<std::string> visti;
  int comandi = 0, silenziose = 0;
  std::function<void()> evento = [&] {
    const std::vector<std::string> l = Lavagna(g);
    // The silent verifications, where most of the time goes, carry the progress under their line.
    if (!l.empty() && l[0].starts_with("CREAZIONE IN CORSO - M.")) {
      ++silenziose;
      ASSERT_EQ(l.size(), 2u);
      if (visti.empty() || visti.back() != l[1]) visti.push_back(l[1]);
    }
    // A click on "Crea un Sudoku nuovo" meanwhile.
    if (++comandi % 50 == 0) g.f.mCrea.onClick();
    p.platform.onEvents = evento;
  };
  p.platform.onEvents = evento;
  g.fLiv.livDiabolico.setValue(true);
  g.fLiv.livCrea.onClick();
  p.platform.onEvents = nullptr;
  ASSERT_GE(g.livello.Schemi, 2);
  EXPECT_GT(silenziose, comandi * 9 / 10);
  ASSERT_EQ(visti.size(), static_cast<std::size_t>(g.livello.Schemi));
  for (int i = 0; i < g.livello.Schemi; ++i)
    EXPECT_EQ(visti[i], "- livello Diabolico: schema " + std::to_string(i + 1));
  EXPECT_EQ(g.verifica.ValutazioneTesto, " Diabolico");
  EXPECT_EQ(g.creazione.NumSchemi, 1);
  EXPECT_FALSE(g.Occupato);
}

// A bound of one schema, on a seed whose first schema is not Diabolico: the run stops there, the
// schema stays open for play and the blackboard says why it is not the level asked.
TEST(CreaPerLivello, TheBoundReachedEndsTheRunWithTheLastSchemaAndSaysSo) {
  test::Partita p(1);
  Gioco& g = *p;
  g.livello.MaxSchemi = 1;
  EXPECT_FALSE(CreaPerLivello(g, 3));
  EXPECT_EQ(g.livello.Schemi, 1);
  ASSERT_NE(g.verifica.ValutazioneTesto, " Diabolico");
  EXPECT_TRUE(g.partita.InGioco);
  EXPECT_EQ(Lavagna(g), (std::vector<std::string>{
                            "LIVELLO Diabolico NON RAGGIUNTO",
                            "- dopo 1 schemi creati, nessuno",
                            "  è Diabolico: resta in gioco",
                            "  l'ultimo, valutato" + g.verifica.ValutazioneTesto + ".",
                            "ORA PUOI GIOCARE",
                        }));
  // The next run has the whole bound again.
  g.livello.MaxSchemi = kMaxSchemiLivello;
  EXPECT_TRUE(CreaPerLivello(g, 3));
}

// The dialog: opened by the menu item with the level chosen last, closed by "Annulla" without a
// change to the game, and by "Crea" before it creates.
TEST(CreaPerLivello, TheDialogKeepsTheLevelAndAnnullaChangesNothing) {
  test::Partita p(2);
  Gioco& g = *p;
  FormLivello& d = g.fLiv;
  g.f.mCreaLiv.onClick();
  ASSERT_TRUE(d.aperto);
  for (Control* c : d.controlli()) EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_TRUE(d.livFacile.value());
  d.livMedio.setValue(true);
  d.livAnnulla.onClick();
  EXPECT_FALSE(d.aperto);
  for (Control* c : d.controlli()) EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_FALSE(g.partita.InGioco);
  EXPECT_EQ(g.creazione.NumSchemi, 0);

  g.f.mCreaLiv.onClick();
  EXPECT_TRUE(d.livMedio.value());
  EXPECT_FALSE(d.livFacile.value());
  d.livDifficile.setValue(true);
  d.livCrea.onClick();
  EXPECT_FALSE(d.aperto);
  EXPECT_EQ(g.verifica.ValutazioneTesto, " Difficile");
  EXPECT_TRUE(g.partita.InGioco);
  EXPECT_EQ(g.livello.Livello, 2);
}

}  // namespace
}  // namespace orv
