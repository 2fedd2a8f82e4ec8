#include "cli/casuale.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "cli/corpus.h"
#include "cli/sessione.h"
#include "creation/crea.h"
#include "files/apri_salva.h"
#include "files/ss.h"
#include "files/stampa.h"
#include "model/azzera.h"
#include "model/candidati.h"
#include "techniques/catalogo.h"
#include "toolkit/scripted_platform.h"
#include "ui/avvio_chiusura.h"
#include "ui/storia.h"
#include "verification/verifica.h"

namespace orv {

namespace {

// A handful of schemas, each with a solution, from easy to those the verification needs trials
// for, and one it gives up on (its failure box and the reset are events worth drawing too).
constexpr std::string_view kSchemi[] = {
    // Facile, no trial.
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
    // Medio.
    "6......5....3.9.......16..773..........7.4.6926....4......7.......4...211..6.5..3",
    // Difficile, from two collections of hard puzzles.
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.",
    // Diabolico: 3, 5 and 9 trials.
    "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4",
    "8......3.......9...6...1.5...7.3.....2.6..7........6233..9...8.9.15.6....82.7..9.",
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
    // One-level trials do not solve it, though it has one solution: the box asks whether to play
    // it anyway; "No" goes back to the givens.
    "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
};

// Every key the driver names, digits and letters included.
constexpr std::string_view kTasti[] = {
    "0",      "1",        "2",      "3",   "4",   "5",      "6",     "7",   "8",   "9",  "Tn0",
    "Tn1",    "Tn2",      "Tn3",    "Tn4", "Tn5", "Tn6",    "Tn7",   "Tn8", "Tn9", "Su", "Giu",
    "ESC",    "Canc",     "F1",     "F2",  "F11", "F12",    "Invio", "a",   "b",   "c",  "d",
    "e",      "f",        "g",      "h",   "i",   "j",      "k",     "l",   "m",   "n",  "o",
    "p",      "q",        "r",      "s",   "t",   "u",      "v",     "w",   "x",   "y",  "z",
    "spazio", "Sinistra", "Destra", "+",   "-",   "Maiusc", "Ctrl",  "Alt",
};
constexpr std::string_view kModificatori[] = {"", "", "", "maiusc", "ctrl", "alt"};
constexpr std::string_view kAzioniCasella[] = {"premi", "clic", "doppio", "punta"};
constexpr std::string_view kRisposte[] = {"OK", "Annulla", "Si", "No"};
constexpr std::string_view kVedute[] = {"lavagna",   "messaggi", "caselle",    "finestra",
                                        "tentativi", "bip",      "superficie", "dialoghi",
                                        "finestre",  "comandi",  "stampe",     "stato"};
// The commands of the game files.
constexpr std::string_view kComandiFile[] = {"Apri",   "mApri",    "Salva",  "mSalva",
                                             "mUsaSS", "mCreaDoc", "mStampa"};
// How the record keeps an event that reached a behaviour not built yet.
constexpr std::string_view kNonDisponibile = "# non ancora disponibile: ";
// What `scrivi` types: digits most, the space bar ('.'), letters.
constexpr std::string_view kCaratteri = "1234567890123456789....abcxyzABCXYZ";

// The number of cells holding a value, counted here rather than asked of the grid's masks.
int CelleConValore(const Gioco& g) {
  int n = 0;
  for (int c = 0; c < kCelle; ++c) n += g.griglia.Cifra[c] != 0;
  return n;
}

// The file dialog titled `titolo` that the event showed, if it showed one.
const FileDialog* DialogoDellEvento(Gioco& g, const DopoEvento& e, std::string_view titolo) {
  auto* p = dynamic_cast<ScriptedPlatform*>(&g.platform);
  if (!e.prima || !p || p->fileDialogDetails().size() == e.prima->dialoghi) return nullptr;
  const FileDialog& d = p->fileDialogDetails().back();
  return d.title == titolo ? &d : nullptr;
}

// Riempite moves with every value placed or taken away: by the reset, by the schema put on the
// grid, by each placement of the verification run (which also restores it with the Flash of a
// trial) and at the end of that run. Between two events it equals the cells that hold a value.
std::string ControllaRiempite(Gioco& g, const DopoEvento&) {
  const int n = CelleConValore(g);
  if (g.griglia.Riempite == n) return {};
  return "Riempite = " + std::to_string(g.griglia.Riempite) +
         ", caselle con un valore: " + std::to_string(n);
}

// The label is written wherever Riempite is settled: the reset, the schema, the end of the
// verification run. One path leaves it behind: a run that finds, before any trial, that the
// givens contradict each other stops with its placements on the grid and the label as it was.
// No schema of the random run contradicts itself, so the check does not meet that path until
// the givens are typed; it stays strict, and that path is for the program to settle.
std::string ControllaFatti(Gioco& g, const DopoEvento&) {
  const std::string atteso = std::to_string(g.griglia.Riempite);
  if (g.f.Fatti.caption() == atteso) return {};
  return "Fatti mostra \"" + g.f.Fatti.caption() + "\", Riempite = " + atteso;
}

// A candidate text is a blank, the digits ascending and a blank; "  " on a cell with a value.
// "" is a cell whose candidates were never computed: after the reset and while a schema waits for
// its verification, or a cell the record restored without them; it never holds on a cell with a
// value, which always gets "  ". "  " on a cell without a value is a cell left without
// candidates: the contradiction the error check reports, so only while its report stands, until
// the candidates are computed again or restored (a view mode gives the panel back after the
// report, and the light may change while the contradiction stays on the grid).
//
// A game opened from a file that carried candidates holds the file's texts as they were written,
// in whatever form: only their framing blanks are the program's.
std::string ControllaCandidati(Gioco& g, const DopoEvento&) {
  const bool dalFile = g.registro.RigheLette >= 18;
  for (int c = 0; c < kCelle; ++c) {
    const std::string& t = g.griglia.Can[c];
    const std::string motivo = [&]() -> std::string {
      if (g.HaValore(c)) return t == "  " ? "" : "casella con un valore";
      if (t.empty()) return "";
      if (t.size() < 2 || t.front() != ' ' || t.back() != ' ') return "manca uno spazio";
      if (t.size() == 2)
        return g.partita.ErroreInGriglia ? "" : "nessun candidato senza errore segnalato";
      if (dalFile) return "";
      char prima = '0';
      for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i] < '1' || t[i] > '9') return "carattere non ammesso";
        if (t[i] <= prima) return "cifre non crescenti o ripetute";
        prima = t[i];
      }
      return "";
    }();
    if (!motivo.empty()) return "Can(" + std::to_string(c) + ") = \"" + t + "\": " + motivo;
  }
  return {};
}

