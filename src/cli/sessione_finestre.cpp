/*
 * Connects the session driver to the windows around the main one: the picture windows Form0 and
 * Form9 and the window Form4. ControlliFinestre gathers their controls so NominaFinestre can enter
 * them in the name table by full name, and FinestraAttiva uses a control's name prefix to pick
 * which window's visibility governs it. FinestraPrincipale, FinestraLibera and
 * AllaFinestraPrincipale read the StatoFinestre held in g_; only the last counts an event it
 * refuses as ignored. Avvio rebuilds and restarts the model in place, while Figura, MostraFinestre
 * and MostraComandi serve their session commands.
 */
#include "cli/sessione_finestre.h"

#include <memory>
#include <ostream>

#include "cli/sessione.h"
#include "cli/sessione_driver.h"
#include "ui/avvio_chiusura.h"
#include "ui/finestra.h"

namespace orv {

std::vector<Control*> ControlliFinestre(Gioco& g) {
  StatoFinestre& w = g.finestre;
  std::vector<Control*> v = w.form0.controlli();
  for (Control* c : w.form9.controlli()) v.push_back(c);
  for (Control* c : w.form4.controlli()) v.push_back(c);
  return v;
}

// Once the program has terminated no window is active; a name with none of the three prefixes
// belongs to the main window, so Form1Visibile decides it.
bool FinestraAttiva(const Gioco& g, const Control& c) {
  const StatoFinestre& w = g.finestre;
  if (w.Terminato) return false;
  const std::string& n = c.name();
  if (n.starts_with("Form0.")) return w.form0.visibile;
  if (n.starts_with("Form9.")) return w.form9.visibile;
  if (n.starts_with("Form4.")) return w.form4.visibile;
  return w.Form1Visibile;
}

// emplace leaves an existing entry in place, so with a repeated full name the first control added
// keeps it.
void NomiControlli::aggiungi(Control& c) {
  singoli_.emplace(c.fullName(), &c);
}

void Sessione::NominaFinestre() {
  for (Control* c : ControlliFinestre(g_)) nomi_.aggiungi(*c);
}

bool Sessione::FinestraPrincipale() const {
  return g_.finestre.Form1Visibile && !g_.finestre.Terminato;
}

bool Sessione::Terminato() const {
  return g_.finestre.Terminato;
}

bool Sessione::FinestraLibera() const {
  return FinestraPrincipale() && !DialogoAperto();
}

bool Sessione::AllaFinestraPrincipale() {
  if (!FinestraPrincipale()) {
    Ignorato("finestra principale nascosta");
    return false;
  }
  if (DialogoAperto()) {
    Ignorato("finestra di dialogo aperta");
    return false;
  }
  return true;
}

int Sessione::Chiudi() {
  // A modal dialog keeps its window open until it is closed itself.
  if (!AllaFinestraPrincipale()) return kSessioneOk;
  // As the window's close box: not while other work runs.
  Chiudi_Click(g_);
  return kSessioneOk;
}

// The old name table points into the destroyed model, so it is replaced before any control is
// looked up again.
int Sessione::Avvio() {
  // A new run of the program: a fresh model on the same machine (platform, folder, queued
  // answers), wired and started as the program starts, the opening picture first.
  std::destroy_at(&g_);
  // The new model is built in the same storage over the same platform_, so queued answers and
  // files carry over to the new run.
  std::construct_at(&g_, platform_);
  nomi_ = NomiControlli(g_);
  CollegaEventi(g_);
  Form_Load(g_);
  // The window controls are named after Form_Load and before Form0_Load starts the opening
  // picture.
  NominaFinestre();
  Form0_Load(g_);
  return kSessioneOk;
}

int Sessione::Figura(const std::vector<std::string>& w) {
  if (w.size() != 3 || w[2] != "bianca") return Errore("uso: figura apertura|chiusura bianca");
  const FinestraFigura* f = nullptr;
  // The window chosen is the one whose Picture1 names the picture given; if both matched, form9,
  // checked last, would win.
  for (const FinestraFigura* x : {static_cast<const FinestraFigura*>(&g_.finestre.form0),
                                  static_cast<const FinestraFigura*>(&g_.finestre.form9)})
    if (x->Picture1.picture() == w[1]) f = x;
  if (!f) return Errore("figura sconosciuta");
  Immagine bianca;
  // A window 6000 wide and 4500 high gives a picture of 400 by 300 pixels, every pixel
  // kTrasparente.
  bianca.larghezza = f->width / 15;
  bianca.altezza = f->height / 15;
  bianca.pixel.assign(static_cast<std::size_t>(bianca.larghezza) * bianca.altezza, kTrasparente);
  platform_.setPicture(w[1], std::move(bianca));
  return kSessioneOk;
}

void Sessione::MostraFinestre() {
  const StatoFinestre& w = g_.finestre;
  auto si = [](bool b) { return b ? "si" : "no"; };
  for (const FinestraFigura* f : {static_cast<const FinestraFigura*>(&w.form0),
                                  static_cast<const FinestraFigura*>(&w.form9)}) {
    const Sagoma& s = f->sagoma;
    out_ << f->nome << " visibile=" << si(f->visibile) << " trascinata=" << si(f->trascinata)
         << " timer=" << (f->Timer10.enabled() ? std::to_string(f->Timer10.interval()) : "fermo")
         << " sagoma=" << s.larghezza << "x" << s.altezza << " tagli=" << s.tagli.size()
         << " visibili=" << s.visibili() << "\n";
  }
  out_ << "Form1 visibile=" << si(w.Form1Visibile)
       << " mosse non salvate=" << si(MosseNonSalvate(g_)) << "\n";
  out_ << "Form4 visibile=" << si(w.form4.visibile) << " titolo=\"" << w.form4.caption << "\"\n";
  out_ << "programma " << (w.Terminato ? "terminato" : "in corso") << "\n";
}

void Sessione::MostraComandi() {
  const std::vector<std::string>& v = platform_.commands();
  // comandiMostrati_ advances past each line printed, so each call prints only the lines added
  // since the previous one.
  for (; comandiMostrati_ < v.size(); ++comandiMostrati_)
    out_ << "> " << v[comandiMostrati_] << "\n";
}

}  // namespace orv
