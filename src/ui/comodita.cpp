#include "ui/comodita.h"

#include <algorithm>

#include "model/orologio.h"

namespace orv {

namespace {

Control* Trova(Form1& f, const std::string& nome) {
  for (Control* c : f.controlli())
    if (c->index() < 0 && c->name() == nome) return c;
  return nullptr;
}

// The two size commands are enabled while there is a size left to go to.
void AggiornaMenuScala(Gioco& g) {
  g.f.mIngrandisci.setEnabled(g.scala.Livello < kScalaMassima);
  g.f.mRiduci.setEnabled(g.scala.Livello > kScalaMinima);
}

void Scala(Gioco& g, int livello) {
  g.scala.Livello = std::clamp(livello, kScalaMinima, kScalaMassima);
  ++g.scala.Richieste;
  AggiornaMenuScala(g);
}

// Every handler of every control followed by a look at the clock: whatever starts a game (a
// verification, an open, a creation) or ends it (the last digit, a hint applied) is an event of
// the window, and this way no handler, of today or added later, has to remember the clock.
template <class... A>
void ConOrologio(Gioco& g, std::function<void(A...)>& h) {
  if (!h) return;
  h = [&g, dentro = std::move(h)](A... a) {
    dentro(a...);
    SeguiOrologio(g);
  };
}

}  // namespace

bool PrimaMetaDiUnTasto(int codice, int shift) {
  if (codice == kTastoCtrl || codice == kTastoAlt) return true;
  return codice == kTastoMaiusc && (shift & (kCtrl | kAlt)) != 0;
}

Control* ControlloDelTasto(Form1& f, int codice, int shift) {
  if ((shift & (kCtrl | kAlt)) != kCtrl) return nullptr;
  const bool maiuscolo = (shift & kShift) != 0;
  switch (codice) {
    // "+" is a shifted key on many keyboards: Ctrl with or without Shift.
    case kTastoPiu:
    case kTnPiu:
      return &f.mIngrandisci;
    // Ctrl+Shift+Z does again what Ctrl+Z undid, as Ctrl+Y does.
    case 'Z':
      return maiuscolo ? &f.mRipeti : &f.mAnnulla;
    default:
      break;
  }
  if (maiuscolo) return nullptr;
  switch (codice) {
    case 'O':
      return &f.mApri;
    case 'S':
      return &f.mSalva;
    case 'N':
      return &f.DatIniz;
    case 'Q':
      return &f.mChiudi;
    case 'P':
      return &f.mStampa;
    case 'C':
      return &f.mCopia;
    case 'V':
      return &f.mIncolla;
    case 'Y':
      return &f.mRipeti;
    case kTastoMeno:
    case kTnMeno:
      return &f.mRiduci;
    case '0':
    case tasti::Tn0:
      return &f.mDimNormale;
    default:
      return nullptr;
  }
}

bool Cliccabile(Form1& f, const Control& c) {
  const Control* x = &c;
  while (x != nullptr) {
    if (!x->enabled() || !x->visible()) return false;
    const std::string& sopra =
        x->kind() == Kind::MenuItem ? static_cast<const MenuItem*>(x)->parent() : x->container();
    x = sopra.empty() ? nullptr : Trova(f, sopra);
  }
  return true;
}

void mIngrandisci_Click(Gioco& g) {
  Scala(g, g.scala.Livello + 1);
}

void mRiduci_Click(Gioco& g) {
  Scala(g, g.scala.Livello - 1);
}

void mDimNormale_Click(Gioco& g) {
  Scala(g, 0);
}

void Form_Resize(Gioco& g) {
  PausaOrologio(g, g.f.windowState == WindowState::Minimized);
}

void CollegaComodita(Gioco& g) {
  Form1& f = g.f;
  f.mIngrandisci.onClick = [&g] { mIngrandisci_Click(g); };
  f.mRiduci.onClick = [&g] { mRiduci_Click(g); };
  f.mDimNormale.onClick = [&g] { mDimNormale_Click(g); };
  AggiornaMenuScala(g);

  // A hint asked counts when the coach takes the press: in play, with the hint panel live and
  // no other work under way.
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) {
    if (!b->onMouseDown) continue;
    b->onMouseDown = [&g, dentro = std::move(b->onMouseDown)](MouseButton m, int shift, double x,
                                                              double y) {
      const bool conta = !g.Occupato && g.consigli.ModoConsigli && g.partita.InGioco;
      dentro(m, shift, x, y);
      if (conta) ContaConsiglio(g);
    };
  }
  for (Control* c : f.controlli()) {
    ConOrologio(g, c->onClick);
    ConOrologio(g, c->onDblClick);
    ConOrologio(g, c->onMouseDown);
    ConOrologio(g, c->onMouseUp);
  }

  // The shortcut keys run their menu item (or button) as a click on it does, when it could take
  // the click; they go no further, as a menu's keys never reach the window's own key handler.
  // Nor does the press of Ctrl or Alt that begins one: the key handler would take it for a key
  // typed, ask for "Dati Iniziali" over the blackboard, or put away the hint's "Applica".
  f.onKeyDown = [&g, tasti = std::move(f.onKeyDown)](int codice, int shift) {
    if (PrimaMetaDiUnTasto(codice, shift)) return;
    if (Control* c = ControlloDelTasto(g.f, codice, shift)) {
      if (c->onClick && Cliccabile(g.f, *c)) {
        const Handler h = c->onClick;
        h();
      }
    } else if (tasti) {
      tasti(codice, shift);
    }
    SeguiOrologio(g);
  };

  f.onResize = [&g] {
    Form_Resize(g);
    SeguiOrologio(g);
  };
  f.TempGioco.onTimer = [&g] { SeguiOrologio(g); };
  // Once the closing picture has ended the program, the clock's timer stands still too.
  FinestraFigura& chiusura = g.finestre.form9;
  ConOrologio(g, chiusura.Timer10.onTimer);
}

}  // namespace orv