// No cell outside 0..80 is ever touched: the control arrays hold no member beyond their grid,
// and every cell the model remembers is in it (or 99, none, where the program says so).
std::string ControllaCelle(Gioco& g, const DopoEvento&) {
  Form1& f = g.f;
  if (f.caN.upperBound() != kCelle) return "caN va fino a " + std::to_string(f.caN.upperBound());
  for (int c = 0; c < kCelle; ++c)
    if (!f.caN.loaded(c)) return "caN(" + std::to_string(c) + ") non caricata";
  // Ten lines and ten headings a side; a check box or a trial option per candidate of one cell.
  struct Limite {
    const char* nome;
    int limite;
    int fino;
  };
  for (const Limite& l : {Limite{"liO", 10, f.liO.upperBound()},
                          {"liV", 10, f.liV.upperBound()},
                          {"ri", 10, f.ri.upperBound()},
                          {"co", 10, f.co.upperBound()},
                          {"cM", 9, f.cM.upperBound()},
                          {"cv1", 9, f.cv1.upperBound()}})
    if (l.fino > l.limite)
      return std::string(l.nome) + " va fino a " + std::to_string(l.fino) + ", oltre " +
             std::to_string(l.limite);
  const StatoPartita& p = g.partita;
  if (!CellaValida(p.Cursore)) return "Cursore = " + std::to_string(p.Cursore);
  if (!CellaValida(p.CellaSegnalata) && p.CellaSegnalata != kNessunaCella)
    return "CellaSegnalata = " + std::to_string(p.CellaSegnalata);
  const MossaTrovata& m = g.ricerca.Mossa;
  if (m.CasellaMossa && !CellaValida(*m.CasellaMossa))
    return "CasellaMossa = " + std::to_string(*m.CasellaMossa);
  if (m.ZonaMossa && !ZonaValida(*m.ZonaMossa))
    return "ZonaMossa = " + std::to_string(*m.ZonaMossa);
  const StatoVerifica& v = g.verifica;
  if (v.NumVociTentativi < 0 || v.NumVociTentativi >= kVociTentativi)
    return "NumVociTentativi = " + std::to_string(v.NumVociTentativi);
  // The Flash taken in play counts 99 rows whatever the table holds, so the row of the last trial
  // may lie beyond the count; it stays inside the table. A row never filled keeps -1.
  if (v.IndiceTentativo < 0 || v.IndiceTentativo >= kVociTentativi)
    return "IndiceTentativo = " + std::to_string(v.IndiceTentativo);
  for (int i = 1; i <= v.NumVociTentativi; ++i) {
    const VoceTentativo& t = v.ElencoTentativi[i];
    if ((!CellaValida(t.Casella) && t.Casella != kNessunaCella && t.Casella != -1) ||
        (!CellaValida(t.CasellaFallita) && t.CasellaFallita != -1))
      return "ElencoTentativi(" + std::to_string(i) + ") = " + std::to_string(t.Casella) + ", " +
             std::to_string(t.CasellaFallita);
  }
  return {};
}

// A schema played beyond the methods has a whole solution, the same in both tables, a grid that
// keeps the rules and agrees with every given: each move is checked against it.
std::string ControllaGiocatoLoStesso(Gioco& g, const DopoEvento&) {
  if (!g.oltre.Attivo || !g.partita.InGioco) return {};
  const StatoVerifica& v = g.verifica;
  for (int c = 0; c < kCelle; ++c) {
    const std::string& s = v.Soluzione[c];
    if (s.size() != 1 || s[0] < '1' || s[0] > '9' || v.SoluzioneTentativi[c] != s)
      return "soluzione incompleta in " + NomeCasella(c);
    if (g.griglia.Orig[c] == Origine::Nera && g.griglia.Cifra[c] != s[0])
      return "il dato in " + NomeCasella(c) + " non e' quello della soluzione";
  }
  for (int z = 0; z < kZone; ++z) {
    unsigned viste = 0;
    for (int c : Zona()[z]) viste |= 1u << (v.Soluzione[c][0] - '0');
    if (viste != 0x3FE) return "la soluzione ripete una cifra nella zona " + std::to_string(z);
  }
  return {};
}

// A digit the program accepts as exact is the solution's. Armed for play: when an event writes
// "- MOSSA ESATTA" on the blackboard, every cell whose value it changed holds the digit the last
// verification recorded for it (a digit that is exact but then rejected changes no cell).
std::string ControllaMossaEsatta(Gioco& g, const DopoEvento& e) {
  if (!e.prima || g.f.ListCons.scritture() == e.prima->lavagna) return {};
  bool esatta = false;
  for (const std::string& s : g.f.ListCons.items())
    esatta = esatta || s.starts_with("- MOSSA ESATTA");
  if (!esatta) return {};
  const std::array<std::string, kCelle>& soluzione = GrigliaSoluzione(g);
  for (int c = 0; c < kCelle; ++c) {
    const char v = g.griglia.Cifra[c];
    if (v == 0 || v == e.prima->cifre[c]) continue;
    const std::string_view s = Trim(soluzione[c]);
    if (s.size() == 1 && s[0] != v)
      return NomeCasella(c) + " = " + std::string(1, v) + ", la soluzione ha " + std::string(s);
  }
  return {};
}

// An event on a control that cannot take it does nothing: the whole model stays. Neither does an
// event that reaches a behaviour not built yet, since a replay skips it and must still reach the
// same window; the driver stops such an event before any handler runs, and the light part of the
// model (controls, grid values, platform) tells whether one ran anyway.
std::string ControllaNulla(Gioco& g, const DopoEvento& e) {
  if (e.irraggiungibile != e.ignorato)
    return e.irraggiungibile ? "evento su un controllo irraggiungibile non ignorato"
                             : "evento ignorato su un controllo raggiungibile";
  if (!e.prima || !(e.ignorato || e.nonDisponibile)) return {};
  const std::string d = e.prima->Differenza(Istantanea::Di(g, e.prima->modello.has_value()));
  if (d.empty()) return {};
  return std::string(e.ignorato ? "evento ignorato" : "evento non ancora disponibile") +
         " ha cambiato: " + d;
}

// Ctrl or Alt pressed alone begins a shortcut or a menu's key, and Shift with one of them held:
// the window's key handler never sees it, and nothing changes.
std::string ControllaModificatore(Gioco& g, const DopoEvento& e) {
  if (!e.prima || !e.riga) return {};
  const bool inizio = e.riga->starts_with("tasto Ctrl") || e.riga->starts_with("tasto Alt") ||
                      e.riga->starts_with("tasto Maiusc ctrl") ||
                      e.riga->starts_with("tasto Maiusc alt");
  if (!inizio) return {};
  const std::string d = e.prima->Differenza(Istantanea::Di(g, e.prima->modello.has_value()));
  return d.empty() ? std::string() : "un modificatore da solo ha cambiato: " + d;
}

// A created game, until the next reset: its givens are its solution's digits, and a cell is empty
// exactly when the cell its symmetry pairs it with is.
std::string ControllaCreato(Gioco& g, const DopoEvento&) {
  if (!g.partita.SchemaCreato) return {};
  const StatoCreazione& cr = g.creazione;
  if (cr.NumModello < 1 || cr.NumModello > 6) return "schema creato senza modello";
  // Its name, or once saved the file's; a save cancelled or refused leaves the caption as it
  // was and the name proposed.
  const std::string& nome = g.file.NomeSchema;
  if (g.f.caption != std::string(kTitoloFinestra) + " - " + nome &&
      g.f.caption != std::string(kTitoloFinestra) + " - Sudoku file=" + nome &&
      nome != g.file.NomeProposto)
    return "il titolo non porta il nome dello schema creato " + g.file.NomeSchema;
  const auto& soluzione = cr.Modelli[cr.NumModello];
  auto data = [&g](int c) { return g.HaValore(c) && g.griglia.Orig[c] == Origine::Nera; };
  for (int c = 0; c < kCelle; ++c) {
    if (data(c) && g.griglia.Cifra[c] != soluzione[c / 9][c % 9])
      return NomeCasella(c) + " ha il dato " + std::string(1, g.griglia.Cifra[c]) +
             ", la soluzione " + std::string(1, soluzione[c / 9][c % 9]);
    if (!g.HaValore(c) && data(Partner(c, cr.Simmetria)))
      return NomeCasella(c) + " vuota, la sua simmetrica no (simmetria " +
             std::to_string(cr.Simmetria) + ")";
  }
  return {};
}

// A display shown while a button is held is undone on its release: the cells read what they read
// before the press.
std::string ControllaRilascio(Gioco& g, const DopoEvento& e) {
  if (!e.didascaliePrima) return {};
  for (int c = 0; c < kCelle; ++c)
    if (g.f.caN[c].caption() != (*e.didascaliePrima)[c])
      return "caN(" + std::to_string(c) + ") mostra \"" + g.f.caN[c].caption() +
             "\", prima della pressione \"" + (*e.didascaliePrima)[c] + "\"";
  return {};
}

