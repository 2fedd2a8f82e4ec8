// The game model: one object, owned by the main window, holding the grid, every per-game field
// and the window's controls. Each subsystem is a set of functions that take it by reference.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/cifre.h"
#include "model/finestre.h"
#include "model/form1.h"
#include "model/form3.h"
#include "model/form_livello.h"
#include "model/schema.h"
#include "model/testi_candidati.h"
#include "toolkit/platform.h"

namespace orv {

enum class Origine : char { Nessuna, Nera, Blu, Provvisoria };

enum class ModoVista { Nessuno, Tutti, SoloSe, SuDoppiette, SuTutti };

enum class LivelloConsiglio { Nessuno, Metodo, Valore, Dove };

// The move a search found. Fields a method does not write keep what they held.
struct MossaTrovata {
  std::string CodiceMetodo;
  std::string ValoreMossa;
  std::optional<int> CasellaMossa;
  std::optional<int> ZonaMossa;
  std::string DaTogliere;
  std::string Gruppo;
  std::string CaselleGruppo;
  std::optional<int> SecondaZona;
  std::array<int, 8> Rettangoli{};
  bool operator==(const MossaTrovata&) const = default;
};

// One row of the trial table: the cell and the candidate tried. A trial that failed keeps its
// cell in CasellaFallita and has Casella = kNessunaCella.
struct VoceTentativo {
  int Casella = -1;
  char Cifra = 0;
  int CasellaFallita = -1;
  bool operator==(const VoceTentativo&) const = default;
};

inline constexpr int kVociTentativi = 801;

inline constexpr int kRigheUsoMetodi = 21;
inline constexpr int kVociPriorita = 21;
inline constexpr int kNessunaCella = 99;

// The zones where one zone-by-zone search found nothing, by the stamps their values and texts
// had then (see NuovoTimbro).
struct ZoneSenzaEsito {
  std::array<std::uint64_t, kZone> valori{};
  std::array<std::uint64_t, kZone> testi{};
};
// The searches that remember them: a method, a group size and search or apply mode.
inline constexpr int kRicercheZona = 18;

// What X-Wing reads of one digit: per row, the positions whose text lists it, then those of
// them that hold a value.
using Firma = std::array<std::uint16_t, 18>;

// What the last restore of the record (RipristinaFlash, RipristinaFile) read, and what it left:
// the trials of a verification run restore the same Flash again and again. Its inputs are the
// record rows, how many blocks of them are used and the two cell font sizes; the result is the
// grid state and the caption, font and colours of each cell label.
struct LetturaRecord {
  struct Etichetta {
    std::string caption;
    Font font;
    Colore testo = 0;
    Colore sfondo = 0;
  };
  bool valida = false;
  std::array<std::string, 27> righe;
  int blocchi = 0;
  double dimValore = 0;
  double dimCandidati = 0;
  Cifre cifra;
  std::array<Origine, kCelle> orig{};
  TestiCandidati can;
  std::array<Etichetta, kCelle> etichette;
  // The revision of each cell label, and the load count of their array, just after the last
  // restore: a label whose revision has not moved since still shows what that restore left.
  std::array<std::uint64_t, kCelle> revisioni{};
  std::uint64_t struttura = 0;
};

// The grid lines and headings as the last layout (DisponiGriglia) left them: the change counts
// of their four control arrays just after it, and the geometry it placed them by. While neither
// has moved, every member still holds what that layout gave it.
struct LineeDisposte {
  bool valide = false;
  std::array<std::uint64_t, 4> modifiche{};
  int passo = 0;
  int sinistra = 0;
  int alto = 0;
};

// The parts of the game model. Each is plain data, grouped by the subsystem that owns it. The
// reset "Azzera Tutto" makes each per-game part anew, as a freshly built one, so a field added to
// them later is reset too; the parts that outlive a game (the method tables, the grid
// geometry, the creation in progress, the file names, the caches, the techniques' options) are
// left alone by it.

// The grid: the value, origin and candidate text of each cell.
struct Griglia {
  // The value of each cell: 0 for none, else the character shown.
  Cifre Cifra;
  std::array<Origine, kCelle> Orig{};
  TestiCandidati Can;
  int Riempite = 0;

