// The random session: `orvento-cli sessione --casuale N --seme S` plays N events drawn from every
// event the session driver knows, and checks the model after each one. The events are lines of the
// session language played through the driver, so the lines played so far are a session file that
// replays a failure with `orvento-cli sessione --seme S FILE`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/sessione_driver.h"
#include "model/gioco.h"

namespace orv {

// The model as far as an event may change it. The light part is taken before every event; the
// whole model only before an event aimed at a control that cannot take it, where the check of
// the ignored event compares it all. (Copying every part of the model before each event was most
// of the cost of a run; the light part still tells whether an event reached any control, the
// grid or the platform.)
struct Istantanea {
  // Every control the window lists, with its change count. Each setter of a control counts a
  // change, so equal counts mean equal properties, without building the text of each one.
  std::vector<std::pair<const Control*, std::uint64_t>> controlli;
  // The load and unload counts of the control arrays: while they stay, so do the members above.
  std::vector<std::uint64_t> strutture;
  // How many times the blackboard was written, to tell whether the event wrote on it.
  std::uint64_t lavagna = 0;
  std::string titolo;
  MousePointer puntatore = MousePointer::Normal;
  std::uint64_t superficie = 0;
  Cifre cifre;
  std::array<Origine, kCelle> orig{};
  bool inGioco = false;
  // Grows with every new game (typed, created), so that a check can tell one game from the next.
  int numSchemi = 0;
  // What the scripted platform has shown, asked or run.
  std::size_t messaggi = 0;
  std::size_t dialoghi = 0;
  std::size_t comandi = 0;
  std::size_t stampe = 0;
  int beep = 0;
  bool occupato = false;
  // The main window was shown, and its game held moves not saved since it was last saved or
  // opened.
  bool form1Visibile = true;
  bool nonSalvate = false;
  // The candidate correction open, if any: its cell, the cell's candidate text, the digits
  // whose box is ticked and whether the view is still "Tutti"; and the errors counted so far.
  int correzione = kNessunaCella;
  std::string candidatiCorretti;
  std::string spuntati;
  bool correzioneInTutti = false;
  int numErrori = 0;
  // The clock of the game and the window's size.
  StatoOrologio orologio;
  int scala = 0;
  // The steps of "Annulla" and "Ripeti".
  std::size_t annullabili = 0;
  std::size_t ripetibili = 0;

  // The whole model: every per-game part (kPartiDelGioco), and of the parts that outlive a
  // game those an event may change.
  struct Modello {
    CopiaPartiDelGioco parti;
    std::array<std::string, kVociPriorita> priorita;
    StatoCreazione creazione;
    StatoVista vista;
    StatoFile file;
  };
  std::optional<Modello> modello;

  static Istantanea Di(Gioco& g, bool completa);
  // Empty when `dopo` is the same model, as far as both were taken; else the first difference
  // found, in words.
  std::string Differenza(const Istantanea& dopo) const;
};

// What the checks know of the event just played, beside the model as it is now.
struct DopoEvento {
  // The model before the event.
  const Istantanea* prima = nullptr;
  // The event was aimed at a control that could not take it (disabled, hidden, a stopped timer).
  bool irraggiungibile = false;
  // The driver said it ignored the event.
  bool ignorato = false;
  // The event reached a behaviour not built yet.
  bool nonDisponibile = false;
  // The event released a hold-down button right after its press: the cell captions before the
  // press.
  const std::array<std::string, kCelle>* didascaliePrima = nullptr;
  // The event released a hint button right after its press: which one.
  const Control* consiglioRilasciato = nullptr;
  // The event played the hint's move: "Applica" or F2 where they could take it.
  bool applica = false;
  // Then, the candidate texts before it.
  const TestiCandidati* candidatiPrima = nullptr;
  // The line of the event, when the check needs to know it.
  const std::string* riga = nullptr;
  // The event belongs to a trial (a start, a step, a trial mode chosen or left) and must leave
  // the grid as it was; the candidates before it are then in candidatiPrima too.
  bool tentativo = false;
  // The event played the moves a trial proved ("Applica" of the trial panel, or F2 in a trial
  // mode), with candidatiPrima.
  bool appTenta = false;
  // The moves the trial had proved before the event.
  const std::vector<std::string>* mossePrima = nullptr;
  // The event is "Annulla" or "Ripeti" (a click or its key); for one that comes right after an
  // undo, the game as it stood before that undo; and the grid at the start of play.
  bool storia = false;
  const PassoStoria* primaDellAnnulla = nullptr;
  const Griglia* inizioGioco = nullptr;
};

// One property of the model that every event must leave true.
struct Invariante {
  std::string_view nome;
  // Empty when the property holds; else what broke.
  std::string (*controlla)(Gioco& g, const DopoEvento& e);
  // The commands that show, at the end of a replay, what the check reads.
  std::string_view mostra;
};

// The checks of the windows around the main one (casuale_finestre.cpp): the program's states,
// the question on closing, the fallback of "Guida Completa".
std::string ControllaFinestre(Gioco& g, const DopoEvento& e);
std::string ControllaChiusura(Gioco& g, const DopoEvento& e);
std::string ControllaGuida(Gioco& g, const DopoEvento& e);
std::string ControllaDomandaPerdita(Gioco& g, const DopoEvento& e);
std::string ControllaIncolla(Gioco& g, const DopoEvento& e);
// The checks of the clock of the status line and of the window's size (casuale_finestre.cpp).
std::string ControllaOrologio(Gioco& g, const DopoEvento& e);
std::string ControllaScala(Gioco& g, const DopoEvento& e);
// The checks of "Annulla" and "Ripeti" (casuale_storia.cpp).
std::string ControllaStoria(Gioco& g, const DopoEvento& e);
// The lines that undo or do again.
bool EventoDiStoria(const std::string& riga);

// The checks of the guided trials (casuale_tentativi.cpp): the options of a start, the grid
// left alone, the moves proved.
std::string ControllaOpzioniTentativo(Gioco& g, const DopoEvento& e);
std::string ControllaGrigliaNeiTentativi(Gioco& g, const DopoEvento& e);
std::string ControllaMosseProvate(Gioco& g, const DopoEvento& e);
// The events that must leave the grid alone in a trial mode.
bool EventoDiTentativo(const std::string& riga);
// The checks, in the order they run: an issue that adds a behaviour adds its checks here.
std::span<const Invariante> Invarianti();

// The schemas a random session starts from and puts back after a reset.
std::span<const std::string_view> SchemiCasuali();

class SessioneCasuale {
 public:
  explicit SessioneCasuale(std::uint64_t seme);
  // The folder of its own that the run works in (F11 writes its schemas there) goes with it.
  ~SessioneCasuale();
  SessioneCasuale(const SessioneCasuale&) = delete;
  SessioneCasuale& operator=(const SessioneCasuale&) = delete;