// The view modes move one check mark of the menu "Visualizza": at most one item is checked, and
// while an option of the panel is selected, a checked item is that option's twin.
std::string ControllaSegniVista(Gioco& g, const DopoEvento&) {
  Form1& f = g.f;
  const std::pair<OptionButton*, MenuItem*> coppie[] = {{&f.Sugge0, &f.mSugge0},
                                                        {&f.Sugge1, &f.mSugge1},
                                                        {&f.Sugge2, &f.mSugge2},
                                                        {&f.Sugge6, &f.mSugge6},
                                                        {&f.Sugge8, &f.mSugge8}};
  const MenuItem* spuntata = nullptr;
  const OptionButton* scelta = nullptr;
  for (const auto& [opzione, voce] : coppie) {
    if (voce->checked()) {
      if (spuntata) return voce->name() + " e " + spuntata->name() + " spuntate insieme";
      spuntata = voce;
    }
    if (opzione->value()) scelta = opzione;
  }
  if (!spuntata || !scelta) return {};
  for (const auto& [opzione, voce] : coppie)
    if (opzione == scelta && voce != spuntata)
      return scelta->name() + " scelta, spuntata " + spuntata->name();
  return {};
}

// "Presenze", "Reticolo" and "Esclusioni" act on a digit: they can be pressed only once one is
// chosen, in a chooser that can still be used.
std::string ControllaSceltaCandidato(Gioco& g, const DopoEvento&) {
  Form1& f = g.f;
  const bool premibili = f.Sugge3b.enabled() || f.Sugge3c.enabled() || f.Sugge3d.enabled();
  if (!premibili) return {};
  const std::string& v = g.vista.CandidatoScelto;
  if (!f.Sugge3a.enabled()) return "pulsanti di Solo se abilitati con Sugge3a disabilitata";
  if (v.size() != 1 || v[0] < '1' || v[0] > '9')
    return "pulsanti di Solo se abilitati con CandidatoScelto \"" + v + "\"";
  return {};
}

// The error counter says what NumErrori counts: nothing before the first error.
std::string ControllaContatore(Gioco& g, const DopoEvento&) {
  const int n = g.partita.NumErrori;
  const std::string atteso = n == 0 ? "" : TestoErrori(n);
  if (g.f.NErr.caption() == atteso) return {};
  return "NErr mostra \"" + g.f.NErr.caption() + "\", NumErrori = " + std::to_string(n);
}

// Play never touches a given: through a whole event in play each keeps its digit and origin
// (unless the event put a new game on the grid, or went back to the Flash: a verification made
// since records the moves among the givens, and the Flash holds them as they were then).
std::string ControllaDati(Gioco& g, const DopoEvento& e) {
  if (!e.prima || !e.prima->inGioco || !g.partita.InGioco ||
      e.prima->numSchemi != g.creazione.NumSchemi || DialogoDellEvento(g, e, kTitoloApri))
    return {};
  if (g.f.ListCons.scritture() != e.prima->lavagna)
    for (const std::string& riga : g.f.ListCons.items())
      if (riga == "FLASH RICARICATO ...") return {};
  for (int c = 0; c < kCelle; ++c) {
    if (e.prima->orig[c] != Origine::Nera || e.prima->cifre[c] == 0) continue;
    if (g.griglia.Cifra[c] != e.prima->cifre[c] || g.griglia.Orig[c] != Origine::Nera)
      return "il dato di " + NomeCasella(c) + " è cambiato";
  }
  return {};
}

// A file that is opened is read whole and checked before anything of it reaches the game: a
// cancelled open dialog, or a file refused, leaves the window as the reset left it (with the
// reason on the blackboard), and the name blank.
std::string ControllaApri(Gioco& g, const DopoEvento& e) {
  if (!DialogoDellEvento(g, e, kTitoloApri) || !Trim(g.file.NomeSchema).empty()) return {};
  const std::vector<std::string>& l = g.f.ListCons.items();
  if (l.empty() || (l[0] != "FILE NON APERTO" && l[0] != "- Clic su 'Dati Iniziali' per costruire"))
    return "apertura annullata o rifiutata, lavagna \"" + (l.empty() ? "" : l[0]) + "\"";
  if (CelleConValore(g) != 0 || g.partita.InGioco || !g.f.DatIniz.enabled() ||
      g.f.Gioca.enabled() || g.registro.RigheUsate != 0 || g.f.caption != kTitoloFinestra)
    return "apertura annullata o rifiutata, la finestra non è come dopo Azzera";
  return {};
}

// A save that wrote its file wrote the record as it stands, whole; one that could not write it
// left the grid as it was.
std::string ControllaSalva(Gioco& g, const DopoEvento& e) {
  if (!DialogoDellEvento(g, e, kTitoloSalva)) return {};
  const std::string& nome = g.file.NomeSchema;
  const std::vector<std::string>& l = g.f.ListCons.items();
  if (!l.empty() && l[0] == "FILE NON SALVATO") {
    if (g.griglia.Cifra != e.prima->cifre || g.griglia.Orig != e.prima->orig)
      return "salvataggio fallito, griglia cambiata";
    return {};
  }
  if (g.f.caption != std::string(kTitoloFinestra) + " - Sudoku file=" + nome) return {};
  std::ifstream f(nome, std::ios::binary);
  const std::string scritto{std::istreambuf_iterator<char>(f), {}};
  const RegistroFlash& r = g.registro;
  const std::string atteso = FileSS(nome)
                                 ? TestoSS(r.RigheDati)
                                 : TestoSud(std::span<const std::string>(
                                       r.RigheDati.data(), static_cast<std::size_t>(r.RigheUsate)));
  if (scritto != atteso)
    return nome + " non contiene il record di " + std::to_string(r.RigheUsate) + " righe";
  return {};
}

// A document written holds the game as it stands, in the file its name gives: the record's nine
// grid rows (81 cells, a blank for an empty one) and the moves of the last verification, in
// order. One refused for want of a name came from a name that gives none.
std::string ControllaDocumento(Gioco& g, const DopoEvento& e) {
  if (!e.prima || g.f.ListCons.scritture() == e.prima->lavagna) return {};
  const std::vector<std::string>& l = g.f.ListCons.items();
  if (l.empty()) return {};
  const std::optional<std::string> percorso =
      PercorsoDocumento(g.file.NomeSchema, g.platform.currentFolder());
  if (l[0] == "DOCUMENTO NON CREATO" && l.size() == 3)
    return percorso ? "nessun documento, ma il nome \"" + g.file.NomeSchema + "\" ne da' uno" : "";
  if (l.size() != 3 || l[0] != "CREAZIONE DOC TERMINATA") return {};
  if (!percorso) return "documento scritto per un gioco senza nome";
  std::ifstream f(*percorso, std::ios::binary);
  const std::string t{std::istreambuf_iterator<char>(f), {}};
  // The cells: each ends with "\cell", its digit (if any) just before.
  std::string celle;
  for (std::size_t p = 0; (p = t.find("\\cell\n", p)) != std::string::npos; p += 6)
    celle += p >= 2 && t[p - 2] == ' ' && t[p - 1] >= '1' && t[p - 1] <= '9' ? t[p - 1] : ' ';
  std::string schema;
  for (int r = 0; r < 9; ++r) {
    std::string riga = g.registro.RigheDati[r].substr(0, 9);
    for (char& c : riga)
      if (c < '1' || c > '9') c = ' ';
    schema += riga + std::string(9 - riga.size(), ' ');
  }
  if (celle != schema) return *percorso + ": celle \"" + celle + "\", schema \"" + schema + "\"";
  // The moves: one paragraph each after the heading "MOSSE".
  std::vector<std::string> mosse;
  const std::size_t testa = t.find("MOSSE\\par\n");
  if (testa == std::string::npos) return *percorso + " senza \"MOSSE\"";
  for (std::size_t p = testa + 10, q; (q = t.find("\\par\n", p)) != std::string::npos; p = q + 5) {
    const std::size_t inizio = t.rfind("\\slmult1 ", q);
    if (inizio == std::string::npos || inizio < p) return *percorso + ": mossa illeggibile";
    mosse.push_back(t.substr(inizio + 9, q - inizio - 9));
  }
  const std::vector<std::string>& elenco = g.verifica.ElencoMosse;
  const std::size_t n = std::min<std::size_t>(std::max(g.verifica.NumMosse, 0), elenco.size());
  if (mosse != std::vector<std::string>(elenco.begin(), elenco.begin() + n))
    return *percorso + ": " + std::to_string(mosse.size()) + " mosse invece di " +
           std::to_string(n);
  return {};
}