  bool HaValore(int c) const { return CellaValida(c) && Cifra[c] != 0; }
  // The value as 1..9, 0 when the cell has none or holds something else.
  int Valore(int c) const {
    return HaValore(c) && Cifra[c] >= '1' && Cifra[c] <= '9' ? Cifra[c] - '0' : 0;
  }
  bool operator==(const Griglia&) const = default;
};

// The state record (RigheDati) and the Flash, and what the game files read from them.
struct RegistroFlash {
  std::array<std::string, 27> RigheDati;
  std::array<std::string, 27> RigheDatiCopia;
  int RigheUsate = 0;
  int RiempiteRegistrate = 0;
  int ConsigliInizioTentativi = 0;
  bool DatiRegistrati = true;
  bool InSalvataggio = false;
  bool CandidatiModificati = false;
  // The schema came from a file or from creation: its givens are already in RigheDati.
  bool Ricaricato = false;
  // Last non-empty row of the record opened or created; 18 or more: it carries candidates.
  int RigheLette = 0;
  bool operator==(const RegistroFlash&) const = default;
};

// The verification run behind "Gioca": its trials, its replay, the solution and the rating.
struct StatoVerifica {
  std::array<std::string, kCelle> Soluzione;
  std::array<std::string, kCelle> SoluzioneTentativi;
  std::array<int, kRigheUsoMetodi> UsoMetodiConta{};
  std::array<int, kRigheUsoMetodi> UsoMetodiSalvati{};
  int RigaMetodo = 0;
  // The run follows the deletion of a move: short report, no replay.
  bool InCancellazione = false;
  bool CandidatiPronti = false;
  // Rows 1..NumVociTentativi are used; row IndiceTentativo is the trial being tried (0: none).
  std::array<VoceTentativo, kVociTentativi> ElencoTentativi{};
  int NumVociTentativi = 0;
  int IndiceTentativo = 0;
  std::array<std::string, kCelle> ValoriInizio;
  // The replay's moves: entry i (1..NumMosse) is ElencoMosse[i - 1]. No limit on their number.
  std::vector<std::string> ElencoMosse;
  int NumMosse = 0;
  bool NessunErrore = true;
  bool InTentativo = false;
  int NumConsigli = 0;
  int Tentativi = 0;
  Colore ColoreMossa = kBluMossa;
  std::string ValutazioneTesto = "??";
  bool operator==(const StatoVerifica&) const = default;
};

// The move search and the techniques: the mode flags, the found move, the crossing's marks.
struct StatoRicerca {
  bool SoloRicerca = false;
  bool InRisoluzione = false;
  bool Trovata = false;
  MossaTrovata Mossa;
  int ValoreIniziale = 0;
  int ValoreFinale = 0;
  std::array<bool, kCelle> Esclusa{};
  bool operator==(const StatoRicerca&) const = default;
};

// Play: the cursor, the errors and the last change.
struct StatoPartita {
  std::string UltimaModifica;
  int CellaSegnalata = kNessunaCella;
  int NumErrori = 0;
  bool InGioco = false;
  bool DatiIniziati = false;
  bool FlashPreso = false;
  int Cursore = 0;
  // The cell that held the cursor before the last pointer event.
  int CursorePrecedente = 0;
  Colore SfondoCursore = kBianco;
  // The value whose cells are marked pink by a double click, 0 for none.
  int ValoreMarcato = 0;
  // The error check found a cell without candidates and reported it; the candidates are as it
  // left them until they are computed again or restored.
  bool ErroreInGriglia = false;
  // Trial options cv1 loaded beyond member 0.
  int NumOpzioniTentativo = 0;
  // The game on the grid was made by "Crea un Sudoku nuovo" (its solution is the creation's).
  bool SchemaCreato = false;
  bool operator==(const StatoPartita&) const = default;
};

// The hint coach: whether the hint panel is live, the level of the last hint button pressed, the
// waiting line of a search and whether the last hint found a move.
struct StatoConsigli {
  // Cleared while a trial or a candidate correction runs: the hint buttons ignore the mouse.
  bool ModoConsigli = true;
  // Kept after the release: while it is Dove, every redraw of the candidates shows them all.
  LivelloConsiglio Livello = LivelloConsiglio::Nessuno;
  // The waiting line, one dot longer at every tick of TempCons.
  std::string TestoAttesa;
  bool ConsiglioTrovato = false;
  // A search of the coach is running; a release of its button that arrives meanwhile (the search
  // lets events through) waits for the hint, so that its colours never outlive the button.
  bool InRicerca = false;
  LivelloConsiglio RilascioAtteso = LivelloConsiglio::Nessuno;
  bool operator==(const StatoConsigli&) const = default;
};

// The trial sheet of a cell: the digits it shows in a trial and, one mark for each, row V (the
// start candidate assumed true) and row F (assumed false). A mark is '_' (undetermined), 'v' or
// 'f'. A cell without digits has no sheet.
struct SegniCella {
  std::string Cifre;
  std::string RigaV;
  std::string RigaF;
  bool operator==(const SegniCella&) const = default;
};

// A strong relation of "su Doppiette": digit Cifra has exactly the two places Prima < Seconda
// in zone Zona.
struct Relazione {
  int Zona = 0;
  int Prima = 0;
  int Seconda = 0;
  char Cifra = 0;
  bool operator==(const Relazione&) const = default;
};

// The guided trials "su Tutti" and "su Doppiette": the sheets, the start, the step, the relations
// and the moves a trial proved. The lists grow as needed: a safe-move scan may prove thirty moves.
struct StatoTentativi {
  std::array<SegniCella, kCelle> Segni;
  // 'v' while the start candidate is assumed true, 'f' after the inversion.
  char FaseTentativo = 'v';
  int CasellaTentativo = 0;
  std::string CandidatoPartenza;
  int PassoTentativo = 0;
  std::array<bool, kCelle> DaEsaminare{};
  // The outcome of the last zone examined (0: none, 1..4 the contradictions) and its digit.
  int EsitoZona = 0;
  std::string CifraZona;
  std::string Conclusione;
  // Each entry: the cell with two digits, "-", 'v' (put) or 'f' (take away), "-", the digit.
  // NumeroMosse 0 with one entry is an ending that proved a single move.
  std::vector<std::string> MosseTentativo;
  int NumeroMosse = 0;
  std::vector<Relazione> Relazioni;
  bool operator==(const StatoTentativi&) const = default;
};

// The creation of a schema: the templates, the schema under construction and what it has lost,
// the schema kept as a fallback, and the running number of the schemas made. It outlives the
// resets that the creation itself makes, and the failed verification tells it so through
// CreazioneFallita after resetting the window.
struct StatoCreazione {
  bool InCreazione = false;
  bool CreazioneFallita = false;
  // Entry 0: nine rows of blanks; 1..6 the templates in letters, the chosen one relabelled into
  // a solution by GeneraSoluzione.
  std::array<std::array<std::string, 9>, 7> Modelli;
  // Template and symmetry of the creation in progress, shown while creating.
  int NumModello = 0;
  int Simmetria = 0;
  // The schema under construction, a digit or a blank per cell.
  std::array<std::string, 9> SchemaNuovo;
  // The cells removed and their solution digits, in order of removal.
  std::array<int, kCelle> CaselleRimosse{};
  std::array<char, kCelle> CifreRimosse{};
  int NumRimosse = 0;
  int UltimaRimossa = -1;
  int MinDati = 27;
  int MaxDati = 33;
  int SogliaMin = kCelle - 33;
  int SogliaMax = kCelle - 27;
  // The last solvable schema with at least SogliaMin cells removed.
  std::array<std::string, 9> CopiaSchema;
  bool CopiaValida = false;
  int NumRimosseCopia = 0;
  // Cells put back in this creation, and fresh solutions taken because too many were.
  int Ripristini = 0;
  int NuoveSoluzioni = 0;
  // Running number of the new schemas of this program run.
  int NumSchemi = 0;
  bool operator==(const StatoCreazione&) const = default;
};

// The schemas one "Crea un Sudoku per Livello" may make before it gives up. About one schema in
// 300 rates Diabolico, the rarest level; over 200 runs the longest took 1,472 schemas (1.5 s of
// processor). Reaching 5,000 would take a run of luck below one in ten million.
inline constexpr int kMaxSchemiLivello = 5000;

// The creation of a schema of the level asked ("Crea un Sudoku per Livello"): the level chosen
// in its dialog, the schemas made so far for it and the bound after which it gives up. The
// chosen level stays for the next time the dialog opens, so the reset leaves this part alone.
struct StatoLivello {
  // Position in kLivelli.
  int Livello = 0;
  // Schemas created by the run in progress or by the last one.
  int Schemi = 0;
  // No run makes more schemas than this.
  int MaxSchemi = kMaxSchemiLivello;
  bool InCorso = false;
  // The level the last run asked for, and whether the schema it left (named Nome) rates it.
  int Chiesto = 0;
  bool Raggiunto = false;
  std::string Nome;
  // The line the silent verification shows under its own while a run is in progress.
  std::string Progresso;
  bool operator==(const StatoLivello&) const = default;
};

// The panel "Mostra Candidati": the digit chosen for the view "Solo se" and its hold-down
// displays. The chooser keeps its text through a reset, and so does this.
struct StatoVista {
  std::string CandidatoScelto;
  bool operator==(const StatoVista&) const = default;
};

// The game files: the current game's name, the folder of the file commands and the help file.
// They outlive the reset: a game saved, reset and opened again keeps its folder.
struct StatoFile {
  // The full path after an open or a save, "Nuovo" and a number for a typed schema, the name the
  // creation gives a created one; one blank at start-up.
  std::string NomeSchema = " ";
  // The name the save dialog offers; it comes back as the name when that dialog is cancelled.
  std::string NomeProposto;
  // The folder of the first file command, empty until then: every dialog starts there.
  std::string CartellaLavoro;
  std::string FileGuida;
  bool operator==(const StatoFile&) const = default;
};

// The grid's geometry (twips) and the two cell font sizes.
struct Geometria {
  int Righe = 9;
  int Colonne = 9;
  int PassoCasella = 640;
  int OrigineSinistra = 0;
  int OrigineAlto = 0;
  bool GrigliaCostruita = false;
  int GrigliaDestra = 0;
  int GrigliaBasso = 0;
  double DimValore = 0;
  double DimCandidati = 0;
};

// The tables built at start-up: the labels of UsoMetodi and the method list, whose order the
// priority dialog changes and which outlives every game.
struct Tabelle {
  std::array<std::string, kRigheUsoMetodi> UsoMetodiEtichetta;
  std::array<std::string, kVociPriorita> Priorita;
  int NumMetodi = 0;
};

// Label writes held back while nobody can see them. Pass 1 of a verification places its values
// in white and rewrites the candidate texts around each of them, hundreds of times a schema,
// and then clears every one of those labels again; between its start and its end the window is
// not repainted and no label is read. So pass 1 keeps here what it would have written, and the
// labels get it, exactly as written, when the pass ends. A later write to the same label drops
// the entry (ImpostaValore, SvuotaCella, and every writer of all the candidate texts).
struct EtichetteSospese {
  enum class Tipo : std::uint8_t { Nessuna, Valore, Candidati };
  bool attive = false;
  std::array<Tipo, kCelle> tipo{};
  // Tipo::Valore: the digit, shown in the value font and the colour of a provisional value.
  std::array<char, kCelle> cifra{};
  // Tipo::Candidati: the caption; only texts in the program's form are held back, whose trimmed
  // digits live in a table that never changes.
  std::array<std::string_view, kCelle> candidati{};
};

// What only speeds things up: each entry says which inputs it was computed from and is used
// only when they are the same, so it survives a reset untouched.
struct Cache {
  // The background change count of the cell labels when they were last all made white
  // (SfondiBianchi).
  std::uint64_t BiancheDa = ~std::uint64_t{0};
  LetturaRecord UltimaLettura;
  LineeDisposte Linee;
  std::array<ZoneSenzaEsito, kRicercheZona> SenzaEsito{};
  // Per direction of X-Wing (rows, columns) and digit: what it read of the digit when it last
  // found nothing there.
  std::array<std::array<Firma, 10>, 2> XWingSenzaEsito{};
  EtichetteSospese Sospese;
};

// How the techniques read the candidates. Where every text is in the program's form they read
// the masks kept beside the texts, and the texts themselves otherwise; SoloTesti makes them read
// the texts always, so that a test can play the same games both ways and compare what they
// find. It outlives the reset, since a test that sets it means it for every game it plays.
struct OpzioniTecniche {
  bool SoloTesti = false;
};

// What a verification run need not write because its caller reads only its outcome and counts:
// the batch tool sets it once for all its puzzles (it outlives the reset); the window and the
// creation have everything written.
struct TestiNonLetti {
  // The replay's list of moves (NumMosse still counts them).
  bool ElencoMosse = false;
  // The solution grids printed in Peri and APeri.
  bool Soluzioni = false;
  // The blackboard's report of a verified run.
  bool Resoconto = false;
};

// The moves of the game as they stood when it was last saved or opened: closing asks about a
// game whose moves differ from them. Made anew by the reset, with the game.
struct StatoSalvataggio {
  // The digit of each cell holding a move (Blu), 0 elsewhere; all 0 until the game is saved or
  // opened, so that every move it holds is unsaved then.
  std::array<char, kCelle> Mosse{};
  // The candidates of each empty cell corrected by hand, as the save writes them; empty
  // elsewhere. A correction is the player's work as much as a digit.
  std::array<std::string, kCelle> Correzioni{};
  bool operator==(const StatoSalvataggio&) const = default;
};

// The candidate correction open over a cell: which cell it corrects, so that its end takes the
// boxes ticked for that cell wherever the cursor has gone meanwhile. kNessunaCella when none is.
struct StatoCorrezione {
  int Casella = kNessunaCella;
  bool operator==(const StatoCorrezione&) const = default;
};

// The clock of a game and the summary the status line gives of it: the time of play from the
// start of play to the end of the game, paused while the window is minimised, the errors and the
// hints asked. Made anew by the reset, so each game starts from nothing; stored nowhere.
struct StatoOrologio {
  bool Avviato = false;
  bool Finito = false;
  bool InPausa = false;
  // The clock's reading when the game started.
  double Avvio = 0;
  // Seconds of play before the stretch under way, and the clock's reading when that began.
  double Accumulati = 0;
  double InizioTratto = 0;
  // The time last shown: the time of play never goes back, whatever the clock says.
  double Mostrati = 0;
  int ConsigliChiesti = 0;
  // The errors when the game ended: the totals stay as they were then.
  int ErroriFinali = 0;
  bool operator==(const StatoOrologio&) const = default;
};

// The history of "Annulla" and "Ripeti": each step is what an action of the player in play
// could change, taken before it (or, for a step undone, before the undo): the grid, what the
// 81 cell labels showed, the filled count, the solution tables that Canc computes again, the
// error report and the completion picture, and the view they were shown in. An error stays
// counted whatever is undone or done again. A step costs 18,336 bytes on x86-64 (sizeof: the grid
// 5.4 KB with its texts and masks, the 81 labels 7.8 KB, the two solution tables 5.2 KB; every
// text of a cell fits in its string's own buffer, so nothing more is allocated). A game keeps at
// most kPassiStoria steps each way, the oldest dropped first: at most 18 MB in all, while a whole
// game (81 cells, a few actions each) takes a few hundred steps, a few MB at most.
struct EtichettaStoria {
  std::string caption;
  Font font;
  Colore testo = 0;
  Colore sfondo = 0;
  bool bordo = false;
  bool operator==(const EtichettaStoria&) const = default;
};
struct PassoStoria {
  Griglia griglia;
  std::array<EtichettaStoria, kCelle> caselle;
  std::array<std::string, kCelle> Soluzione;
  std::array<std::string, kCelle> SoluzioneTentativi;
  ModoVista vista = ModoVista::Nessuno;
  bool ErroreInGriglia = false;
  bool Completo = false;
  // The cursor and the marks, which the labels' colours show.
  int Cursore = 0;
  Colore SfondoCursore = kBianco;
  int ValoreMarcato = 0;
  // The errors counted then: a step puts back a greater count, never a smaller one.
  int NumErrori = 0;
  bool operator==(const PassoStoria&) const = default;
};
inline constexpr std::size_t kPassiStoria = 500;
struct StatoStoria {
  std::vector<PassoStoria> Annullabili;
  std::vector<PassoStoria> Ripetibili;
  // Set while an action runs; the reset makes the part anew and so clears it, which tells the
  // action's end that the game it began in is gone.
  bool InAzione = false;
  // The oldest steps went to make room: undoing them all no longer reaches the start of play.
  bool Troncata = false;
  bool operator==(const StatoStoria&) const = default;
};

// The size the window shows everything at, as "Ingrandisci", "Riduci" and "Dimensione normale"
// choose it: a level, 0 for the design size. It outlives the reset (a size is the player's, not
// the game's).
inline constexpr int kScalaMinima = -3;
inline constexpr int kScalaMassima = 6;
struct StatoScala {
  int Livello = 0;
  // Counts the three commands, so that the window takes the size asked even when the level
  // stays (Dimensione normale after the window was resized by hand).
  int Richieste = 0;
};
// How many times the design size a level shows (1 for level 0).
double FattoreScala(int livello);

// A schema the methods and the one-level trials do not solve, though it has one solution: the
// player chose to play it anyway, and its solution came from the exact solver. Made anew by the
// reset; every verification run that opens the game for play says again whether it is so.
struct StatoOltreMetodi {
  bool Attivo = false;
  bool operator==(const StatoOltreMetodi&) const = default;
};

// The windows around the main one and where the program stands in its life: the opening
// picture, the main window, the closing picture, the end. Left alone by the reset.
struct StatoFinestre {
  Form0 form0;
  Form9 form9;
  Form4 form4;
  // The main window is shown; false before the opening picture gives way and after closing.
  bool Form1Visibile = true;
  // The closing picture's timer ended the program: no window takes events any more.
  bool Terminato = false;
};

struct Gioco {
  explicit Gioco(Platform& platform) : platform(platform) {}
  Gioco(const Gioco&) = delete;
  Gioco& operator=(const Gioco&) = delete;

