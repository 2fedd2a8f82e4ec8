// The random session and the windows around the main one: the events it draws for them and the
// checks it makes of them.
#include <cstdlib>
#include <string>

#include "cli/casuale.h"
#include "cli/sessione_finestre.h"
#include "files/testo_schema.h"
#include "model/orologio.h"
#include "toolkit/scripted_platform.h"
#include "ui/avvio_chiusura.h"

namespace orv {

namespace {

// The message boxes the event showed.
std::vector<ShownMessage> MessaggiDellEvento(Gioco& g, const DopoEvento& e) {
  auto* p = dynamic_cast<ScriptedPlatform*>(&g.platform);
  if (!e.prima || !p) return {};
  const std::vector<ShownMessage>& m = p->messages();
  if (m.size() <= e.prima->messaggi) return {};
  return {m.begin() + static_cast<std::ptrdiff_t>(e.prima->messaggi), m.end()};
}

const char* Nome(MsgResult r) {
  switch (r) {
    case MsgResult::Ok:
      return "OK";
    case MsgResult::Cancel:
      return "Annulla";
    case MsgResult::Yes:
      return "Si";
    case MsgResult::No:
      return "No";
  }
  return "?";
}

}  // namespace

bool SessioneCasuale::PerFinestraPrincipale(const std::string& riga) {
  return riga.starts_with("tasto ") || riga.starts_with("scrivi ") || riga.starts_with("schema ") ||
         riga == "chiudi" || riga.starts_with("finestra ");
}

SessioneCasuale::Evento SessioneCasuale::SuFinestre() {
  Gioco& g = sessione_.gioco();
  // Once ended, the program is mostly started again; the events drawn meanwhile are ignored.
  if (sessione_.Terminato()) return Caso(3) == 0 ? Evento{"avvio", nullptr, false} : Evento{};
  // While a picture window waits, its timer comes up more often than among every timer.
  for (FinestraFigura* w : {static_cast<FinestraFigura*>(&g.finestre.form0),
                            static_cast<FinestraFigura*>(&g.finestre.form9)})
    if (w->visibile && Caso(8) == 0) {
      if (Caso(3) == 0) return {"premi " + w->Picture1.fullName(), &w->Picture1, false};
      return {"timer " + w->Timer10.fullName(), &w->Timer10, true};
    }
  // Closing a game with unsaved moves asks first: drawn oftener then, so that each answer
  // (queued by the events before) comes up.
  if (Caso(MosseNonSalvate(g) ? 40 : 150) == 0) return {"chiudi", nullptr, false};
  if (Caso(400) == 0) return {"avvio", nullptr, false};
  // The clipboard: a schema of the run's list, as one line or nine, or a text that is none; and
  // "Incolla Schema" often enough to take it.
  if (Caso(80) == 0) {
    const std::span<const std::string_view> schemi = SchemiCasuali();
    const std::string s(schemi[Caso(static_cast<int>(schemi.size()))]);
    std::string nove;
    for (int r = 0; r < 9; ++r) nove += s.substr(r * 9, 9) + "\\n";
    const std::string testi[] = {s, nove, "ciao", "", s.substr(0, 80), s + "\\n" + s};
    return {"appunti " + testi[Caso(6)], nullptr, false};
  }
  if (Caso(120) == 0) return {"clic mIncolla", &g.f.mIncolla, false};
  // "Guida Completa" meets an installed guide and a missing one.
  if (Caso(500) == 0)
    return {std::string("guida ") + (Caso(2) ? "installata" : "mancante"), nullptr, false};
  // A picture all white gives an empty shape; the window still goes on its timer.
  if (Caso(3000) == 0)
    return {std::string("figura ") + (Caso(2) ? "apertura" : "chiusura") + " bianca", nullptr,
            false};
  // The window minimised, shown again and maximised, and time going by, for the clock of the
  // status line: a few seconds mostly, sometimes most of an hour.
  if (Caso(60) == 0) {
    static constexpr const char* kStati[] = {"ridotta", "normale", "normale", "massimizzata"};
    return {std::string("finestra ") + kStati[Caso(4)], nullptr, false};
  }
  if (Caso(30) == 0)
    return {"attendi " + std::to_string(Caso(5) == 0 ? Caso(3601) : Caso(60)), nullptr, false};
  return {};
}

// The windows are in one of the program's states: the opening picture before the main window,
// the main window (with the about box maybe), the closing picture after it, or the end.
std::string ControllaFinestre(Gioco& g, const DopoEvento&) {
  const StatoFinestre& w = g.finestre;
  if (w.Terminato) {
    if (w.Form1Visibile || w.form0.visibile || w.form9.visibile || w.form4.visibile)
      return "programma terminato con una finestra aperta";
    const Timer* timers[] = {&w.form0.Timer10, &w.form9.Timer10, &g.f.TempCons, &g.f.TempEr};
    for (const Timer* t : timers)
      if (t->enabled()) return "programma terminato con " + t->name() + " in moto";
    return {};
  }
  const int aperte = w.Form1Visibile + w.form0.visibile + w.form9.visibile;
  if (aperte != 1)
    return "finestre aperte insieme: Form0 " + std::to_string(w.form0.visibile) + ", Form1 " +
           std::to_string(w.Form1Visibile) + ", Form9 " + std::to_string(w.form9.visibile);
  for (const FinestraFigura* f : {&static_cast<const FinestraFigura&>(w.form0),
                                  &static_cast<const FinestraFigura&>(w.form9)}) {
    if (f->visibile != f->Timer10.enabled())
      return f->nome +
             (f->visibile ? " aperta con il timer fermo" : " chiusa con il timer in moto");
    if (f->trascinata && !f->visibile) return f->nome + " trascinata da chiusa";
  }
  return {};
}

// Closing asks about moves not saved, and only then; its answer is kept: Annulla leaves the
// window open, No closes, Si closes exactly when the game got saved.
std::string ControllaChiusura(Gioco& g, const DopoEvento& e) {
  if (!e.prima) return {};
  const std::vector<ShownMessage> m = MessaggiDellEvento(g, e);
  const ShownMessage* domanda = nullptr;
  for (const ShownMessage& x : m)
    if (x.text == kDomandaChiusura) domanda = &x;
  // The main window went, and not for a new start of the program (the opening picture).
  const bool chiusa =
      e.prima->form1Visibile && !g.finestre.Form1Visibile && !g.finestre.form0.visibile;
  if (domanda && !e.prima->nonSalvate) return "domanda di chiusura senza mosse non salvate";
  if (domanda &&
      (domanda->title != kTitoloDomandaChiusura || domanda->buttons != MsgButtons::YesNoCancel))
    return "domanda di chiusura con titolo o pulsanti diversi";
  if (chiusa && e.prima->nonSalvate && !domanda) return "chiusa senza chiedere di salvare";
  if (chiusa && !g.finestre.form9.visibile && !g.finestre.Terminato)
    return "finestra chiusa senza l'immagine di chiusura";
  if (!domanda) return {};
  const bool salvate = !MosseNonSalvate(g);
  const bool attesa =
      domanda->answer == MsgResult::No ||
      ((domanda->answer == MsgResult::Yes || domanda->answer == MsgResult::Ok) && salvate);
  if (chiusa != attesa)
    return std::string("risposta ") + Nome(domanda->answer) +
           (chiusa ? ": finestra chiusa" : ": finestra rimasta aperta") +
           (salvate ? " (gioco salvato)" : " (gioco non salvato)");
  return {};
}

// The reset and F11 ask about moves not saved, and only then, as closing does; Annulla keeps the
// game, No lets it go, Sì lets it go exactly when it got saved (a save that did not happen keeps
// it).
std::string ControllaDomandaPerdita(Gioco& g, const DopoEvento& e) {
  if (!e.prima) return {};
  for (const ShownMessage& m : MessaggiDellEvento(g, e)) {
    if (m.text != kDomandaAzzera && m.text != kDomandaF11) continue;
    if (!e.prima->nonSalvate) return "domanda di salvataggio senza mosse non salvate";
    if (m.title != kTitoloDomandaChiusura || m.buttons != MsgButtons::YesNoCancel)
      return "domanda di salvataggio con titolo o pulsanti diversi";
    const bool tenuto = g.partita.InGioco && g.griglia.Cifra == e.prima->cifre &&
                        g.creazione.NumSchemi == e.prima->numSchemi;
    if (m.answer == MsgResult::Cancel && !tenuto) return "Annulla e il gioco è andato";
    if (m.answer == MsgResult::No && tenuto) return "No e il gioco è rimasto";
    if ((m.answer == MsgResult::Yes || m.answer == MsgResult::Ok) && tenuto && !MosseNonSalvate(g))
      return "Sì, gioco salvato e rimasto";
  }
  return {};
}

// A schema pasted is the clipboard's, as typed givens waiting for "Gioca"; a text that is no
// schema leaves the grid as it was.
std::string ControllaIncolla(Gioco& g, const DopoEvento& e) {
  if (!e.prima || !e.riga || g.f.ListCons.scritture() == e.prima->lavagna) return {};
  if (*e.riga != "clic mIncolla" && *e.riga != "tasto v ctrl") return {};
  const std::vector<std::string> l = g.f.ListCons.items();
  if (l.empty()) return {};
  if (l[0] == "SCHEMA NON INCOLLATO") {
    if (g.griglia.Cifra != e.prima->cifre || g.partita.InGioco != e.prima->inGioco)
      return "incolla rifiutato e la griglia è cambiata";
    return {};
  }
  if (l[0] != "SCHEMA INCOLLATO") return {};
  const SchemaLetto letto = LeggiTestoSchema(g.platform.clipboardText());
  if (!letto.errore.empty()) return "incollato un testo che non è uno schema";
  std::string cifre(kCelle, 0);
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c) && g.griglia.Orig[c] != Origine::Nera) return "incollato con valori non dati";
    cifre[c] = g.griglia.Cifra[c];
  }
  if (LineaSchema(cifre) != letto.schema) return "lo schema incollato non è quello degli appunti";
  if (g.partita.InGioco || !g.partita.DatiIniziati) return "dopo incolla non si attende 'Gioca'";
  return {};
}