// A print dialog changes nothing of the game, printed or cancelled, and one event shows one.
std::string ControllaStampa(Gioco& g, const DopoEvento& e) {
  auto* p = dynamic_cast<ScriptedPlatform*>(&g.platform);
  if (!e.prima || !p || p->prints().size() == e.prima->stampe) return {};
  if (p->prints().size() != e.prima->stampe + 1) return "più di una stampa in un evento";
  if (g.griglia.Cifra != e.prima->cifre || g.griglia.Orig != e.prima->orig)
    return "la stampa ha cambiato la griglia";
  return {};
}

// The traffic light is green with "VAI", red with "ERR" or yellow with "???".
std::string ControllaSemaforo(Gioco& g, const DopoEvento&) {
  const Form1& f = g.f;
  struct Stato {
    Colore colore;
    const char* scritta;
  };
  for (const Stato& s :
       {Stato{kVerdeSemaforo, "VAI"}, Stato{kRossoSemaforo, "ERR"}, Stato{kGialloSemaforo, "???"}})
    if (f.Semaf.fillColor() == s.colore && f.SemaLab.backColor() == s.colore &&
        f.SemaLab.caption() == s.scritta)
      return {};
  return "semaforo " + TestoColore(f.Semaf.fillColor()) + ", etichetta " +
         TestoColore(f.SemaLab.backColor()) + " \"" + f.SemaLab.caption() + "\"";
}

// Work that holds the busy guard ends within its event.
std::string ControllaOccupato(Gioco& g, const DopoEvento&) {
  return g.Occupato ? "Occupato resta acceso dopo l'evento" : "";
}

// The coach's colours last as long as its button is held: once "Metodo ?" or "Valore ?" is let
// go every cell is white; once "Dove ?" is, every cell is white and without border but the
// cursor, yellow on the move's cell.
std::string ControllaColoriConsiglio(Gioco& g, const DopoEvento& e) {
  if (!e.consiglioRilasciato || !g.consigli.ModoConsigli) return {};
  const bool dove = e.consiglioRilasciato == &g.f.Cons3;
  for (int c = 0; c < kCelle; ++c) {
    const Label& l = g.f.caN[c];
    const bool cursore = dove && c == g.partita.Cursore && l.backColor() == kGialloCursore;
    if (l.backColor() != kBianco && !cursore)
      return "caN(" + std::to_string(c) + ") resta " + TestoColore(l.backColor());
    if (dove && l.border()) return "caN(" + std::to_string(c) + ") resta con il bordo";
  }
  return {};
}

// A hint is a sound move: played on a grid that agrees with the solution (the one the
// verification recorded, found by the methods or with trials: every value is the solution's and
// every empty cell lists the solution's digit), it never contradicts that solution. Its cell holds
// the solution's digit or, after a change of candidates, still lists it. (On a grid the player
// has contradicted, or whose candidates a file brought wrong, the methods reason from what is
// there, and so may the hint.)
std::string ControllaApplica(Gioco& g, const DopoEvento& e) {
  if (!e.applica || !e.prima || !e.candidatiPrima || !g.partita.InGioco) return {};
  const std::array<std::string, kCelle>& soluzione = GrigliaSoluzione(g);
  for (int c = 0; c < kCelle; ++c) {
    const std::string_view s = Trim(soluzione[c]);
    if (s.size() != 1) return {};
    const char v = e.prima->cifre[c];
    if (v != 0 && v != s[0]) return {};
    if (v == 0 && (*e.candidatiPrima)[c].find(s[0]) == std::string::npos) return {};
  }
  const std::optional<int>& c = g.ricerca.Mossa.CasellaMossa;
  if (!c || !CellaValida(*c)) return {};
  const char s = Trim(soluzione[*c])[0];
  if (g.HaValore(*c)) {
    if (g.griglia.Cifra[*c] == s) return {};
    return NomeCasella(*c) + " = " + std::string(1, g.griglia.Cifra[*c]) + ", la soluzione ha " +
           std::string(1, s);
  }
  if (g.griglia.Can.ha(*c, s)) return {};
  return NomeCasella(*c) + " perde il candidato " + std::string(1, s) + " della soluzione";
}

// The method list keeps its title and its fifteen methods, in whatever order the dialog left
// them. While the dialog is open its list shows them, and "^" and "v" follow the line selected;
// its controls show exactly while it is open.
std::string ControllaPriorita(Gioco& g, const DopoEvento&) {
  const auto& p = g.tabelle.Priorita;
  if (p[0] != "        ELENCO METODI") return "titolo dell'elenco \"" + p[0] + "\"";
  static const std::vector<std::string> catalogo = [] {
    std::vector<std::string> v;
    for (const Metodo& m : Catalogo()) v.emplace_back(VoceMetodo(m));
    std::sort(v.begin(), v.end());
    return v;
  }();
  std::vector<std::string> voci(p.begin() + 1, p.begin() + 1 + kNumeroMetodi);
  std::sort(voci.begin(), voci.end());
  if (voci != catalogo) return "l'elenco non tiene i quindici metodi";
  for (std::size_t i = 1 + kNumeroMetodi; i < p.size(); ++i)
    if (!p[i].empty()) return "voce " + std::to_string(i) + " non vuota";
  Form3& d = g.f3;
  for (Control* c : d.controlli())
    if (c->visible() != d.aperto) return c->name() + (d.aperto ? " nascosto" : " visibile");
  if (!d.aperto) return {};
  if (d.Prio.count() != 1 + kNumeroMetodi) return "Prio ha " + std::to_string(d.Prio.count());
  for (int i = 0; i <= kNumeroMetodi; ++i)
    if (d.Prio.item(i) != p[i]) return "Prio(" + std::to_string(i) + ") non è la voce";
  const int k = d.Selezionato;
  if (d.portaSu.enabled() != (k > 1) || d.portaGiu.enabled() != (k >= 1 && k < kNumeroMetodi))
    return "pulsanti di spostamento con la voce " + std::to_string(k) + " scelta";
  return {};
}

// The digits over the correction's boxes whose box is ticked, in their order.
std::string Spuntati(const Gioco& g) {
  const std::string& cifre = g.f.CorCanT.caption();
  std::string s;
  for (std::size_t k = 0; k < cifre.size(); ++k)
    if (g.f.cM.loaded(static_cast<int>(k)) && g.f.cM[static_cast<int>(k)].checked()) s += cifre[k];
  return s;
}

// The correction strip shows exactly while a correction is open, with the hint panel held: over
// its cell, one ticked-or-not box under each candidate of the cell and no box beyond; once it is
// closed, no box beyond the first is left loaded.
std::string ControllaStriscia(Gioco& g, const DopoEvento&) {
  const Form1& f = g.f;
  const int c = g.correzione.Casella;
  if (f.CorCanF.visible() != CellaValida(c))
    return f.CorCanF.visible()
               ? "striscia visibile senza correzione aperta"
               : "correzione aperta su " + std::to_string(c) + ", striscia nascosta";
  if (!CellaValida(c)) {
    if (f.cM.upperBound() != 1) return "cM va fino a " + std::to_string(f.cM.upperBound());
    return {};
  }
  if (g.consigli.ModoConsigli) return "striscia aperta con ModoConsigli";
  const std::string_view can = Trim(g.griglia.Can[c]);
  if (f.CorCanT.caption() != can || !f.CorCanT.visible())
    return "CorCanT \"" + f.CorCanT.caption() + "\", Can(" + std::to_string(c) + ") = \"" +
           g.griglia.Can[c] + "\"";
  const int n = static_cast<int>(can.size());
  const Label& cella = f.caN[c];
  if (f.CorCanF.width() != 200 * n || f.CorCanF.left() != cella.left() + 380 ||
      f.CorCanF.top() != cella.top() + 200)
    return "striscia fuori posto sopra " + NomeCasella(c);
  if (f.cM.upperBound() != std::max(n, 1))
    return "cM va fino a " + std::to_string(f.cM.upperBound()) + " per " + std::to_string(n) +
           " candidati";
  for (int k = 0; k < n; ++k) {
    if (!f.cM.loaded(k)) return "cM(" + std::to_string(k) + ") non caricata";
    const CheckBox& b = f.cM[k];
    if (!b.visible() || b.left() != 20 + 195 * k || b.top() != 300 || b.container() != "CorCanF")
      return "cM(" + std::to_string(k) + ") non sotto la sua cifra";
  }
  return {};
}