  Platform& platform;
  Form1 f;
  // The dialog "Gestione Priorità Consigli".
  Form3 f3;
  // The dialog "Crea un Sudoku per Livello".
  FormLivello fLiv;

  // Emptied by the reset: the per-game parts, each listed in kPartiDelGioco below.
  Griglia griglia;
  RegistroFlash registro;
  StatoVerifica verifica;
  StatoRicerca ricerca;
  StatoPartita partita;
  StatoConsigli consigli;
  StatoSalvataggio salvataggio;
  StatoCorrezione correzione;
  StatoTentativi tentativi;
  StatoOrologio orologio;
  StatoOltreMetodi oltre;
  StatoStoria storia;

  // Left alone by the reset.
  StatoCreazione creazione;
  StatoLivello livello;
  StatoVista vista;
  StatoFile file;
  Geometria geometria;
  Tabelle tabelle;
  Cache cache;
  OpzioniTecniche tecniche;
  TestiNonLetti nonLetti;
  StatoFinestre finestre;
  StatoScala scala;

  // Set while a verification, a search, a trial step or a creation runs: handlers that start
  // such work check it, so that events let through by the long procedure cannot start another.
  bool Occupato = false;

  bool HaValore(int c) const { return griglia.HaValore(c); }
  int Valore(int c) const { return griglia.Valore(c); }

