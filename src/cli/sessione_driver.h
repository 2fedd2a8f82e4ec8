// The session driver itself: a window on a scripted platform, the table of control names and the
// commands of the session language. `EseguiSessione` reads a whole file through it; the random
// session feeds it lines it makes up, so that whatever it plays a session file replays.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/gioco.h"
#include "toolkit/scripted_platform.h"

namespace orv {

// The driver's names for the controls, built once: every single control and menu item by its
// name, and each control array by its name, whose members are looked up when asked for since
// they are loaded and unloaded as the game goes. The controls of the dialogs are named as those of
// the main window are.
class NomiControlli {
 public:
  explicit NomiControlli(Gioco& g);

  // A control of another window, by its full name ("Form0.Timer10").
  void aggiungi(Control& c);

  // "Gioca", "mRicMan", "caN(3)"; nullptr when there is no such control.
  Control* trova(const std::string& nome) const;

  // Every control the table names as things stand: the single ones in the order of their names,
  // then the loaded members of each array, arrays in the order of their names.
  void perOgni(const std::function<void(Control&)>& f) const;

 private:
  struct Array {
    std::function<Control*(int)> membro;  // nullptr for a member not loaded
    std::function<int()> limite;          // one past the highest loaded index
  };
  std::map<std::string, Control*> singoli_;
  std::map<std::string, Array> array_;
};

class Sessione {
 public:
  Sessione(std::ostream& out, std::ostream& err, std::uint64_t seme);
  // The folder the command `corpus` made goes with the session.
  ~Sessione();
  Sessione(const Sessione&) = delete;
  Sessione& operator=(const Sessione&) = delete;

  // Every line of `in`; stops at the first that does not end with kSessioneOk.
  int Esegui(std::istream& in);
  // One line, numbered as the next line of the session; blank lines and comments do nothing.
  int Riga(std::string riga);

  Gioco& gioco() { return g_; }
  ScriptedPlatform& platform() { return platform_; }
  const NomiControlli& nomi() const { return nomi_; }

  // A control reaches events only when its window is shown, and it and every container above it
  // are visible and enabled; a menu item only when it and its parent menus are enabled. While a
  // modal dialog is open, only its own controls reach events.
  bool Raggiungibile(Control& c);
  // The main window is shown and takes keys (not before the opening picture has gone, nor after
  // closing).
  bool FinestraPrincipale() const;
  // A modal dialog stands over the main window: the priorities or the level of a new schema.
  bool DialogoAperto() const { return g_.f3.aperto || g_.fLiv.aperto; }
  // The main window is shown and no modal dialog stands over it.
  bool FinestraLibera() const;
  // The main window takes a key, a text, a schema or its close box: FinestraLibera. Otherwise the
  // event is ignored, with the reason.
  bool AllaFinestraPrincipale();
  // The closing picture has ended the program: nothing takes events until `avvio`.
  bool Terminato() const;
  // How many events the driver has ignored so far (on disabled or hidden controls, stopped
  // timers).
  long ignorati() const { return ignorati_; }
  // The folder of the game files written by `corpus`, empty before it.
  const std::string& cartellaCorpus() const { return cartellaCorpus_; }

 private:
  int Errore(const std::string& m);
  int NonDisponibile();
  void Ignorato(const std::string& perche);
  Control* Trova(const std::string& nome) { return nomi_.trova(nome); }

  int Comando(const std::string& riga);
  int Clic(const std::string& nome);
  int Pulsante(const std::string& nome, bool premuto);
  int Casella(const std::vector<std::string>& w);
  struct Tasto {
    int codice = 0;
    int ascii = -1;  // -1: the key produces no character
  };
  static bool DecodificaTasto(const std::string& t, bool maiuscolo, Tasto& k);
  int Premi(const Tasto& k, int shift);
  // The menu item whose shortcut the key is (F2, F12, Ctrl+P), as the window runs it after its
  // handlers.
  void Scorciatoia(int codice);
  int TastoCmd(const std::vector<std::string>& w);
  int Scegli(const std::string& nome, const std::string& testo);
  int Spunta(const std::string& nome, bool si);
  int TimerCmd(const std::string& nome);
  int Mostra(const std::string& cosa);
  // The commands of the windows around the main one (sessione_finestre.cpp): `chiudi` (the main
  // window's close box), `avvio` (the program started again, from its opening picture) and
  // `mostra finestre`.
  int Chiudi();
  int Avvio();
  // `figura apertura|chiusura bianca`: from now on that picture is all white, of its window's
  // size (the batch tool has no pictures of its own).
  int Figura(const std::vector<std::string>& w);
  void MostraFinestre();
  // The help pages asked for and the command lines run since the last `mostra comandi`.
  void MostraComandi();
  void NominaFinestre();

  ScriptedPlatform platform_;
  Gioco g_;
  NomiControlli nomi_;
  std::ostream& out_;
  std::ostream& err_;
  int numero_ = 0;
  std::string testo_;
  long ignorati_ = 0;
  // File dialogs already shown by `mostra dialoghi`.
  std::size_t dialoghiMostrati_ = 0;
  // The beeps already told by `mostra bip`.
  int bipMostrati_ = 0;
  std::size_t comandiMostrati_ = 0;
  std::size_t stampeMostrate_ = 0;
  std::string cartellaCorpus_;
};

}  // namespace orv