// "Guida Completa" opens the guide installed with the program, and says where the help is when
// there is none; it never runs anything.
std::string ControllaGuida(Gioco& g, const DopoEvento& e) {
  auto* p = dynamic_cast<ScriptedPlatform*>(&g.platform);
  if (!e.prima || !p || p->commands().size() == e.prima->comandi) return {};
  bool guida = false;
  for (std::size_t i = e.prima->comandi; i < p->commands().size(); ++i) {
    const std::string& c = p->commands()[i];
    if (c == std::string("guida ") + kPaginaGuida)
      guida = true;
    else if (!c.starts_with("help "))
      return "comando inatteso: " + c;
  }
  bool avviso = false;
  for (const ShownMessage& m : MessaggiDellEvento(g, e))
    avviso = avviso || (m.title == kTitoloAttenzione && m.text == kGuidaConF1);
  if (guida && !p->guideInstalled() && !avviso)
    return "la guida non c'è e nessun messaggio lo dice";
  if (guida && p->guideInstalled() && avviso) return "la guida si apre e il messaggio dice di no";
  return {};
}

// The clock of the status line: it runs from the start of play to the full grid, stands still
// while the window is minimised, never goes back within a game, and the line says what it counts;
// once the game has ended, its totals stay.
std::string ControllaOrologio(Gioco& g, const DopoEvento& e) {
  const StatoOrologio& o = g.orologio;
  const Form1& f = g.f;
  if (!o.Avviato) {
    if (!f.statusLine.empty()) return "riga di stato senza partita";
    if (f.TempGioco.enabled()) return "timer dell'orologio in moto senza partita";
    return {};
  }
  if (g.finestre.Terminato && f.TempGioco.enabled()) return "timer in moto a programma terminato";
  const bool ridotta = f.windowState == WindowState::Minimized;
  if (!o.Finito && o.InPausa != ridotta)
    return ridotta ? "orologio in moto con la finestra ridotta"
                   : "orologio fermo con la finestra aperta";
  if (!o.Finito && g.griglia.Riempite == kCelle) return "griglia piena con l'orologio in moto";
  const bool corre = !o.Finito && !o.InPausa && !g.finestre.Terminato;
  if (corre && !f.TempGioco.enabled()) return "orologio in moto con il suo timer fermo";
  if (!corre && f.TempGioco.enabled()) return "orologio fermo con il suo timer in moto";
  // The line: the time as last read, the errors (those at the end once it came) and the hints.
  const std::string& riga = f.statusLine;
  const int errori = o.Finito ? o.ErroriFinali : g.partita.NumErrori;
  if (riga.starts_with("Partita finita in ") != o.Finito) return "riga di stato: fine partita";
  if ((riga.find("(in pausa)") != std::string::npos) != (o.InPausa && !o.Finito))
    return "riga di stato: pausa";
  if (riga.find(" " + TestoDurata(o.Mostrati) + " ") == std::string::npos)
    return "riga di stato senza il tempo " + TestoDurata(o.Mostrati);
  if (riga.find(" Errori " + std::to_string(errori) + " ") == std::string::npos)
    return "riga di stato senza gli errori " + std::to_string(errori);
  if (!riga.ends_with(" Consigli chiesti " + std::to_string(o.ConsigliChiesti)))
    return "riga di stato senza i consigli chiesti";
  // The same game as before the event: it started at the same reading of the clock, and no new
  // schema came (the clock of the batch tool may stand still while games change).
  const StatoOrologio& p = e.prima ? e.prima->orologio : o;
  if (!p.Avviato || p.Avvio != o.Avvio) return {};
  if (e.prima && e.prima->numSchemi != g.creazione.NumSchemi) return {};
  if (o.Mostrati < p.Mostrati) return "il tempo di gioco torna indietro";
  if (o.ConsigliChiesti < p.ConsigliChiesti) return "consigli chiesti in meno";
  if (p.InPausa && o.InPausa && o.Mostrati != p.Mostrati)
    return "il tempo di gioco corre con la finestra ridotta";
  if (p.Finito && !(o.Finito && o.Mostrati == p.Mostrati && o.ErroriFinali == p.ErroriFinali &&
                    o.ConsigliChiesti == p.ConsigliChiesti))
    return "i totali della partita finita cambiano";
  return {};
}

// The window's size stays within its levels, moves one level at a time (or back to the design
// size), and its two menu items are enabled while there is a size to go to.
std::string ControllaScala(Gioco& g, const DopoEvento& e) {
  const int l = g.scala.Livello;
  if (l < kScalaMinima || l > kScalaMassima) return "livello di scala " + std::to_string(l);
  if (g.f.mIngrandisci.enabled() != (l < kScalaMassima)) return "Ingrandisci abilitato male";
  if (g.f.mRiduci.enabled() != (l > kScalaMinima)) return "Riduci abilitato male";
  if (e.prima && l != 0 && std::abs(l - e.prima->scala) > 1)
    return "scala da " + std::to_string(e.prima->scala) + " a " + std::to_string(l);
  return {};
}

}  // namespace orv