  // Plays up to n more events; false at the first broken check, which guasto() then tells.
  bool Gioca(long n);

  // The lines played so far, a session of the driver's language. An event that reached a
  // behaviour not built yet is kept as a comment: it changed nothing (a check makes sure), and a
  // plain session would stop there.
  const std::vector<std::string>& righe() const { return righe_; }
  // The session file that replays the run: a header, the lines played and, after a broken check,
  // what broke and the `mostra` commands that show what the check read.
  std::string FileSessione() const;
  // Writes the session file to `o` as the run goes, each line before it runs: a run that brings
  // the program down leaves a file that ends with the event that did. `o` must be seekable.
  void Registra(std::ostream& o);

  const std::string& guasto() const { return guasto_; }
  long eventi() const { return eventi_; }
  long ignorati() const { return ignorati_; }
  long nonDisponibili() const { return nonDisponibili_; }
  long schemi() const { return schemi_; }
  // Candidate corrections ended by ESC that changed the candidates, and those refused.
  long correzioniAccettate() const { return correzioniAccettate_; }
  long correzioniRifiutate() const { return correzioniRifiutate_; }
  Sessione& sessione() { return sessione_; }

 private:
  struct Evento {
    std::string riga;
    // The control the event is aimed at, if any, and whether it is a timer (a stopped timer
    // takes no tick: timers sit on no container and are never shown).
    Control* bersaglio = nullptr;
    bool timer = false;
  };

  bool Esegui(const Evento& e);
  bool Guasto(std::string guasto, std::string_view mostra);
  std::string Intestazione() const;
  std::string Coda() const;
  Evento Estrai();
  bool FinestraAzzerata();
  int Caso(int n);
  template <class T>
  const T& Uno(std::span<const T> v) {
    return v[Caso(static_cast<int>(v.size()))];
  }
  // The controls of the driver's table that `scelta` takes, in the table's order.
  std::vector<Control*> Controlli(const std::function<bool(Control&)>& scelta);
  std::vector<Control*> Controlli(Kind tipo);
  Control* Bersaglio();
  // The events of the windows around the main one (casuale_finestre.cpp): the close box, the
  // program started again once it has ended, the picture windows' timers while they wait; an
  // empty line when none is drawn this time.
  Evento SuFinestre();
  // The events of the guided trials (casuale_tentativi.cpp): a trial mode chosen, a start cell
  // pressed, a start candidate picked, "Continua" and "Applica" of the trial panel; an empty
  // line when none is drawn this time.
  Evento SuTentativi();
  // "Annulla" and "Ripeti", by their menu items and their keys, now and then several in a row
  // (casuale_storia.cpp); an empty line when none is drawn this time.
  Evento SuStoria();
  // Keys, typing and a schema go to the main window, and only while it is shown.
  static bool PerFinestraPrincipale(const std::string& riga);
  Evento SuControllo(const std::string& comando);
  // The hold-down button the event presses, nullptr for any other event.
  Control* TenutoPremuto(const Evento& e);

  std::uint64_t seme_;
  std::string cartella_;
  std::mt19937_64 caso_;
  std::ostream nulla_{nullptr};
  std::ostringstream diagnosi_;
  Sessione sessione_;
  std::vector<std::string> righe_;
  std::ostream* registro_ = nullptr;
  std::string ultima_;
  std::string guasto_;
  std::string_view mostra_;
  // A hold-down button pressed by the last event, and the cell captions before the press: the
  // next event is its release.
  struct Premuto {
    Control* pulsante = nullptr;
    std::array<std::string, kCelle> didascalie;
    // A hint button: its release has checks of its own, not the captions of before.
    bool consiglio = false;
  };
  std::optional<Premuto> premuto_;
  // The game before the last undo, while the next event may do it again; the grid at the start
  // of play of the game on the grid; undos still to draw in a row.
  std::optional<PassoStoria> primaDellAnnulla_;
  std::optional<Griglia> inizioGioco_;
  int annullaInFila_ = 0;
  long eventi_ = 0;
  long ignorati_ = 0;
  long nonDisponibili_ = 0;
  long schemi_ = 0;
  long correzioniAccettate_ = 0;
  long correzioniRifiutate_ = 0;
};

// `orvento-cli sessione --casuale N --seme S [--salva FILE]`: a summary (a comment line) on `out`
// and status 0 when every check held; else what broke on `err`, the replaying session file on
// `out`, status 1. `registro`, when given, receives the session file as the run goes.
int ComandoCasuale(long eventi, std::uint64_t seme, std::ostream& out, std::ostream& err,
                   std::ostream* registro = nullptr);

}  // namespace orv
