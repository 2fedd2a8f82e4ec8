#include "coach/consiglia.h"
#include "coach/funzioni_avanzate.h"
#include "coach/priorita.h"
#include "creation/crea.h"
#include "creation/crea_livello.h"
#include "files/apri_salva.h"
#include "files/stampa.h"
#include "trials/applica.h"
#include "trials/tentativi.h"
#include "ui/appunti.h"
#include "ui/avvio_chiusura.h"
#include "ui/comandi_gioco.h"
#include "ui/comodita.h"
#include "ui/cursore.h"
#include "ui/finestra.h"
#include "ui/modi_vista.h"
#include "ui/storia.h"
#include "ui/tasti.h"
#include "verification/verifica.h"

namespace orv {

namespace {

// A command that does nothing while a run, a search or a creation is under way: long loops let
// events through, and such work must neither start twice nor see the game reset under it.
Handler SeLibero(Gioco& g, void (*comando)(Gioco&)) {
  return [&g, comando] {
    Occupazione o(g);
    if (o.attivo()) comando(g);
  };
}

}  // namespace

void CollegaEventi(Gioco& g) {
  Form1& f = g.f;
  // A reset in the middle of a run would leave the run writing onto an empty grid.
  // The player's reset asks first about a game with moves not saved.
  f.Azzera.onClick = SeLibero(g, Azzera_Click);
  f.mAzzer.onClick = SeLibero(g, Azzera_Click);
  f.mRicMan.onClick = [&g] { mRicMan_Click(g); };
  // The correction check boxes are read when the correction ends; a click does nothing.
  f.cM[0].onClick = [] {};
  f.DatIniz.onClick = SeLibero(g, DatIniz_Click);
  f.mCrea.onClick = SeLibero(g, mCrea_click);
  f.Gioca.onClick = SeLibero(g, [](Gioco& x) { Gioca_Click(x); });
  f.mNuoVal.onClick = SeLibero(g, VerificaSolvibilita);
  f.mValuta.onClick = SeLibero(g, mValuta_Click);
  // Opening resets the game and verifies the one it reads; saving asks and writes: neither may
  // run inside other work.
  // Both note the moves of the game opened or saved, which closing compares with the game's.
  f.Apri.onClick = SeLibero(g, ApriERegistra);
  f.mApri.onClick = SeLibero(g, ApriERegistra);
  f.Salva.onClick = SeLibero(g, [](Gioco& x) { SalvaERegistra(x); });
  f.mSalva.onClick = SeLibero(g, [](Gioco& x) { SalvaERegistra(x); });
  f.mUsaSS.onClick = [&g] { mUsaSS_Click(g); };
  f.mCopia.onClick = [&g] { mCopia_Click(g); };
  f.mCopiaGioco.onClick = [&g] { mCopiaGioco_Click(g); };
  // Pasting resets the game and types a new schema: not inside other work.
  f.mIncolla.onClick = SeLibero(g, mIncolla_Click);
  // The print document and the printed page read the verified game: not while work runs.
  f.mCreaDoc.onClick = SeLibero(g, [](Gioco& x) { mCreaDoc_Click(x); });
  f.mStampa.onClick = SeLibero(g, mStampa_Click);

  // The view modes run whenever their option is selected, by a click or by the program (the
  // verification and the recomputation of the candidates select them), so they take no guard.
  f.Sugge0.onClick = [&g] { Sugge0_Click(g); };
  f.Sugge1.onClick = [&g] { Sugge1_Click(g); };
  f.Sugge2.onClick = [&g] { Sugge2_Click(g); };
  f.mSugge0.onClick = [&f] { mSugge_Click(f.Sugge0); };
  f.mSugge1.onClick = [&f] { mSugge_Click(f.Sugge1); };
  f.mSugge2.onClick = [&f] { mSugge_Click(f.Sugge2); };
  // The trial modes: their set-up, the start candidate, the steps and the moves they prove. A
  // step works through the whole grid, so it waits for work under way, as applying does.
  f.Sugge8.onClick = [&g] { Sugge8_Click(g); };
  f.Sugge6.onClick = [&g] { Sugge6_Click(g); };
  f.mSugge8.onClick = [&g] { mSugge8_Click(g); };
  f.mSugge6.onClick = [&g] { mSugge6_Click(g); };
  f.cv1[0].onClick = [&g] { cv1_Click(g, 0); };
  f.VaiTenta.onClick = SeLibero(g, VaiTenta_click);
  f.AppTenta.onClick = SeLibero(g, AppTenta_Click);
  f.Sugge3a.onClick = [&g] { Sugge3a_Click(g); };
  // The hold-down displays: shown from the press of any mouse button to its release.
  struct Tenuto {
    Button& pulsante;
    void (*premi)(Gioco&);
    void (*rilascia)(Gioco&);
  };
  for (const Tenuto& t : {Tenuto{f.Sugge3b, Presenze_Premi, Presenze_Rilascia},
                          Tenuto{f.Sugge3c, Reticolo_Premi, Reticolo_Rilascia},
                          Tenuto{f.Sugge3d, Esclusioni_Premi, Esclusioni_Rilascia}}) {
    t.pulsante.onMouseDown = [&g, p = t.premi](MouseButton, int, double, double) { p(g); };
    t.pulsante.onMouseUp = [&g, r = t.rilascia](MouseButton, int, double, double) { r(g); };
  }
  f.mFunzAva.onClick = [&g] { mFunzAva_Click(g); };

  // The coach. A press searches, so it waits for any work under way and starts none twice; a
  // release that comes while its own search lets events through is kept for after the hint.
  for (auto [pulsante, livello] : {std::pair{&f.Cons1, LivelloConsiglio::Metodo},
                                   std::pair{&f.Cons2, LivelloConsiglio::Valore},
                                   std::pair{&f.Cons3, LivelloConsiglio::Dove}}) {
    pulsante->onMouseDown = [&g, l = livello](MouseButton, int, double, double) {
      Occupazione o(g);
      if (o.attivo()) Consiglio_Premi(g, l);
    };
    pulsante->onMouseUp = [&g, l = livello](MouseButton, int, double, double) {
      if (!g.Occupato || g.consigli.InRicerca) Consiglio_Rilascia(g, l);
    };
  }
  f.Applica.onClick = SeLibero(g, Applica_click);
  f.mApplica.onClick = SeLibero(g, mApplica_Click);

  // The dialog of "Crea un Sudoku per Livello...": its "Crea" creates, so it waits for any work.
  f.mCreaLiv.onClick = SeLibero(g, mCreaLiv_Click);
  FormLivello& dl = g.fLiv;
  for (int i = 0; i < 4; ++i)
    dl.opzioni()[static_cast<std::size_t>(i)]->onClick = [&g, i] { livOpzione_Click(g, i); };
  dl.livCrea.onClick = SeLibero(g, livCrea_Click);
  dl.livAnnulla.onClick = [&g] { livAnnulla_Click(g); };

  // The priority dialog.
  f.mOpzio.onClick = SeLibero(g, mOpzio_Click);
  Form3& d = g.f3;
  d.Prio.onClick = [&g] { Prio_Click(g); };
  d.portaSu.onClick = [&g] { portaSu_Click(g); };
  d.portaGiu.onClick = [&g] { portaGiu_Click(g); };
  d.faiStd.onClick = [&g] { faiStd_Click(g); };
  d.faiEsci.onClick = [&g] { faiEsci_Click(g); };

  // Play. Keys and the mouse on the grid change the grid a running verification works on, and
  // Canc and F11 start work of their own: none of them acts while work is under way.
  f.onKeyDown = [&g](int codice, int shift) {
    Occupazione o(g);
    if (o.attivo()) Form_KeyDown(g, codice, shift);
  };
  for (int i = 0; i < kCelle; ++i) {
    Label& l = f.caN.load(i);
    l.onMouseMove = [&g, i](MouseButton tenuti, int, double, double) {
      if (!g.Occupato) SeguiPuntatore(g, i, static_cast<int>(tenuti));
    };
    l.onClick = [&g, i] {
      if (!g.Occupato) CliccaCasella(g, i);
    };
    l.onDblClick = [&g, i] {
      if (!g.Occupato) MarcaCasella(g, i);
    };
    l.onMouseDown = [&g, i](MouseButton pulsante, int shift, double, double) {
      if (!g.Occupato) PremiCasella(g, i, pulsante, shift);
    };
  }
  f.mRicFla.onClick = SeLibero(g, mRicFla_Click);
  f.mCanMoss.onClick = SeLibero(g, mCanMoss_Click);
  f.mMosRiso.onClick = SeLibero(g, mMosRiso_Click);
  f.mSoluz.onClick = SeLibero(g, mSoluz_Click);
  // The timers tick while work runs: the light and the waiting line are all they touch.
  f.TempEr.onTimer = [&g] { TempEr_Timer(g); };
  f.TempCons.onTimer = [&g] { TempCons_Timer(g); };
  // What only shows answers no click: the labels, frames and pictures of the window, the
  // blackboard, the lines and headings of the grid.
  for (Control* c : std::initializer_list<Control*>{
           &f.Fatti, &f.Resto, &f.NErr, &f.Semaf, &f.SemaLab, &f.SuggeFrame, &f.Sugge5, &f.Cons0,
           &f.Tenta0, &f.FraCons, &f.PersTra, &f.ListCons, &f.Civetta, &f.ri[0], &f.co[0],
           &f.liO[0], &f.liV[0]})
    if (!c->onClick) c->onClick = [] {};
  CollegaFinestre(g);
  // Around every handler above, so that an action in play leaves its step for "Annulla".
  CollegaStoria(g);
  // Last: it wraps the handlers wired above.
  CollegaComodita(g);
}

}  // namespace orv