// ESC ends a correction: with every box ticked (or out of "Tutti") nothing changes and no error
// is counted; a correction that leaves no candidate, or strikes out the digit the verification
// recorded for the cell, is refused with one error and the candidates as they were; any other is
// taken, blue. So candidates only shrink through a correction, and a cell whose solution is known
// keeps it.
std::string ControllaCorrezione(Gioco& g, const DopoEvento& e) {
  if (!e.prima || !CellaValida(e.prima->correzione) || !e.riga ||
      !e.riga->starts_with("tasto ESC") || g.f.CorCanF.visible())
    return {};
  const int c = e.prima->correzione;
  const std::string& prima = e.prima->candidatiCorretti;
  const std::string& spuntati = e.prima->spuntati;
  const std::string& dopo = g.griglia.Can[c];
  const int errori = g.partita.NumErrori - e.prima->numErrori;
  const std::string n = NomeCasella(c);
  // A verification that stopped on an error in the grid may leave the strip open with no view
  // chosen: ESC then only closes it.
  if (spuntati == Trim(prima) || !e.prima->correzioneInTutti) {
    if (dopo != prima || errori != 0)
      return n + " chiusa senza controllo: \"" + dopo + "\", " + std::to_string(errori) + " errori";
    return {};
  }
  const std::string_view s = Trim(g.verifica.Soluzione[c]);
  const bool rifiutata = spuntati.empty() || (!s.empty() && spuntati.find(s) == std::string::npos);
  if (rifiutata) {
    if (dopo != prima || errori != 1)
      return n + " rifiutata: \"" + dopo + "\" (prima \"" + prima + "\"), " +
             std::to_string(errori) + " errori";
    return {};
  }
  if (dopo != " " + spuntati + " " || errori != 0)
    return n + " con \"" + spuntati + "\" spuntati: \"" + dopo + "\", " + std::to_string(errori) +
           " errori";
  if (g.f.caN[c].foreColor() != kBluMossa || !g.registro.CandidatiModificati)
    return n + " corretta non blu o CandidatiModificati spento";
  return {};
}

// "Crea un Sudoku per Livello": its menu item is enabled as "Crea un Sudoku nuovo" is; its dialog
// shows while it is open, with the level chosen selected;
// a run ends with nothing in progress; the schema it leaves rates the level asked, or the run made
// as many schemas as its bound allows and the blackboard said so.
std::string ControllaLivello(Gioco& g, const DopoEvento&) {
  FormLivello& d = g.fLiv;
  const StatoLivello& l = g.livello;
  for (Control* c : d.controlli())
    if (c->visible() != d.aperto) return c->name() + (d.aperto ? " nascosto" : " visibile");
  if (l.Livello < 0 || l.Livello > 3) return "livello " + std::to_string(l.Livello);
  if (g.f.mCreaLiv.enabled() != g.f.mCrea.enabled())
    return "mCreaLiv abilitato diversamente da mCrea";
  if (d.aperto)
    for (int i = 0; i < 4; ++i)
      if (d.opzioni()[static_cast<std::size_t>(i)]->value() != (i == l.Livello))
        return "opzione " + std::string(kLivelli[static_cast<std::size_t>(i)]);
  if (l.InCorso || !l.Progresso.empty()) return "creazione per livello ancora in corso";
  if (l.Schemi < 0 || l.Schemi > l.MaxSchemi) return std::to_string(l.Schemi) + " schemi creati";
  if (l.Schemi == 0 || !g.partita.SchemaCreato || g.file.NomeSchema != l.Nome) return {};
  const std::string chiesto = kLivelli[static_cast<std::size_t>(l.Chiesto)];
  if (l.Nome.compare(0, 3, chiesto, 0, 3) == 0) {
    if (!l.Raggiunto) return "schema " + l.Nome + " del livello chiesto, detto non raggiunto";
    return {};
  }
  if (l.Raggiunto) return "schema " + l.Nome + " per il livello " + chiesto;
  if (l.Schemi != l.MaxSchemi) return "livello non raggiunto dopo " + std::to_string(l.Schemi);
  return {};
}

constexpr Invariante kInvarianti[] = {
    {"finestre", ControllaFinestre, "mostra finestre"},
    {"chiusura", ControllaChiusura, "mostra finestre\nmostra messaggi\nmostra lavagna"},
    {"guida completa", ControllaGuida, "mostra messaggi"},
    {"domanda prima di azzerare", ControllaDomandaPerdita, "mostra messaggi\nmostra lavagna"},
    {"incolla", ControllaIncolla, "mostra appunti\nmostra lavagna\nmostra caselle"},
    {"apertura", ControllaApri, "mostra lavagna\nmostra finestra\nmostra caselle"},
    {"salvataggio", ControllaSalva, "mostra lavagna\nmostra finestra"},
    {"documento di stampa", ControllaDocumento, "mostra lavagna\nmostra finestra"},
    {"stampa", ControllaStampa, "mostra stampe\nmostra caselle"},
    {"Riempite", ControllaRiempite, "mostra Fatti\nmostra caselle"},
    {"Fatti", ControllaFatti, "mostra Fatti\nmostra caselle"},
    {"candidati", ControllaCandidati, "mostra caselle\nmostra lavagna"},
    {"caselle 0..80", ControllaCelle, "mostra caselle"},
    {"mossa esatta", ControllaMossaEsatta,
     "mostra lavagna\nmostra caselle\nmostra Peri\nmostra APeri"},
    {"giocato lo stesso", ControllaGiocatoLoStesso, "mostra lavagna\nmostra caselle\nmostra Peri"},
    {"evento senza effetto", ControllaNulla, "mostra lavagna\nmostra caselle"},
    {"modificatore da solo", ControllaModificatore, "mostra lavagna\nmostra Applica"},
    {"lavoro finito", ControllaOccupato, "mostra lavagna"},
    {"schema creato", ControllaCreato, "mostra finestra\nmostra caselle"},
    {"rilascio", ControllaRilascio, "mostra caselle\nmostra superficie"},
    {"segni di Visualizza", ControllaSegniVista,
     "mostra mSugge0\nmostra mSugge1\nmostra mSugge2\nmostra Sugge0\nmostra Sugge1\nmostra Sugge2"},
    {"contatore degli errori", ControllaContatore, "mostra NErr\nmostra lavagna"},
    {"dati intoccabili", ControllaDati, "mostra caselle"},
    {"semaforo", ControllaSemaforo, "mostra Semaf\nmostra SemaLab\nmostra lavagna"},
    {"scelta del candidato", ControllaSceltaCandidato,
     "mostra Sugge3a\nmostra Sugge3b\nmostra Sugge3c\nmostra Sugge3d"},
    {"colori del consiglio", ControllaColoriConsiglio, "mostra caselle\nmostra lavagna"},
    {"applica un consiglio", ControllaApplica, "mostra caselle\nmostra lavagna"},
    {"priorità dei consigli", ControllaPriorita, "mostra Form3\nmostra portaSu\nmostra portaGiu"},
    {"striscia di correzione", ControllaStriscia,
     "mostra CorCanF\nmostra CorCanT\nmostra cM(0)\nmostra caselle\nmostra lavagna"},
    {"correzione dei candidati", ControllaCorrezione,
     "mostra lavagna\nmostra caselle\nmostra NErr"},
    {"opzioni del tentativo", ControllaOpzioniTentativo,
     "mostra CorVF\nmostra cv1(0)\nmostra cv1(1)\nmostra tentativi\nmostra lavagna"},
    {"griglia nei tentativi", ControllaGrigliaNeiTentativi, "mostra caselle\nmostra lavagna"},
    {"mosse provate", ControllaMosseProvate,
     "mostra tentativi\nmostra caselle\nmostra lavagna\nmostra Peri"},
    {"orologio", ControllaOrologio, "mostra stato\nmostra TempGioco\nmostra NErr"},
    {"scala", ControllaScala, "mostra stato\nmostra mIngrandisci\nmostra mRiduci"},
    {"creazione per livello", ControllaLivello,
     "mostra FormLivello\nmostra lavagna\nmostra finestra"},
    {"annulla e ripeti", ControllaStoria,
     "mostra mAnnulla\nmostra mRipeti\nmostra caselle\nmostra NErr\nmostra lavagna"},
};