  // Which option of the panel "Mostra Candidati" is selected.
  ModoVista Vista() const;
};

// One per-game part: its name and where it stands in the game model.
template <class Parte>
struct ParteDelGioco {
  using Tipo = Parte;
  const char* nome;
  Parte Gioco::*membro;
};

// The per-game parts, the one list that the reset (which makes each anew), its test and the
// random sessions' snapshot (which compares them before and after an event that must change
// nothing) all read. A new per-game part is a member of Gioco, comparable with ==, and one entry
// here: nothing else needs to name it.
inline constexpr std::tuple kPartiDelGioco{
    ParteDelGioco<Griglia>{"griglia", &Gioco::griglia},
    ParteDelGioco<RegistroFlash>{"registro", &Gioco::registro},
    ParteDelGioco<StatoVerifica>{"verifica", &Gioco::verifica},
    ParteDelGioco<StatoRicerca>{"ricerca", &Gioco::ricerca},
    ParteDelGioco<StatoPartita>{"partita", &Gioco::partita},
    ParteDelGioco<StatoConsigli>{"consigli", &Gioco::consigli},
    ParteDelGioco<StatoSalvataggio>{"salvataggio", &Gioco::salvataggio},
    ParteDelGioco<StatoCorrezione>{"correzione", &Gioco::correzione},
    ParteDelGioco<StatoTentativi>{"tentativi", &Gioco::tentativi},
    ParteDelGioco<StatoOrologio>{"orologio", &Gioco::orologio},
    ParteDelGioco<StatoOltreMetodi>{"oltre", &Gioco::oltre},
    ParteDelGioco<StatoStoria>{"storia", &Gioco::storia},
};

// f(nome, parte) for each per-game part of g, in the list's order; g may be const.
template <class G, class F>
void PerOgniParteDelGioco(G& g, F&& f) {
  std::apply([&](const auto&... p) { (f(p.nome, g.*(p.membro)), ...); }, kPartiDelGioco);
}

namespace dettaglio {
template <class... P>
std::tuple<P...> CopiaDi(const std::tuple<ParteDelGioco<P>...>&);
}  // namespace dettaglio

// A copy of every per-game part, in the list's order.
using CopiaPartiDelGioco = decltype(dettaglio::CopiaDi(kPartiDelGioco));

inline CopiaPartiDelGioco CopiaParti(const Gioco& g) {
  return std::apply([&](const auto&... p) { return CopiaPartiDelGioco{g.*(p.membro)...}; },
                    kPartiDelGioco);
}

// The name of the first per-game part in which two copies differ; nullptr when none does.
inline const char* PrimaParteDiversa(const CopiaPartiDelGioco& a, const CopiaPartiDelGioco& b) {
  const char* diversa = nullptr;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((diversa = diversa != nullptr || std::get<I>(a) == std::get<I>(b)
                    ? diversa
                    : std::get<I>(kPartiDelGioco).nome),
     ...);
  }
  (std::make_index_sequence<std::tuple_size_v<CopiaPartiDelGioco>>{});
  return diversa;
}

// A guard that marks the model busy for its lifetime; `attivo()` is false when it was already.
class Occupazione {
 public:
  explicit Occupazione(Gioco& g) : g_(g), attivo_(!g.Occupato) { g_.Occupato = true; }
  ~Occupazione() {
    if (attivo_) g_.Occupato = false;
  }
  Occupazione(const Occupazione&) = delete;
  Occupazione& operator=(const Occupazione&) = delete;
  bool attivo() const { return attivo_; }

 private:
  Gioco& g_;
  bool attivo_;
};

}  // namespace orv
