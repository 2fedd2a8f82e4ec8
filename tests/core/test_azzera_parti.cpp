// The reset gives every per-game part of the model back fresh, whatever its fields held, and
// leaves alone what outlives a game.
#include <gtest/gtest.h>

#include <type_traits>

#include "fixture.h"

namespace orv {
namespace {

// Every field of the parts the reset empties, away from its fresh value.
void SporcaPartiDelGioco(Gioco& g) {
  Griglia& gr = g.griglia;
  gr.Cifra.set(4, '7');
  gr.Orig[4] = Origine::Blu;
  gr.Can.set(5, " 13 ");
  gr.Riempite = 12;

  RegistroFlash& r = g.registro;
  r.RigheDati[3] = "123";
  r.RigheDatiCopia[26] = "x";
  r.RigheUsate = 27;
  r.RiempiteRegistrate = 40;
  r.ConsigliInizioTentativi = 8;
  r.DatiRegistrati = false;
  r.InSalvataggio = true;
  r.CandidatiModificati = true;
  r.Ricaricato = true;
  r.RigheLette = 18;

  StatoVerifica& v = g.verifica;
  v.Soluzione[0] = "5";
  v.SoluzioneTentativi[80] = "9";
  v.UsoMetodiConta[2] = 3;
  v.UsoMetodiSalvati[16] = 1;
  v.RigaMetodo = 4;
  v.InCancellazione = true;
  v.CandidatiPronti = true;
  v.ElencoTentativi[1] = {10, '3', -1};
  v.NumVociTentativi = 1;
  v.IndiceTentativo = 1;
  v.ValoriInizio[7] = "2";
  v.ElencoMosse = {"US-R: 'Aa' =5"};
  v.NumMosse = 1;
  v.NessunErrore = false;
  v.InTentativo = true;
  v.NumConsigli = 30;
  v.Tentativi = 2;
  v.ColoreMossa = kBianco;
  v.ValutazioneTesto = " Medio";

  StatoRicerca& s = g.ricerca;
  s.SoloRicerca = true;
  s.InRisoluzione = true;
  s.Trovata = true;
  s.Mossa.CodiceMetodo = "XWN";
  s.Mossa.ValoreMossa = " 12 ";
  s.Mossa.CasellaMossa = 3;
  s.Mossa.ZonaMossa = 4;
  s.Mossa.DaTogliere = "5";
  s.Mossa.Gruppo = "0";
  s.Mossa.CaselleGruppo = "01,02";
  s.Mossa.SecondaZona = 20;
  s.Mossa.Rettangoli[7] = 8;
  s.ValoreIniziale = 1;
  s.ValoreFinale = 9;
  s.Esclusa[40] = true;

  StatoPartita& p = g.partita;
  p.UltimaModifica = "A1";
  p.CellaSegnalata = 12;
  p.NumErrori = 3;
  p.InGioco = true;
  p.DatiIniziati = true;
  p.FlashPreso = true;
  p.Cursore = 30;
  p.SfondoCursore = kGialloCursore;
  p.NumOpzioniTentativo = 2;
  p.SchemaCreato = true;

  StatoConsigli& k = g.consigli;
  k.ModoConsigli = false;
  k.Livello = LivelloConsiglio::Dove;
  k.TestoAttesa = "....";
  k.ConsiglioTrovato = true;
  k.InRicerca = true;
  k.RilascioAtteso = LivelloConsiglio::Valore;

  g.salvataggio.Mosse[60] = '4';
  g.correzione.Casella = 40;
  StatoTentativi& t = g.tentativi;
  t.Segni[7] = {"25", "v_", "f_"};
  t.FaseTentativo = 'f';
  t.CasellaTentativo = 7;
  t.CandidatoPartenza = "2";
  t.PassoTentativo = 9;
  t.DaEsaminare[7] = true;
  t.EsitoZona = 3;
  t.CifraZona = "5";
  t.Conclusione = "falso";
  t.MosseTentativo = {"07-f-2"};
  t.NumeroMosse = 1;
  t.Relazioni = {{0, 7, 8, '5'}};
  StatoOrologio& o = g.orologio;
  o.Avviato = true;
  o.Finito = true;
  o.InPausa = true;
  o.Avvio = 100;
  o.Accumulati = 30;
  o.InizioTratto = 120;
  o.Mostrati = 31;
  o.ConsigliChiesti = 4;
  o.ErroriFinali = 2;
  g.oltre.Attivo = true;
  g.storia.Annullabili.emplace_back();
  g.storia.Ripetibili.emplace_back();
  g.storia.InAzione = true;
  g.storia.Troncata = true;
}

TEST(Azzera, EmptiesEveryPerGamePartWhateverItHeld) {
  test::Partita partita;
  Gioco& g = *partita;
  SporcaPartiDelGioco(g);
  // Each part of the list now differs from a fresh one, so the checks below can fail (a part
  // added to the list and not dirtied above fails here).
  PerOgniParteDelGioco(g, [](const char* nome, const auto& parte) {
    EXPECT_FALSE(parte == std::remove_cvref_t<decltype(parte)>{}) << nome << " non sporcata";
  });
  ASSERT_FALSE(HasFailure());

  // The grid holds moves never saved: the reset asks first, and No lets the game go.
  partita.platform.queueAnswer(MsgResult::No);
  g.f.Azzera.onClick();

  PerOgniParteDelGioco(g, [](const char* nome, const auto& parte) {
    EXPECT_TRUE(parte == std::remove_cvref_t<decltype(parte)>{}) << nome;
  });

  // The random sessions' comparison reads the same list: the saved moves, which it once left
  // out, count as much as the grid.
  const CopiaPartiDelGioco fresche = CopiaParti(g);
  EXPECT_EQ(PrimaParteDiversa(fresche, CopiaParti(g)), nullptr);
  g.salvataggio.Mosse[60] = '4';
  EXPECT_STREQ(PrimaParteDiversa(fresche, CopiaParti(g)), "salvataggio");
  g.griglia.Riempite = 1;
  EXPECT_STREQ(PrimaParteDiversa(fresche, CopiaParti(g)), "griglia");
}

TEST(Azzera, KeepsWhatOutlivesAGame) {
  test::Partita partita;
  Gioco& g = *partita;
  // The priority dialog's order, the creation in progress (a failed verification resets the
  // window and the creation still reads CreazioneFallita), the names, the sizes, the option
  // "Nessuno", the caches and the techniques' test switch.
  std::swap(g.tabelle.Priorita[1], g.tabelle.Priorita[13]);
  const auto priorita = g.tabelle.Priorita;
  g.creazione.InCreazione = true;
  g.creazione.CreazioneFallita = true;
  g.creazione.NumModello = 3;
  g.creazione.Simmetria = 2;
  g.creazione.NumSchemi = 11;
  g.file.NomeSchema = "Dia012Cr30";
  g.file.FileGuida = "guida";
  g.geometria.DimValore = 20;
  g.geometria.DimCandidati = 8;
  g.cache.BiancheDa = 77;
  g.cache.UltimaLettura.valida = true;
  g.cache.SenzaEsito[3].valori[4] = 5;
  g.tecniche.SoloTesti = true;
  g.f.Sugge0.setValue(true);
  g.scala.Livello = 2;

  g.f.Azzera.onClick();

  EXPECT_EQ(g.tabelle.Priorita, priorita);
  EXPECT_EQ(g.tabelle.NumMetodi, 15);
  EXPECT_EQ(g.tabelle.UsoMetodiEtichetta[16], "N.17 ");
  EXPECT_TRUE(g.creazione.InCreazione);
  EXPECT_TRUE(g.creazione.CreazioneFallita);
  EXPECT_EQ(g.creazione.NumModello, 3);
  EXPECT_EQ(g.creazione.Simmetria, 2);
  EXPECT_EQ(g.creazione.NumSchemi, 11);
  EXPECT_EQ(g.file.NomeSchema, "Dia012Cr30");
  EXPECT_EQ(g.file.FileGuida, "guida");
  EXPECT_EQ(g.geometria.DimValore, 20);
  EXPECT_EQ(g.geometria.DimCandidati, 8);
  EXPECT_EQ(g.cache.BiancheDa, 77u);
  EXPECT_TRUE(g.cache.UltimaLettura.valida);
  EXPECT_EQ(g.cache.SenzaEsito[3].valori[4], 5u);
  EXPECT_TRUE(g.tecniche.SoloTesti);
  EXPECT_TRUE(g.f.Sugge0.value());
  EXPECT_EQ(g.scala.Livello, 2);
}

}  // namespace
}  // namespace orv
