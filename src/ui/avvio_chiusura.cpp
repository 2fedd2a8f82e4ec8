#include "ui/avvio_chiusura.h"

#include "files/apri_salva.h"
#include "model/azzera.h"

namespace orv {

namespace {

void Mostra(FinestraFigura& w, Gioco& g) {
  w.visibile = true;
  w.trascinata = false;
  SagomaFinestra(g, w);
  w.Timer10.setEnabled(true);
}

void Scarica(FinestraFigura& w) {
  w.Timer10.setEnabled(false);
  w.visibile = false;
  w.trascinata = false;
}

// A press anywhere on a picture window drags it until the release; the windowing side moves it.
void Trascinabile(FinestraFigura& w) {
  w.Picture1.onMouseDown = [&w](MouseButton, int, double, double) {
    if (w.visibile) w.trascinata = true;
  };
  w.Picture1.onMouseUp = [&w](MouseButton, int, double, double) { w.trascinata = false; };
}

}  // namespace

void SagomaFinestra(Gioco& g, FinestraFigura& w) {
  if (std::optional<Immagine> figura = g.platform.picture(w.Picture1.picture()))
    w.sagoma = SagomaFinestra(*figura);
  else
    w.sagoma = Sagoma{w.width / 15, w.height / 15, {}};
}

void Form0_Load(Gioco& g) {
  g.finestre.Form1Visibile = false;
  g.finestre.Terminato = false;
  Mostra(g.finestre.form0, g);
}

void Form0_Timer(Gioco& g) {
  Scarica(g.finestre.form0);
  g.finestre.Form1Visibile = true;
}

void Form9_Load(Gioco& g) {
  Mostra(g.finestre.form9, g);
}

void Form9_Timer(Gioco& g) {
  StatoFinestre& w = g.finestre;
  Scarica(w.form0);
  Scarica(w.form9);
  w.form4.visibile = false;
  w.Form1Visibile = false;
  w.Terminato = true;
  // Nothing ticks once the program has ended.
  g.f.TempCons.setEnabled(false);
  g.f.TempEr.setEnabled(false);
}

namespace {

// The move a cell holds: its digit when the player put it there, 0 otherwise.
char Mossa(const Gioco& g, int c) {
  return g.griglia.Orig[c] == Origine::Blu ? g.griglia.Cifra[c] : 0;
}

// The candidates of an empty cell the player corrected (shown blue, and so saved as corrected),
// empty otherwise.
std::string Correzione(const Gioco& g, int c) {
  if (g.HaValore(c) || g.f.caN[c].foreColor() != kBluMossa) return {};
  return g.griglia.Can[c];
}

}  // namespace

bool MosseNonSalvate(const Gioco& g) {
  if (!g.partita.InGioco) return false;
  for (int c = 0; c < kCelle; ++c)
    if (Mossa(g, c) != g.salvataggio.Mosse[c] || Correzione(g, c) != g.salvataggio.Correzioni[c])
      return true;
  return false;
}

void RegistraMosse(Gioco& g) {
  for (int c = 0; c < kCelle; ++c) {
    g.salvataggio.Mosse[c] = Mossa(g, c);
    g.salvataggio.Correzioni[c] = Correzione(g, c);
  }
}

void ApriERegistra(Gioco& g) {
  Apri_Click(g);
  RegistraMosse(g);
}

bool SalvaERegistra(Gioco& g) {
  if (!SalvaGioco(g)) return false;
  RegistraMosse(g);
  return true;
}

bool PerditaConsentita(Gioco& g, const char* domanda) {
  if (!MosseNonSalvate(g)) return true;
  switch (g.platform.messageBox(domanda, kTitoloDomandaChiusura, MsgButtons::YesNoCancel, false)) {
    case MsgResult::Cancel:
      return false;
    case MsgResult::Yes:
    case MsgResult::Ok:
      return SalvaERegistra(g);
    case MsgResult::No:
      break;
  }
  return true;
}

void Azzera_Click(Gioco& g) {
  if (PerditaConsentita(g, kDomandaAzzera)) Azzera(g);
}

bool Form_Unload(Gioco& g) {
  StatoFinestre& w = g.finestre;
  if (!w.Form1Visibile || w.Terminato) return false;
  if (!PerditaConsentita(g, kDomandaChiusura)) return false;
  w.Form1Visibile = false;
  Form9_Load(g);
  return true;
}

void Chiudi_Click(Gioco& g) {
  Occupazione o(g);
  if (o.attivo()) Form_Unload(g);
}

void mInfo_Click(Gioco& g) {
  g.finestre.form4.visibile = true;
}

void Form4_Command1_Click(Gioco& g) {
  g.finestre.form4.visibile = false;
}

// The complete guide is the help installed with the program, all its pages from the first.
void mGuida_Click(Gioco& g) {
  if (!g.platform.showGuide(kPaginaGuida))
    g.platform.messageBox(kGuidaConF1, kTitoloAttenzione, MsgButtons::Ok, false);
}

void Guida(Gioco& g) {
  g.platform.showHelp(g.file.FileGuida);
}

void CollegaFinestre(Gioco& g) {
  Form1& f = g.f;
  StatoFinestre& w = g.finestre;
  w.form0.Timer10.onTimer = [&g] { Form0_Timer(g); };
  w.form9.Timer10.onTimer = [&g] { Form9_Timer(g); };
  Trascinabile(w.form0);
  Trascinabile(w.form9);
  w.form4.Command1.onClick = [&g] { Form4_Command1_Click(g); };
  // The about box's labels and icon only show.
  for (Control* c : {static_cast<Control*>(&w.form4.Label1), static_cast<Control*>(&w.form4.Label2),
                     static_cast<Control*>(&w.form4.Label3), static_cast<Control*>(&w.form4.Label4),
                     static_cast<Control*>(&w.form4.Picture1)})
    c->onClick = [] {};
  // Closing asks and may save: not while other work runs.
  f.mChiudi.onClick = [&g] { Chiudi_Click(g); };
  f.mInfo.onClick = [&g] { mInfo_Click(g); };
  f.mGuida.onClick = [&g] { mGuida_Click(g); };
  // F1 is the help key, heard before the window's own key handler. It opens the help and goes
  // no further: as a typed key it would withdraw "Applica", clear the marks and, on a given,
  // say that givens cannot be changed.
  KeyHandler tastiFinestra = f.onKeyDown;
  f.onKeyDown = [&g, tastiFinestra](int codice, int shift) {
    if (codice == tasti::F1) {
      Guida(g);
      return;
    }
    if (tastiFinestra) tastiFinestra(codice, shift);
  };
}

}  // namespace orv