// The buttons whose display lasts while they are held.
constexpr std::string_view kTenuti[] = {"Sugge3b", "Sugge3c", "Sugge3d"};
// The hint buttons: held while the coach's colours show.
constexpr std::string_view kConsigli[] = {"Cons1", "Cons2", "Cons3"};

bool Tra(std::span<const std::string_view> nomi, const Control& c) {
  return std::find(nomi.begin(), nomi.end(), c.fullName()) != nomi.end();
}

}  // namespace

std::span<const Invariante> Invarianti() {
  return kInvarianti;
}

std::span<const std::string_view> SchemiCasuali() {
  return kSchemi;
}

Istantanea Istantanea::Di(Gioco& g, bool completa) {
  Istantanea s;
  Form1& f = g.f;
  std::vector<Control*> tutti = f.controlli();
  for (Control* c : g.f3.controlli()) tutti.push_back(c);
  for (Control* c : g.fLiv.controlli()) tutti.push_back(c);
  s.controlli.reserve(tutti.size());
  for (const Control* c : tutti) s.controlli.emplace_back(c, c->revision());
  f.perOgniArray([&s](auto& a) { s.strutture.push_back(a.structure()); });
  s.lavagna = f.ListCons.scritture();
  s.titolo = f.caption;
  s.puntatore = f.mousePointer;
  s.superficie = f.surface.revision();
  s.cifre = g.griglia.Cifra;
  s.orig = g.griglia.Orig;
  s.inGioco = g.partita.InGioco;
  s.numSchemi = g.creazione.NumSchemi;
  if (auto* p = dynamic_cast<ScriptedPlatform*>(&g.platform)) {
    s.messaggi = p->messages().size();
    s.dialoghi = p->fileDialogs().size();
    s.comandi = p->commands().size();
    s.beep = p->beeps();
    s.stampe = p->prints().size();
  }
  s.occupato = g.Occupato;
  s.annullabili = g.storia.Annullabili.size();
  s.ripetibili = g.storia.Ripetibili.size();
  s.form1Visibile = g.finestre.Form1Visibile;
  s.nonSalvate = MosseNonSalvate(g);
  s.orologio = g.orologio;
  s.scala = g.scala.Livello;
  s.correzione = g.correzione.Casella;
  if (CellaValida(s.correzione)) {
    s.candidatiCorretti = g.griglia.Can[s.correzione];
    s.spuntati = Spuntati(g);
    s.correzioneInTutti = g.Vista() == ModoVista::Tutti;
  }
  s.numErrori = g.partita.NumErrori;
  if (completa)
    s.modello = Modello{CopiaParti(g), g.tabelle.Priorita, g.creazione, g.vista, g.file};
  return s;
}

std::string Istantanea::Differenza(const Istantanea& d) const {
  if (strutture != d.strutture) return "membri di un array caricati o scaricati";
  // The same members stand, so the two lists name the same controls in the same order.
  if (controlli.size() != d.controlli.size()) return "elenco dei controlli";
  for (std::size_t i = 0; i < controlli.size(); ++i)
    if (controlli[i] != d.controlli[i]) return controlli[i].first->fullName();
  struct Parte {
    const char* nome;
    bool uguale;
  };
  for (const Parte& p : {Parte{"titolo della finestra", titolo == d.titolo},
                         {"puntatore", puntatore == d.puntatore},
                         {"disegni sulla finestra", superficie == d.superficie},
                         {"valori della griglia", cifre == d.cifre},
                         {"messaggi", messaggi == d.messaggi},
                         {"finestre di dialogo", dialoghi == d.dialoghi},
                         {"comandi", comandi == d.comandi},
                         {"beep", beep == d.beep},
                         {"stampe", stampe == d.stampe},
                         {"Occupato", occupato == d.occupato}})
    if (!p.uguale) return p.nome;
  if (!modello || !d.modello) return {};
  const Modello& a = *modello;
  const Modello& b = *d.modello;
  if (const char* parte = PrimaParteDiversa(a.parti, b.parti)) return parte;
  for (const Parte& p : {Parte{"Priorita", a.priorita == b.priorita},
                         {"creazione", a.creazione == b.creazione},
                         {"vista", a.vista == b.vista},
                         {"file", a.file == b.file}})
    if (!p.uguale) return p.nome;
  return {};
}

SessioneCasuale::SessioneCasuale(std::uint64_t seme)
    // The draws of the events and those of the program's own random source come from the same
    // seed, but not from the same stream.
    : seme_(seme),
      cartella_(CartellaTemporanea(seme)),
      caso_(seme ^ 0x9E3779B97F4A7C15u),
      sessione_(nulla_, diagnosi_, seme) {
  if (!cartella_.empty()) sessione_.platform().setCurrentFolder(cartella_);
}

SessioneCasuale::~SessioneCasuale() {
  std::error_code ec;
  if (!cartella_.empty()) std::filesystem::remove_all(cartella_, ec);
}

int SessioneCasuale::Caso(int n) {
  return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(caso_));
}

// The window as the reset leaves it: a new schema can go on it.
bool SessioneCasuale::FinestraAzzerata() {
  Gioco& g = sessione_.gioco();
  return sessione_.FinestraPrincipale() && g.f.DatIniz.enabled() && !g.partita.DatiIniziati &&
         !g.partita.InGioco && CelleConValore(g) == 0;
}

std::vector<Control*> SessioneCasuale::Controlli(const std::function<bool(Control&)>& scelta) {
  std::vector<Control*> v;
  sessione_.nomi().perOgni([&](Control& c) {
    if (scelta(c)) v.push_back(&c);
  });
  return v;
}

std::vector<Control*> SessioneCasuale::Controlli(Kind tipo) {
  return Controlli([tipo](Control& c) { return c.kind() == tipo; });
}

// A control for a click, a press or a release. Drawn evenly from every control, the 81 cells and
// the two dozen lines of the quick help would bury the few buttons that start anything; so a third
// of the draws take a single control that can take the event, a third any single control, and a
// third any control at all, disabled, hidden and array members included.
Control* SessioneCasuale::Bersaglio() {
  const int modo = Caso(3);
  std::vector<Control*> v = Controlli([this, modo](Control& c) {
    return modo == 2 || (c.index() < 0 && (modo == 1 || sessione_.Raggiungibile(c)));
  });
  if (v.empty()) v = Controlli([](Control&) { return true; });
  return v[Caso(static_cast<int>(v.size()))];
}

SessioneCasuale::Evento SessioneCasuale::SuControllo(const std::string& comando) {
  Control* c = Bersaglio();
  // A click on a list picks one of its lines.
  if (comando == "clic" && c->kind() == Kind::ListBox) {
    const int n = static_cast<ListBox*>(c)->count();
    if (n > 0)
      return {comando + " " + c->fullName() + "(" + std::to_string(Caso(n)) + ")", c, false};
  }
  return {comando + " " + c->fullName(), c, false};
}

