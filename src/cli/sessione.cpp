/*
 * Runs a scripted session. Each input line is a command that drives the game's controls, keys and
 * timers, sets the scripted platform's answers, files, clock and clipboard, or prints part of the
 * state. Sessione owns the platform, the game built on it and NomiControlli, which maps script
 * names to controls. A command resolves a name, checks with Raggiungibile that a user could reach
 * the control, and then calls the same handlers the toolkit would. Lines run in order until one
 * returns a status other than kSessioneOk; an unreachable control is only reported as ignored.
 */
#include "cli/sessione.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "cli/corpus.h"
#include "cli/sessione_driver.h"
#include "cli/sessione_finestre.h"
#include "model/gioco.h"
#include "toolkit/scripted_platform.h"
#include "ui/comodita.h"
#include "ui/finestra.h"

namespace orv {

// Prints only the low 24 bits, as six upper-case hex digits. For example, 0x01FF8000 gives
// "#FF8000".
std::string TestoColore(std::uint32_t c) {
  char b[8];
  std::snprintf(b, sizeof b, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return b;
}

namespace {

// Uses two decimals, then strips trailing zeros and a bare point. For example, 12.50 gives "12.5",
// 3.00 gives "3" and 0.004 gives "0".
std::string Numero(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

const char* SiNo(bool b) {
  return b ? "si" : "no";
}

std::string Virgolette(const std::string& s) {
  return "\"" + s + "\"";
}

const char* NomeOrigine(Origine o) {
  switch (o) {
    case Origine::Nera:
      return "nera";
    case Origine::Blu:
      return "blu";
    case Origine::Provvisoria:
      return "provvisoria";
    case Origine::Nessuna:
      break;
  }
  return "-";
}

std::string Carattere(const Font& f) {
  std::string s = Virgolette(f.name) + " " + Numero(f.size);
  if (f.bold) s += " grassetto";
  if (f.italic) s += " corsivo";
  return s;
}

// Splits a line into words; the rest of the line after `n` words is kept whole as the last one.
std::vector<std::string> Parole(const std::string& riga, std::size_t n) {
  std::vector<std::string> v;
  std::size_t i = 0;
  while (i < riga.size()) {
    while (i < riga.size() && std::isspace(static_cast<unsigned char>(riga[i]))) ++i;
    if (i >= riga.size()) break;
    // With n of 0 this test never holds, since size+1 is at least 1, so every word is split. With
    // n of 2, the second word is the rest of the line, trimmed of trailing blanks, tabs and CRs.
    // For example, "scrivi  a b " gives "scrivi" and "a b".
    if (v.size() + 1 == n) {
      std::size_t e = riga.find_last_not_of(" \t\r");
      v.push_back(riga.substr(i, e + 1 - i));
      break;
    }
    std::size_t j = i;
    while (j < riga.size() && !std::isspace(static_cast<unsigned char>(riga[j]))) ++j;
    v.push_back(riga.substr(i, j - i));
    i = j;
  }
  return v;
}

}  // namespace

// Fills k with the toolkit code and the character the key types, or -1 for keys that type none.
// Names in the table come first, then "Tn" followed by a digit, then single characters. Anything
// else fails.
bool Sessione::DecodificaTasto(const std::string& t, bool maiuscolo, Tasto& k) {
  struct Nome {
    const char* nome;
    int codice;
    int ascii;
  };
  static const Nome nomi[] = {
      {"ESC", tasti::Esc, 27},       {"Canc", tasti::Canc, -1}, {"Invio", tasti::Invio, 13},
      {"Su", tasti::Su, -1},         {"Giu", tasti::Giu, -1},   {"Sinistra", tasti::Sinistra, -1},
      {"Destra", tasti::Destra, -1}, {"F1", tasti::F1, -1},     {"F2", tasti::F2, -1},
      {"F11", tasti::F11, -1},       {"F12", tasti::F12, -1},   {"spazio", tasti::Spazio, ' '},
      {"Maiusc", kTastoMaiusc, -1},  {"Ctrl", kTastoCtrl, -1},  {"Alt", kTastoAlt, -1},
  };
  for (const Nome& n : nomi)
    if (t == n.nome) {
      k = {n.codice, n.ascii};
      return true;
    }
  // For example, "Tn7" gives code tasti::Tn0+7 and the character '7'.
  if (t.size() == 3 && t.compare(0, 2, "Tn") == 0 &&
      std::isdigit(static_cast<unsigned char>(t[2]))) {
    k = {tasti::Tn0 + (t[2] - '0'), t[2]};
    return true;
  }
  if (t.size() != 1) return false;
  // "+" and "-" are the keys the toolkit names by their own codes (the keypad's are apart).
  if (t == "+" || t == "-") {
    k = {t == "+" ? kTastoPiu : kTastoMeno, t[0]};
    return true;
  }
  // A letter's code is always its upper-case form, while its character follows maiuscolo. For
  // example, "a" gives code 'A' with character 'A' when maiuscolo is set, and 'a' when it is not.
  // Other printable characters use their own value for both.
  unsigned char ch = static_cast<unsigned char>(t[0]);
  if (std::isdigit(ch)) {
    k = {ch, ch};
  } else if (std::isalpha(ch)) {
    k = {std::toupper(ch), maiuscolo ? std::toupper(ch) : std::tolower(ch)};
  } else if (std::isprint(ch)) {
    k = {ch, ch};
  } else {
    return false;
  }
  return true;
}

// Main-form controls that are not array members (index < 0), and every control of Form3 and the
// level form, are keyed by name. emplace keeps the first control under a name, so main-form names
// win. Each main-form array gets an accessor that returns null for an index out of range or not
// loaded, and a limit read at call time, so members loaded later are still found.
NomiControlli::NomiControlli(Gioco& g) {
  Form1& f = g.f;
  for (Control* c : f.controlli())
    if (c->index() < 0) singoli_.emplace(c->name(), c);
  for (Control* c : g.f3.controlli()) singoli_.emplace(c->name(), c);
  for (Control* c : g.fLiv.controlli()) singoli_.emplace(c->name(), c);
  f.perOgniArray([this](auto& a) {
    array_.emplace(a.name(), Array{[&a](int i) -> Control* {
                                     return i >= 0 && i < a.upperBound() && a.loaded(i) ? &a[i]
                                                                                        : nullptr;
                                   },
                                   [&a] { return a.upperBound(); }});
  });
}

// "NAME(I)" needs at least one character between the parentheses and ')' as the last character,
// and every character inside must be a digit. The loop gives up once the value passes 1000, so it
// cannot overflow. For example, "cv1(3)" asks the array for member 3, while "cv1()" and "cv1(x)"
// give null.
Control* NomiControlli::trova(const std::string& nome) const {
  const std::size_t p = nome.find('(');
  if (p == std::string::npos) {
    auto it = singoli_.find(nome);
    return it == singoli_.end() ? nullptr : it->second;
  }
  auto it = array_.find(nome.substr(0, p));
  if (it == array_.end() || nome.size() < p + 3 || nome.back() != ')') return nullptr;
  int i = 0;
  for (std::size_t k = p + 1; k + 1 < nome.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(nome[k])) || i > 1000) return nullptr;
    i = i * 10 + (nome[k] - '0');
  }
  return it->second.membro(i);
}

// Visits single controls in name order, then every loaded member of each array.
void NomiControlli::perOgni(const std::function<void(Control&)>& f) const {
  for (const auto& [nome, c] : singoli_) f(*c);
  for (const auto& [nome, a] : array_)
    for (int i = 0, n = a.limite(); i < n; ++i)
      if (Control* c = a.membro(i)) f(*c);
}

// The game is built on platform_, and nomi_ reads the game's forms, so platform_ must come before
// g_, and g_ before nomi_. Events are wired and the form loaded before windows are named.
Sessione::Sessione(std::ostream& out, std::ostream& err, std::uint64_t seme)
    : platform_(seme), g_(platform_), nomi_(g_), out_(out), err_(err) {
  CollegaEventi(g_);
  Form_Load(g_);
  NominaFinestre();
}

// Removes the folder that `corpus` wrote, with any error ignored through ec.
Sessione::~Sessione() {
  std::error_code ec;
  if (!cartellaCorpus_.empty()) std::filesystem::remove_all(cartellaCorpus_, ec);
}

// Returns the first status other than kSessioneOk. Ignored lines count as ok, so the session goes
// on past them.
int Sessione::Esegui(std::istream& in) {
  std::string riga;
  while (std::getline(in, riga)) {
    int esito = Riga(std::move(riga));
    if (esito != kSessioneOk) return esito;
  }
  return kSessioneOk;
}

// Every line is counted, including blank and comment lines, so messages name the script's own line
// numbers. A CR left by CRLF line ends is dropped, and '#' as the first nonblank character marks a
// comment.
int Sessione::Riga(std::string riga) {
  ++numero_;
  if (!riga.empty() && riga.back() == '\r') riga.pop_back();
  std::size_t p = riga.find_first_not_of(" \t");
  if (p == std::string::npos || riga[p] == '#') return kSessioneOk;
  testo_ = riga.substr(p);
  return Comando(testo_);
}

int Sessione::Errore(const std::string& m) {
  err_ << "orvento-cli: riga " << numero_ << ": '" << testo_ << "': " << m << "\n";
  return kSessioneErrore;
}

int Sessione::NonDisponibile() {
  err_ << "orvento-cli: riga " << numero_ << ": '" << testo_ << "': non ancora disponibile\n";
  return kSessioneNonDisponibile;
}

void Sessione::Ignorato(const std::string& perche) {
  ++ignorati_;
  err_ << "orvento-cli: riga " << numero_ << ": '" << testo_ << "': ignorato (" << perche << ")\n";
}

// Reachable means the control's window is active. While a dialog is open, the control must also be
// one of that dialog's controls, with Form3 checked before the level form. Cliccabile then decides
// on the main form.
bool Sessione::Raggiungibile(Control& c) {
  if (!FinestraAttiva(g_, c)) return false;
  if (DialogoAperto()) {
    const std::vector<Control*> dialogo = g_.f3.aperto ? g_.f3.controlli() : g_.fLiv.controlli();
    if (std::find(dialogo.begin(), dialogo.end(), &c) == dialogo.end()) return false;
  }
  return Cliccabile(g_.f, c);
}

int Sessione::Comando(const std::string& riga) {
  // w is never empty, because Riga passes only lines with a nonblank character.
  std::vector<std::string> w = Parole(riga, 0);
  const std::string& cmd = w[0];
  if (cmd == "clic") return w.size() == 2 ? Clic(w[1]) : Errore("uso: clic NOME");
  if (cmd == "premi" || cmd == "rilascia") {
    if (w.size() != 2) return Errore("uso: " + cmd + " NOME");
    return Pulsante(w[1], cmd == "premi");
  }
  if (cmd == "casella") return Casella(w);
  if (cmd == "tasto") return TastoCmd(w);
  if (cmd == "scrivi") {
    std::vector<std::string> v = Parole(riga, 2);
    if (v.size() != 2) return Errore("uso: scrivi TESTO");
    if (!AllaFinestraPrincipale()) return kSessioneOk;
    // Types each character as a key press: '.' stands for the space key, and an upper-case letter
    // is sent with Shift. It stops at the first character that is not a key, after the earlier
    // characters have been typed.
    for (char ch : v[1]) {
      Tasto k;
      std::string t = ch == '.' ? std::string("spazio") : std::string(1, ch);
      bool maiusc = std::isupper(static_cast<unsigned char>(ch)) != 0;
      if (!DecodificaTasto(t, maiusc, k)) return Errore("carattere non valido");
      int e = Premi(k, maiusc ? kShift : 0);
      if (e != kSessioneOk) return e;
    }
    return kSessioneOk;
  }
  if (cmd == "scegli") {
    std::vector<std::string> v = Parole(riga, 3);
    if (v.size() != 3) return Errore("uso: scegli NOME TESTO");
    return Scegli(v[1], v[2]);
  }
  if (cmd == "spunta") {
    if (w.size() != 3 || (w[2] != "0" && w[2] != "1")) return Errore("uso: spunta NOME 0|1");
    return Spunta(w[1], w[2] == "1");
  }
  if (cmd == "risposta") {
    if (w.size() != 2) return Errore("uso: risposta OK|Annulla|Si|No");
    if (w[1] == "OK")
      platform_.queueAnswer(MsgResult::Ok);
    else if (w[1] == "Annulla")
      platform_.queueAnswer(MsgResult::Cancel);
    else if (w[1] == "Si")
      platform_.queueAnswer(MsgResult::Yes);
    else if (w[1] == "No")
      platform_.queueAnswer(MsgResult::No);
    else
      return Errore("risposta sconosciuta");
    return kSessioneOk;
  }
  if (cmd == "file") {
    std::vector<std::string> v = Parole(riga, 2);
    if (v.size() != 2) return Errore("uso: file PERCORSO|-");
    if (v[1] == "-") {
      platform_.queueFile(std::nullopt);
    } else {
      std::filesystem::path p(v[1]);
      // A relative path is taken from the platform's current folder, so after `corpus`, "nove.sud"
      // names the corpus file. "-" queues nullopt instead of a path.
      if (p.is_relative()) p = std::filesystem::path(platform_.currentFolder()) / p;
      platform_.queueFile(p.lexically_normal().string());
    }
    return kSessioneOk;
  }
  if (cmd == "corpus") {
    // The game files of the random sessions in a new folder of their own, which becomes the
    // current one; it goes when the session ends.
    if (w.size() != 1) return Errore("uso: corpus");
    if (!cartellaCorpus_.empty()) return Errore("corpus già scritto");
    // The line number seeds the folder name, and CartellaTemporanea mixes in the clock.
    cartellaCorpus_ = CartellaTemporanea(numero_);
    if (cartellaCorpus_.empty() || !ScriviCorpus(cartellaCorpus_) ||
        !platform_.setCurrentFolder(cartellaCorpus_))
      return Errore("impossibile scrivere i file del corpus");
    return kSessioneOk;
  }
  if (cmd == "schema") {
    // Stands for "Dati Iniziali" followed by the givens typed one by one.
    if (w.size() != 2) return Errore("uso: schema RIGA (81 caratteri, '.' o '0' per vuota)");
    if (!AllaFinestraPrincipale()) return kSessioneOk;
    if (!ScriviSchema(g_, w[1])) return Errore("schema non valido: 81 caratteri 1-9, '.' o '0'");
    return kSessioneOk;
  }
  if (cmd == "chiudi") return w.size() == 1 ? Chiudi() : Errore("uso: chiudi");
  if (cmd == "avvio") return w.size() == 1 ? Avvio() : Errore("uso: avvio");
  if (cmd == "figura") return Figura(w);
  if (cmd == "appunti") {
    // The clipboard's text: the rest of the line, "\n" standing for a line break.
    std::string testo = riga.size() > 8 ? riga.substr(8) : std::string();
    // The search resumes at the inserted line break, which cannot start another "\n". For example,
    // a, backslash, n, b becomes "a", a line break, then "b".
    for (std::size_t p = 0; (p = testo.find("\\n", p)) != std::string::npos;)
      testo.replace(p, 2, "\n");
    platform_.setClipboardText(testo);
    return kSessioneOk;
  }
  if (cmd == "guida") {
    // Whether the complete guide is installed, for "Guida Completa" from now on.
    if (w.size() != 2 || (w[1] != "installata" && w[1] != "mancante"))
      return Errore("uso: guida installata|mancante");
    platform_.setGuideInstalled(w[1] == "installata");
    return kSessioneOk;
  }
  if (cmd == "timer") return w.size() == 2 ? TimerCmd(w[1]) : Errore("uso: timer NOME");
  if (cmd == "mostra") return w.size() == 2 ? Mostra(w[1]) : Errore("uso: mostra COSA");
  if (cmd == "finestra") {
    // The main window minimised, shown again or maximised by the desktop.
    if (w.size() != 2) return Errore("uso: finestra ridotta|normale|massimizzata");
    WindowState stato = WindowState::Normal;
    if (w[1] == "ridotta")
      stato = WindowState::Minimized;
    else if (w[1] == "massimizzata")
      stato = WindowState::Maximized;
    else if (w[1] != "normale")
      return Errore("uso: finestra ridotta|normale|massimizzata");
    if (!AllaFinestraPrincipale()) return kSessioneOk;
    // Asking for the state the window already has does nothing, and no resize handler runs.
    if (g_.f.windowState == stato) return kSessioneOk;
    g_.f.windowState = stato;
    if (g_.f.onResize) g_.f.onResize();
    return kSessioneOk;
  }
  if (cmd == "attendi") {
    // Time goes by: the clock of the platform moves on.
    double secondi = -1;
    if (w.size() == 2) {
      try {
        std::size_t n = 0;
        // The whole word must be a number, so "2s" is refused. NaN fails the range test below, and
        // so does infinity.
        secondi = std::stod(w[1], &n);
        if (n != w[1].size()) secondi = -1;
      } catch (...) {
        secondi = -1;
      }
    }
    // Up to an hour at a time: a clock that counts from midnight cannot tell a whole day.
    if (!(secondi >= 0 && secondi <= 3600)) return Errore("uso: attendi SECONDI (0..3600)");
    platform_.advanceClock(secondi);
    return kSessioneOk;
  }
  return Errore("comando sconosciuto");
}

int Sessione::Clic(const std::string& nome) {
  // A line of a list box: "Prio(13)" selects line 13 of the list, as a click on it does.
  if (const std::size_t p = nome.find('('); p != std::string::npos && nome.back() == ')') {
    Control* lista = Trova(nome.substr(0, p));
    if (lista && lista->kind() == Kind::ListBox) {
      auto* l = static_cast<ListBox*>(lista);
      const std::string numero = nome.substr(p + 1, nome.size() - p - 2);
      if (numero.empty() || numero.size() > 4 ||
          numero.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(numero) >= l->count())
        return Errore("riga della lista inesistente");
      if (!Raggiungibile(*l)) {
        Ignorato("controllo disabilitato o nascosto");
        return kSessioneOk;
      }
      if (!l->onClick) return NonDisponibile();
      l->setListIndex(std::stoi(numero));
      l->onClick();
      return kSessioneOk;
    }
  }
  Control* c = Trova(nome);
  if (!c) return Errore("controllo sconosciuto");
  if (!Raggiungibile(*c)) {
    Ignorato("controllo disabilitato o nascosto");
    return kSessioneOk;
  }
  // Only the value is set. The handler is not called here; it only has to exist.
  if (c->kind() == Kind::OptionButton) {
    auto* o = static_cast<OptionButton*>(c);
    if (!o->onClick) return NonDisponibile();
    o->setValue(true);
    return kSessioneOk;
  }
  if (c->kind() == Kind::CheckBox) {
    auto* k = static_cast<CheckBox*>(c);
    if (!k->onClick) return NonDisponibile();
    // The box is flipped before its handler runs, as with a real click.
    k->setChecked(!k->checked());
    k->onClick();
    return kSessioneOk;
  }
  if (c->kind() == Kind::ComboBox) {
    // A click opens the list; choosing from it is `scegli`.
    auto* cb = static_cast<ComboBox*>(c);
    if (!cb->onClick && !cb->onChange) return NonDisponibile();
    return kSessioneOk;
  }
  if (c->kind() == Kind::MenuItem) {
    // Opening a menu that holds items does nothing by itself.
    auto* m = static_cast<MenuItem*>(c);
    bool haFigli = false;
    // An item that is the parent of another item is a menu that holds items.
    for (const MenuItem* x : g_.f.menu) haFigli = haFigli || x->parent() == m->name();
    if (haFigli) return kSessioneOk;
    if (!m->onClick) return NonDisponibile();
    m->onClick();
    return kSessioneOk;
  }
  if (!c->onClick && !c->onMouseDown && !c->onMouseUp) return NonDisponibile();
  // Press, release and click are sent at the centre in that order, each only if set.
  const double x = c->width() / 2.0, y = c->height() / 2.0;
  if (c->onMouseDown) c->onMouseDown(MouseButton::Left, 0, x, y);
  if (c->onMouseUp) c->onMouseUp(MouseButton::Left, 0, x, y);
  if (c->onClick) c->onClick();
  return kSessioneOk;
}

int Sessione::Pulsante(const std::string& nome, bool premuto) {
  Control* c = Trova(nome);
  if (!c) return Errore("controllo sconosciuto");
  if (!Raggiungibile(*c)) {
    Ignorato("controllo disabilitato o nascosto");
    return kSessioneOk;
  }
  // h refers to the handler member itself, so an unset handler is detected before the call.
  MouseHandler& h = premuto ? c->onMouseDown : c->onMouseUp;
  if (!h) return NonDisponibile();
  h(MouseButton::Left, 0, c->width() / 2.0, c->height() / 2.0);
  return kSessioneOk;
}

int Sessione::Casella(const std::vector<std::string>& w) {
  if (w.size() < 3)
    return Errore("uso: casella I premi|clic|doppio|punta [destro] [maiusc] [premuto]");
  int i = -1;
  try {
    std::size_t n = 0;
    i = std::stoi(w[1], &n);
    if (n != w[1].size()) i = -1;
  } catch (...) {
    i = -1;
  }
  // The whole word must parse as an index from 0 to 80.
  if (!CellaValida(i)) return Errore("casella fuori dallo schema (0..80)");
  MouseButton b = MouseButton::Left;
  int shift = 0;
  // A pointer move passes the buttons held: none, unless the move says which.
  bool destro = false, premuto = false;
  for (std::size_t k = 3; k < w.size(); ++k) {
    if (w[k] == "destro")
      destro = true;
    else if (w[k] == "premuto")
      premuto = true;
    else if (w[k] == "maiusc")
      shift |= kShift;
    else
      return Errore("opzione sconosciuta");
  }
  if (destro) b = MouseButton::Right;
  Label& l = g_.f.caN[i];
  const std::string& a = w[2];
  if (a != "premi" && a != "clic" && a != "doppio" && a != "punta")
    return Errore("azione sconosciuta");
  if (!Raggiungibile(l)) {
    Ignorato("casella nascosta o disabilitata");
    return kSessioneOk;
  }
  const double x = l.width() / 2.0, y = l.height() / 2.0;
  if (a == "punta") {
    if (!l.onMouseMove) return NonDisponibile();
    // Passes the held buttons as a bit mask, 0 when none are held. For example, "punta destro
    // premuto" passes Right|Left, with Shift set by "maiusc".
    const int tenuti = (destro ? static_cast<int>(MouseButton::Right) : 0) |
                       (premuto ? static_cast<int>(MouseButton::Left) : 0);
    l.onMouseMove(static_cast<MouseButton>(tenuti), shift, x, y);
    return kSessioneOk;
  }
  if (a == "premi") {
    if (!l.onMouseDown) return NonDisponibile();
    l.onMouseDown(b, shift, x, y);
    return kSessioneOk;
  }
  bool doppio = a == "doppio";
  if (!l.onMouseDown && !l.onMouseUp && !l.onClick && !(doppio && l.onDblClick))
    return NonDisponibile();
  if (l.onMouseDown) l.onMouseDown(b, shift, x, y);
  if (l.onMouseUp) l.onMouseUp(b, shift, x, y);
  if (l.onClick) l.onClick();
  // A double click adds the double-click event and a second release after the single click. The
  // handlers therefore see press, release, click, double click, release.
  if (doppio) {
    if (l.onDblClick) l.onDblClick();
    if (l.onMouseUp) l.onMouseUp(b, shift, x, y);
  }
  return kSessioneOk;
}

int Sessione::Premi(const Tasto& k, int shift) {
  Form1& f = g_.f;
  // A modal dialog has the keys while it is open: ESC closes it as its "OK" does, the others
  // do nothing.
  if (FinestraPrincipale() && g_.f3.aperto && k.codice == tasti::Esc && g_.f3.faiEsci.onClick) {
    g_.f3.faiEsci.onClick();
    return kSessioneOk;
  }
  // The level dialog takes ESC as its "Annulla".
  if (FinestraPrincipale() && g_.fLiv.aperto && k.codice == tasti::Esc &&
      g_.fLiv.livAnnulla.onClick) {
    g_.fLiv.livAnnulla.onClick();
    return kSessioneOk;
  }
  if (!AllaFinestraPrincipale()) return kSessioneOk;
  // A key with no character (ascii −1) skips KeyPress. For example, F2 sends only key down and key
  // up, and then Scorciatoia runs its menu item.
  bool premuto = k.ascii >= 0 && f.onKeyPress;
  if (!f.onKeyDown && !f.onKeyUp && !premuto) return NonDisponibile();
  if (f.onKeyDown) f.onKeyDown(k.codice, shift);
  if (k.ascii >= 0 && f.onKeyPress) f.onKeyPress(k.ascii);
  if (f.onKeyUp) f.onKeyUp(k.codice, shift);
  Scorciatoia(k.codice);
  return kSessioneOk;
}

// Fires only the F2 and F12 shortcuts. Each menu item with that shortcut runs if it is reachable
// and has a handler.
void Sessione::Scorciatoia(int codice) {
  const char* tasto = codice == tasti::F2 ? "F2" : codice == tasti::F12 ? "F12" : nullptr;
  if (!tasto) return;
  for (MenuItem* m : g_.f.menu)
    if (m->shortcut() == tasto && m->onClick && Raggiungibile(*m)) m->onClick();
}

int Sessione::TastoCmd(const std::vector<std::string>& w) {
  if (w.size() < 2 || w.size() > 3) return Errore("uso: tasto T [maiusc|ctrl|alt]");
  int shift = 0;
  if (w.size() == 3) {
    if (w[2] == "maiusc")
      shift = kShift;
    else if (w[2] == "ctrl")
      shift = kCtrl;
    else if (w[2] == "alt")
      shift = kAlt;
    else
      return Errore("modificatore sconosciuto");
  }
  Tasto k;
  // A letter types its upper-case character only with maiusc; ctrl and alt keep it lower case.
  if (!DecodificaTasto(w[1], shift == kShift, k)) return Errore("tasto sconosciuto");
  return Premi(k, shift);
}

int Sessione::Scegli(const std::string& nome, const std::string& testo) {
  Control* c = Trova(nome);
  if (!c) return Errore("controllo sconosciuto");
  if (c->kind() != Kind::ComboBox) return Errore("non è una casella combinata");
  auto* cb = static_cast<ComboBox*>(c);
  bool c_e = false;
  // An item matches exactly or once trimmed. This check runs before reachability, so an unknown
  // item is an error even on a disabled box.
  for (const std::string& s : cb->items()) c_e = c_e || s == testo || Trim(s) == testo;
  if (!c_e) return Errore("voce sconosciuta");
  if (!Raggiungibile(*c)) {
    Ignorato("controllo disabilitato o nascosto");
    return kSessioneOk;
  }
  if (!cb->onChange && !cb->onClick) return NonDisponibile();
  // Every matching item is set in turn, so the text ends with the last match.
  for (const std::string& s : cb->items())
    if (s == testo || Trim(s) == testo) cb->setText(s);
  // The click handler runs before the change handler.
  if (cb->onClick) cb->onClick();
  if (cb->onChange) cb->onChange();
  return kSessioneOk;
}

int Sessione::Spunta(const std::string& nome, bool si) {
  Control* c = Trova(nome);
  if (!c) return Errore("controllo sconosciuto");
  if (c->kind() != Kind::CheckBox) return Errore("non è una casella di spunta");
  if (!Raggiungibile(*c)) {
    Ignorato("controllo disabilitato o nascosto");
    return kSessioneOk;
  }
  auto* k = static_cast<CheckBox*>(c);
  if (!k->onClick) return NonDisponibile();
  // Asking for the state the box already has runs no handler.
  if (k->checked() != si) {
    k->setChecked(si);
    k->onClick();
  }
  return kSessioneOk;
}

int Sessione::TimerCmd(const std::string& nome) {
  Control* c = Trova(nome);
  if (!c) return Errore("controllo sconosciuto");
  if (c->kind() != Kind::Timer) return Errore("non è un timer");
  auto* t = static_cast<Timer*>(c);
  // A disabled timer, or a game for which Terminato holds, does not tick. The line is ignored
  // rather than treated as an error.
  if (!t->enabled() || Terminato()) {
    Ignorato("timer fermo");
    return kSessioneOk;
  }
  if (!t->onTimer) return NonDisponibile();
  t->onTimer();
  return kSessioneOk;
}

int Sessione::Mostra(const std::string& cosa) {
  if (cosa == "lavagna") {
    for (const std::string& s : g_.f.ListCons.items()) out_ << "| " << s << "\n";
    return kSessioneOk;
  }
  if (cosa == "messaggi") {
    // CR is dropped and LF is written as "\n", so each message stays on one output line.
    for (const ShownMessage& m : platform_.takeMessages()) {
      std::string t;
      for (char ch : m.text) {
        if (ch == '\r') continue;
        if (ch == '\n')
          t += "\\n";
        else
          t += ch;
      }
      out_ << "[" << m.title << "] " << t << "\n";
    }
    return kSessioneOk;
  }
  if (cosa == "appunti") {
    std::string t = platform_.clipboardText();
    for (std::size_t p = 0; (p = t.find('\n', p)) != std::string::npos;) t.replace(p, 1, "\\n");
    out_ << "appunti " << Virgolette(t) << "\n";
    return kSessioneOk;
  }
  if (cosa == "dialoghi") {
    // The file dialogs shown since the last `mostra dialoghi`; the folder they start in is the
    // machine's, so only its last component is shown.
    const std::vector<FileDialog>& v = platform_.fileDialogDetails();
    // dialoghiMostrati_ counts the dialogs already printed, so each one is printed only once.
    for (; dialoghiMostrati_ < v.size(); ++dialoghiMostrati_) {
      const FileDialog& d = v[dialoghiMostrati_];
      out_ << "[" << d.title << "] filtro=" << Virgolette(d.filter)
           << " cartella=" << Virgolette(std::filesystem::path(d.initialFolder).filename().string())
           << " nome=" << Virgolette(d.fileName) << "\n";
    }
    return kSessioneOk;
  }
  if (cosa == "stampe") {
    // The print dialogs shown since the last `mostra stampe`, and what came of each.
    const auto& v = platform_.prints();
    for (; stampeMostrate_ < v.size(); ++stampeMostrate_) {
      const ScriptedPlatform::ShownPrint& d = v[stampeMostrate_];
      out_ << "[Stampa] documento=" << Virgolette(d.title) << " "
           << (d.result == PrintResult::Printed     ? "stampato"
               : d.result == PrintResult::Cancelled ? "annullato"
                                                    : "fallito")
           << "\n";
    }
    return kSessioneOk;
  }
  if (cosa == "caselle") {
    for (int i = 0; i < kCelle; ++i) out_ << DescriviCasella(g_, i) << "\n";
    return kSessioneOk;
  }
  if (cosa == "finestra") {
    out_ << "finestra " << Virgolette(g_.f.caption) << "\n";
    return kSessioneOk;
  }
  if (cosa == "Form3") {
    out_ << "Form3 " << Virgolette(g_.f3.caption) << " aperta=" << SiNo(g_.f3.aperto) << "\n";
    // The list's selected line is marked with "> ".
    for (int i = 0; i < g_.f3.Prio.count(); ++i)
      out_ << (i == g_.f3.Prio.listIndex() ? "> " : "  ") << Virgolette(g_.f3.Prio.item(i)) << "\n";
    return kSessioneOk;
  }
  if (cosa == "stato") {
    // The window's status bar, and the size the window shows everything at.
    out_ << "stato " << Virgolette(g_.f.statusLine) << "\n";
    out_ << "scala " << g_.scala.Livello << " (" << Numero(FattoreScala(g_.scala.Livello) * 100)
         << "%)\n";
    return kSessioneOk;
  }
  if (cosa == "FormLivello") {
    FormLivello& d = g_.fLiv;
    out_ << "FormLivello " << Virgolette(d.caption) << " aperta=" << SiNo(d.aperto) << "\n";
    for (OptionButton* o : d.opzioni())
      out_ << (o->value() ? "> " : "  ") << Virgolette(o->caption()) << "\n";
    return kSessioneOk;
  }
  if (cosa == "finestre") {
    MostraFinestre();
    return kSessioneOk;
  }
  if (cosa == "comandi") {
    MostraComandi();
    return kSessioneOk;
  }
  if (cosa == "tentativi") {
    // The trial under way: its phase, start, step, the relations and the moves it proved.
    const StatoTentativi& t = g_.tentativi;
    out_ << "tentativo fase=" << t.FaseTentativo << " casella=" << NomeCasella(t.CasellaTentativo)
         << " candidato=" << Virgolette(t.CandidatoPartenza) << " passo=" << t.PassoTentativo
         << " relazioni=" << t.Relazioni.size() << " NumeroMosse=" << t.NumeroMosse << "\n";
    for (const std::string& m : t.MosseTentativo) out_ << "> " << m << "\n";
    return kSessioneOk;
  }
  if (cosa == "bip") {
    // The beeps since the last `mostra bip`.
    out_ << "bip " << platform_.beeps() - bipMostrati_ << "\n";
    bipMostrati_ = platform_.beeps();
    return kSessioneOk;
  }
  if (cosa == "superficie") {
    // What is drawn on the window, one shape a line, in the order it was drawn (twips).
    for (const Disegno& d : g_.f.surface.drawings()) {
      if (d.tipo == Disegno::Tipo::Cerchio)
        out_ << "cerchio centro=" << Numero(d.x1) << "," << Numero(d.y1)
             << " raggio=" << Numero(d.raggio);
      else
        out_ << "linea da=" << Numero(d.x1) << "," << Numero(d.y1) << " a=" << Numero(d.x2) << ","
             << Numero(d.y2);
      out_ << " colore=" << TestoColore(d.colore) << " spessore=" << d.spessore;
      if (d.tipo == Disegno::Tipo::Cerchio) out_ << " pieno=" << SiNo(d.pieno);
      out_ << "\n";
    }
    return kSessioneOk;
  }
  // Any other word is taken as a control's name.
  Control* c = Trova(cosa);
  if (!c) return Errore("controllo sconosciuto");
  out_ << DescriviControllo(*c) << "\n";
  // What a picture box has printed, one line each.
  if (c->kind() == Kind::PictureBox)
    for (const std::string& l : static_cast<PictureBox*>(c)->lines()) out_ << "> " << l << "\n";
  return kSessioneOk;
}

// Gives empty text for an index outside the grid. The line holds the index, the caption, the
// origin of the value, the colours, the font size, the border and the visibility.
std::string DescriviCasella(Gioco& g, int i) {
  if (!CellaValida(i)) return {};
  const Label& l = g.f.caN[i];
  std::ostringstream s;
  // A trial sheet is three lines in the cell: here they stay on one, joined by "\n".
  std::string didascalia;
  for (char ch : l.caption()) {
    if (ch == '\n')
      didascalia += "\\n";
    else
      didascalia += ch;
  }
  s << i << " " << Virgolette(didascalia) << " " << NomeOrigine(g.griglia.Orig[i])
    << " sfondo=" << TestoColore(l.backColor()) << " testo=" << TestoColore(l.foreColor())
    << " dim=" << Numero(l.font().size) << " bordo=" << SiNo(l.border()) << " "
    << (l.visible() ? "visibile" : "nascosta");
  return s.str();
}

// Menu items, timers and lines stop after their own fields. Other kinds go on with colours (a
// shape shows only its fill), font, border, tooltip, position and container.
std::string DescriviControllo(Control& controllo) {
  Control* c = &controllo;
  std::ostringstream s;
  s << c->fullName() << " testo=" << Virgolette(c->caption());
  s << " abilitato=" << SiNo(c->enabled()) << " visibile=" << SiNo(c->visible());
  switch (c->kind()) {
    case Kind::OptionButton:
      s << " selezionato=" << SiNo(static_cast<OptionButton*>(c)->value());
      break;
    case Kind::CheckBox:
      s << " spuntato=" << SiNo(static_cast<CheckBox*>(c)->checked());
      break;
    case Kind::MenuItem: {
      auto* m = static_cast<MenuItem*>(c);
      s << " spuntato=" << SiNo(m->checked());
      if (!m->shortcut().empty()) s << " scorciatoia=" << m->shortcut();
      return s.str();
    }
    case Kind::Timer:
      s << " intervallo=" << static_cast<Timer*>(c)->interval();
      return s.str();
    case Kind::ListBox:
      s << " voci=" << static_cast<ListBox*>(c)->count();
      break;
    case Kind::ComboBox:
      s << " voci=" << static_cast<ComboBox*>(c)->items().size();
      break;
    case Kind::PictureBox:
      s << " righe=" << static_cast<PictureBox*>(c)->lines().size();
      break;
    case Kind::Line: {
      auto* l = static_cast<Line*>(c);
      s << " da=" << l->x1() << "," << l->y1() << " a=" << l->x2() << "," << l->y2()
        << " spessore=" << l->borderWidth();
      return s.str();
    }
    default:
      break;
  }
  if (c->kind() == Kind::Shape) {
    s << " riempimento=" << TestoColore(c->backColor());
  } else {
    s << " sfondo=" << TestoColore(c->backColor()) << " colore=" << TestoColore(c->foreColor());
  }
  s << " carattere=" << Carattere(c->font());
  if (c->border()) s << " bordo=si";
  if (!c->tooltip().empty()) s << " suggerimento=" << Virgolette(c->tooltip());
  s << " pos=" << c->left() << "," << c->top() << "," << c->width() << "," << c->height();
  if (!c->container().empty()) s << " in=" << c->container();
  return s.str();
}

// The session lives on the stack, so a corpus folder it wrote is removed when this returns.
int EseguiSessione(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seme) {
  Sessione s(out, err, seme);
  return s.Esegui(in);
}

}  // namespace orv
