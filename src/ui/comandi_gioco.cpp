/*
 * The recovery commands of play and the two timers, all working on the shared game `g`. Cancelling
 * moves clears the blue and red cells, recounts the filled cells and verifies again. The decisive
 * move is read from the last verification's trial entry. The solution command toggles the picture
 * `Peri`, asking first unless `ImaCompl` is visible.
 */
#include "ui/comandi_gioco.h"

#include "model/partita.h"
#include "model/registro.h"
#include "model/schema.h"
#include "model/vista.h"
#include "verification/verifica.h"

namespace orv {

namespace {

int CelleConValore(const Gioco& g) {
  int n = 0;
  for (int c = 0; c < kCelle; ++c) n += g.HaValore(c);
  return n;
}

}  // namespace

void mRicFla_Click(Gioco& g) {
  RicaricaFlash(g, {"FLASH RICARICATO ...", "... riprova con mosse diverse."});
}

void mCanMoss_Click(Gioco& g) {
  Form1& f = g.f;
  for (int c = 0; c < kCelle; ++c) {
    // Lets events through once per cell while the loop runs.
    g.platform.processEvents();
    Label& l = f.caN[c];
    // Blue: a move; red: a value the error report marked.
    if (!g.HaValore(c) || (l.foreColor() != kBluMossa && l.foreColor() != kRosso)) continue;
    // The cleared cell has no digit, origin or candidates, and shows empty in red at candidate
    // size.
    g.griglia.Cifra.set(c, 0);
    g.griglia.Orig[c] = Origine::Nessuna;
    g.griglia.Can.set(c, "");
    l.setCaption("");
    l.setBackColor(kBianco);
    l.setFontSize(g.geometria.DimCandidati);
    l.setForeColor(kRosso);
  }
  f.NErr.setCaption("");
  g.partita.NumErrori = 0;
  SemaforoVerde(g);
  g.partita.Cursore = 0;
  f.caN[0].setBackColor(kGialloCursore);
  // Counted from the grid rather than decremented, since red cells may or may not hold values.
  g.griglia.Riempite = CelleConValore(g);
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  // The remaining grid is verified again, which refreshes the candidates and the solution.
  VerificaSolvibilita(g);
}

void mMosRiso_Click(Gioco& g) {
  Form1& f = g.f;
  f.Sugge1.setValue(true);
  MostraCandidati(g);
  f.ListCons.clear();
  f.ListCons.addItem("- MOSSA RISOLUTIVA:");
  const StatoVerifica& v = g.verifica;
  const int indice = v.IndiceTentativo;
  // Only entries from 1 to kVociTentativi-1 count; any other index leaves no move.
  const VoceTentativo* voce =
      indice >= 1 && indice < kVociTentativi ? &v.ElencoTentativi[indice] : nullptr;
  // A schema played beyond the methods has none either: no single trial solves it.
  if (g.oltre.Attivo) {
    f.ListCons.addItem("  nessuna: un solo tentativo non basta.");
    return;
  }
  // Without a trial in the last verification there is no decisive move to tell.
  if (!voce || !CellaValida(voce->Casella) || voce->Cifra < '1' || voce->Cifra > '9') {
    f.ListCons.addItem("  nessuna: lo schema si risolve senza tentativi.");
    return;
  }
  // The move goes into the search state as well as onto the blackboard.
  MossaTrovata& m = g.ricerca.Mossa;
  m.CodiceMetodo = "ZZZ";
  m.ValoreMossa = std::string(1, voce->Cifra);
  m.CasellaMossa = voce->Casella;
  f.ListCons.addItem("  digita " + m.ValoreMossa + " in " + NomeCasella(voce->Casella) +
                     " (Casella num." + std::to_string(voce->Casella) + ").");
}

void mSoluz_Click(Gioco& g) {
  Form1& f = g.f;
  // A press while the solution shows only hides it.
  if (f.Peri.visible()) {
    f.mSoluz.setChecked(false);
    f.Peri.setVisible(false);
    return;
  }
  if (!f.ImaCompl.visible() &&
      g.platform.messageBox("Vuoi davvero vedere la soluzione?", "Attenzione!", MsgButtons::YesNo,
                            false) == MsgResult::No)
    return;
  f.mSoluz.setChecked(!f.mSoluz.checked());
  f.Peri.setVisible(f.mSoluz.checked());
}

void TempEr_Timer(Gioco& g) {
  // One tick only: the timer stops itself.
  g.f.TempEr.setEnabled(false);
  SemaforoVerde(g);
}

void TempCons_Timer(Gioco& g) {
  // The line grows by a dot per tick and replaces the list's whole content.
  g.consigli.TestoAttesa += ".";
  g.f.ListCons.clear();
  g.f.ListCons.addItem(g.consigli.TestoAttesa);
}

}  // namespace orv