SessioneCasuale::Evento SessioneCasuale::Estrai() {
  Gioco& g = sessione_.gioco();
  // The run starts from a schema, and after a reset it puts another one soon: an empty window
  // takes few events that do anything.
  // The game files come first, so that a replay makes them too.
  if (eventi_ == 0) return {"corpus", nullptr, false};
  if (eventi_ == 1 || (FinestraAzzerata() && Caso(4) == 0))
    return {"schema " + std::string(Uno<std::string_view>(kSchemi)), nullptr, false};
  // A schema just put on the grid is often verified at once: among every control "Gioca" would
  // hardly be clicked before the next reset, and the run's outcomes (the box that asks whether to
  // play a schema beyond the methods among them) would seldom be met.
  if (ultima_.starts_with("schema ") && sessione_.Raggiungibile(g.f.Gioca) && Caso(2) == 0)
    return {"clic Gioca", &g.f.Gioca, false};
  // A button held down is let go before anything else happens: the pointer is its own until then.
  if (premuto_) return {"rilascia " + premuto_->pulsante->fullName(), premuto_->pulsante, false};
  if (Evento f = SuFinestre(); !f.riga.empty()) return f;
  if (Evento t = SuTentativi(); !t.riga.empty()) return t;
  if (Evento t = SuStoria(); !t.riga.empty()) return t;
  // The hold-down displays wait for a game, the advanced functions, "Solo se" and a digit: drawn
  // among every control they would hardly ever be pressed once they can be.
  if (Caso(25) == 0) {
    std::vector<Control*> v;
    for (std::string_view t : kTenuti)
      if (Control* c = sessione_.nomi().trova(std::string(t)); c && sessione_.Raggiungibile(*c))
        v.push_back(c);
    if (!v.empty()) {
      Control* c = v[Caso(static_cast<int>(v.size()))];
      return {"premi " + c->fullName(), c, false};
    }
  }
  // The coach: a hint button held and let go, and the hint's move played, often enough to play
  // whole games.
  // A hint shown by "Dove ?" is often played at once, as a player following the coach does.
  if (ultima_ == "rilascia Cons3" && sessione_.Raggiungibile(g.f.Applica) && Caso(4) != 0)
    return {Caso(4) == 0 ? "tasto F2" : "clic Applica", &g.f.Applica, false};
  if (g.partita.InGioco && Caso(8) == 0) {
    if (sessione_.Raggiungibile(g.f.Applica) && Caso(2) == 0)
      return {"clic Applica", &g.f.Applica, false};
    Control* c = sessione_.nomi().trova(std::string(Uno<std::string_view>(kConsigli)));
    return {"premi " + c->fullName(), c, false};
  }
  // The file commands, among every control, would come up a few times in a run.
  if (Caso(40) == 0) {
    Control* c = sessione_.nomi().trova(std::string(Uno<std::string_view>(kComandiFile)));
    return {"clic " + c->fullName(), c, false};
  }
  // The candidate correction: in "Tutti" during play a right press on an empty cell opens it,
  // and while it is open its boxes are ticked and unticked and ESC ends it. Drawn among every
  // cell, box and key, a correction would hardly ever be opened and ended.
  if (g.f.CorCanF.visible() && Caso(2) == 0) {
    if (Caso(3) == 0) return {"tasto ESC", nullptr, false};
    const int k = Caso(g.f.cM.upperBound());
    return {"spunta cM(" + std::to_string(k) + (Caso(3) == 0 ? ") 1" : ") 0"), &g.f.cM[k], false};
  }
  // A schema on the grid is played, and play shows every candidate, often enough for that (from
  // "Nessuno", where play starts: a trial mode is left to its own events).
  if (!g.partita.InGioco && sessione_.Raggiungibile(g.f.Gioca) && Caso(10) == 0)
    return {"clic Gioca", &g.f.Gioca, false};
  if (g.partita.InGioco && g.consigli.ModoConsigli && g.Vista() == ModoVista::Nessuno &&
      sessione_.Raggiungibile(g.f.Sugge1) && Caso(10) == 0)
    return {"clic Sugge1", &g.f.Sugge1, false};
  if (g.partita.InGioco && g.consigli.ModoConsigli && g.Vista() == ModoVista::Tutti &&
      Caso(6) == 0) {
    std::vector<int> vuote;
    for (int c = 0; c < kCelle; ++c)
      if (!g.HaValore(c)) vuote.push_back(c);
    if (!vuote.empty()) {
      const int i = vuote[Caso(static_cast<int>(vuote.size()))];
      return {"casella " + std::to_string(i) + " premi destro", &g.f.caN[i], false};
    }
  }
  const int r = Caso(1000);
  if (r < 260) return SuControllo("clic");
  if (r < 300) return SuControllo("premi");
  if (r < 340) return SuControllo("rilascia");
  if (r < 540) {
    const int i = Caso(kCelle);
    std::string riga =
        "casella " + std::to_string(i) + " " + std::string(Uno<std::string_view>(kAzioniCasella));
    if (Caso(3) == 0) riga += " destro";
    if (Caso(4) == 0) riga += " maiusc";
    if (riga.ends_with("punta") && Caso(6) == 0) riga += " premuto";
    return {riga, &g.f.caN[i], false};
  }
  if (r < 720) {
    std::string_view tasto = Uno<std::string_view>(kTasti);
    // F11 makes ten schemas and more: drawn as often as the others, it would take most of the run.
    while (tasto == "F11" && Caso(20) != 0) tasto = Uno<std::string_view>(kTasti);
    std::string riga = "tasto " + std::string(tasto);
    const std::string_view m = Uno<std::string_view>(kModificatori);
    if (!m.empty()) riga += " " + std::string(m);
    return {riga, nullptr, false};
  }
  if (r < 750) {
    std::string testo;
    for (int n = 1 + Caso(6); n > 0; --n)
      testo += kCaratteri[Caso(static_cast<int>(kCaratteri.size()))];
    return {"scrivi " + testo, nullptr, false};
  }
  if (r < 780) {
    std::vector<Control*> v = Controlli(Kind::ComboBox);
    if (!v.empty()) {
      auto* cb = static_cast<ComboBox*>(v[Caso(static_cast<int>(v.size()))]);
      if (!cb->items().empty()) {
        const std::string& voce = cb->items()[Caso(static_cast<int>(cb->items().size()))];
        return {"scegli " + cb->fullName() + " " + std::string(Trim(voce)), cb, false};
      }
    }
    return SuControllo("clic");
  }
  if (r < 810) {
    std::vector<Control*> v = Controlli(Kind::CheckBox);
    if (v.empty()) return SuControllo("clic");
    Control* c = v[Caso(static_cast<int>(v.size()))];
    return {"spunta " + c->fullName() + (Caso(2) ? " 1" : " 0"), c, false};
  }
  if (r < 860) return {"risposta " + std::string(Uno<std::string_view>(kRisposte)), nullptr, false};
  if (r < 866) return {"file -", nullptr, false};
  if (r < 880) return {"file " + std::string(Uno<std::string_view>(NomiCorpus())), nullptr, false};
  if (r < 960) {
    std::vector<Control*> v = Controlli(Kind::Timer);
    if (v.empty()) return SuControllo("clic");
    Control* c = v[Caso(static_cast<int>(v.size()))];
    return {"timer " + c->fullName(), c, true};
  }
  if (Caso(2) == 0)
    return {"mostra " + std::string(Uno<std::string_view>(kVedute)), nullptr, false};
  return {"mostra " + Bersaglio()->fullName(), nullptr, false};
}

Control* SessioneCasuale::TenutoPremuto(const Evento& e) {
  if (!e.bersaglio || !e.riga.starts_with("premi ")) return nullptr;
  return Tra(kTenuti, *e.bersaglio) || Tra(kConsigli, *e.bersaglio) ? e.bersaglio : nullptr;
}

bool SessioneCasuale::Esegui(const Evento& e) {
  ++eventi_;
  Control* tenuto = TenutoPremuto(e);
  std::optional<Premuto> premuto;
  if (tenuto) {
    premuto.emplace();
    premuto->pulsante = tenuto;
    premuto->consiglio = Tra(kConsigli, *tenuto);
    for (int c = 0; c < kCelle; ++c) premuto->didascalie[c] = sessione_.gioco().f.caN[c].caption();
  }
  ultima_ = e.riga;
  Gioco& g = sessione_.gioco();
  DopoEvento d;
  if (e.bersaglio)
    d.irraggiungibile = e.timer ? !e.bersaglio->enabled() || sessione_.Terminato()
                                : !sessione_.Raggiungibile(*e.bersaglio);
  else if (PerFinestraPrincipale(e.riga))
    // ESC reaches a modal dialog, and closes it; every other key and command wants the window.
    d.irraggiungibile = e.riga.starts_with("tasto ESC") && sessione_.DialogoAperto()
                            ? !sessione_.FinestraPrincipale()
                            : !sessione_.FinestraLibera();
  // The hint's move is played only where "Applica" or its menu item can take the event.
  const bool applicabile =
      (e.riga == "clic Applica" && sessione_.Raggiungibile(g.f.Applica)) ||
      (e.riga == "clic AppTenta" && sessione_.Raggiungibile(g.f.AppTenta)) ||
      (e.riga.starts_with("tasto F2") && sessione_.Raggiungibile(g.f.mApplica));
  const bool inTentativo = g.Vista() == ModoVista::SuTutti || g.Vista() == ModoVista::SuDoppiette;
  const bool appTenta = inTentativo && applicabile && !e.riga.starts_with("clic Applica");
  d.tentativo =
      (inTentativo || e.riga.starts_with("clic Sugge") || e.riga.starts_with("clic mSugge")) &&
      EventoDiTentativo(e.riga);
  const Istantanea prima = Istantanea::Di(g, d.irraggiungibile);
  // The game before an undo that finds no trial mode or correction to leave: the redo that may
  // follow must give it back exactly.
  d.storia = EventoDiStoria(e.riga);
  std::optional<PassoStoria> primaDiQuesto;
  if (d.storia && g.consigli.ModoConsigli && !inTentativo) primaDiQuesto = FotoPasso(g);
  std::optional<PassoStoria> primaDellAnnulla = std::move(primaDellAnnulla_);
  primaDellAnnulla_.reset();
  if (primaDellAnnulla) d.primaDellAnnulla = &*primaDellAnnulla;
  // What the hint reasoned from: only for the events that may play it, a copy being no light
  // thing.
  std::optional<TestiCandidati> candidatiPrima;
  if (applicabile || d.tentativo) candidatiPrima = g.griglia.Can;
  const std::vector<std::string> mossePrima = g.tentativi.MosseTentativo;
  d.mossePrima = &mossePrima;
  d.appTenta = appTenta;
  d.prima = &prima;
  // The line goes to the record before it runs: if it brings the program down, the record ends
  // with it.
  std::streampos posto;
  if (registro_) {
    posto = registro_->tellp();
    *registro_ << e.riga << std::endl;
  }
  const long ignoratiPrima = sessione_.ignorati();
  diagnosi_.str("");
  const int esito = sessione_.Riga(e.riga);
  d.ignorato = sessione_.ignorati() != ignoratiPrima;
  d.nonDisponibile = esito == kSessioneNonDisponibile;
  ignorati_ += d.ignorato;
  nonDisponibili_ += d.nonDisponibile;
  schemi_ += e.riga.starts_with("schema ");
  righe_.push_back(d.nonDisponibile ? std::string(kNonDisponibile) + e.riga : e.riga);
  // The comment is longer than the line it replaces, so it covers it whole.
  if (registro_ && d.nonDisponibile) {
    registro_->seekp(posto);
    *registro_ << righe_.back() << std::endl;
  }
  if (esito != kSessioneOk && !d.nonDisponibile) {
    std::string m = diagnosi_.str();
    while (!m.empty() && m.back() == '\n') m.pop_back();
    return Guasto("il driver rifiuta il comando: " + m, {});
  }
  if (premuto_ && e.riga == "rilascia " + premuto_->pulsante->fullName()) {
    if (premuto_->consiglio)
      d.consiglioRilasciato = premuto_->pulsante;
    else
      d.didascaliePrima = &premuto_->didascalie;
  }
  d.applica = applicabile && !appTenta && e.riga != "clic AppTenta";
  if (candidatiPrima) d.candidatiPrima = &*candidatiPrima;
  d.riga = &e.riga;
  if (CellaValida(prima.correzione) && !CellaValida(g.correzione.Casella) &&
      e.riga.starts_with("tasto ESC")) {
    correzioniAccettate_ += g.griglia.Can[prima.correzione] != prima.candidatiCorretti;
    correzioniRifiutate_ += g.partita.NumErrori > prima.numErrori;
  }
  if (inizioGioco_) d.inizioGioco = &*inizioGioco_;
  for (const Invariante& i : Invarianti()) {
    std::string m = i.controlla(g, d);
    if (!m.empty()) return Guasto(std::string(i.nome) + ": " + m, i.mostra);
  }
  // An undo that took effect may be done again by the next event.
  if (primaDiQuesto && g.storia.Ripetibili.size() > prima.ripetibili &&
      g.storia.Annullabili.size() < prima.annullabili)
    primaDellAnnulla_ = std::move(primaDiQuesto);
  // The start of play: the grid of a game in play with nothing to undo or do again.
  if (!g.partita.InGioco)
    inizioGioco_.reset();
  else if (g.storia.Annullabili.empty() && g.storia.Ripetibili.empty())
    inizioGioco_ = g.griglia;
  // Only a press that reached its display waits for its release.
  if (premuto && (d.irraggiungibile || d.nonDisponibile)) premuto.reset();
  premuto_ = std::move(premuto);
  return true;
}

bool SessioneCasuale::Guasto(std::string guasto, std::string_view mostra) {
  guasto_ = std::move(guasto);
  mostra_ = mostra;
  if (registro_) *registro_ << Coda() << std::flush;
  return false;
}

bool SessioneCasuale::Gioca(long n) {
  for (long k = 0; k < n; ++k)
    if (!Esegui(Estrai())) return false;
  return true;
}

void SessioneCasuale::Registra(std::ostream& o) {
  registro_ = &o;
  o << Intestazione();
  for (const std::string& r : righe_) o << r << "\n";
  o << std::flush;
}

std::string SessioneCasuale::Intestazione() const {
  const std::string seme = std::to_string(seme_);
  return "# Sessione casuale di orvento-cli, seme " + seme +
         ".\n# Si ripete con: orvento-cli sessione --seme " + seme + " FILE\n";
}

std::string SessioneCasuale::Coda() const {
  if (guasto_.empty()) return {};
  std::string s = "# Evento " + std::to_string(eventi_) + " ('" + ultima_ + "'): " + guasto_ + "\n";
  if (!mostra_.empty()) s += "# Quello che il controllo legge:\n" + std::string(mostra_) + "\n";
  return s;
}

std::string SessioneCasuale::FileSessione() const {
  std::string s = Intestazione();
  for (const std::string& r : righe_) s += r + "\n";
  return s + Coda();
}

int ComandoCasuale(long eventi, std::uint64_t seme, std::ostream& out, std::ostream& err,
                   std::ostream* registro) {
  SessioneCasuale s(seme);
  if (registro) s.Registra(*registro);
  if (s.Gioca(eventi)) {
    out << "# sessione casuale, seme " << seme << ": " << s.eventi() << " eventi, " << s.ignorati()
        << " ignorati, " << s.nonDisponibili() << " non ancora disponibili, " << s.schemi()
        << " schemi\n";
    return 0;
  }
  err << "orvento-cli: sessione casuale, seme " << seme << ", evento " << s.eventi() << ": "
      << s.guasto() << "\n";
  out << s.FileSessione();
  return 1;
}

}  // namespace orv
