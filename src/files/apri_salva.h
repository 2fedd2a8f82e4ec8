// The commands "Apri" and "Salva", their file dialogs and the option "Salva come File *.ss".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/sud.h"
#include "model/gioco.h"
#include "verification/verifica.h"

namespace orv {

inline constexpr const char* kTitoloApri = "Seleziona il file da aprire";
inline constexpr const char* kTitoloSalva = "Seleziona il file in cui salvare";
inline constexpr const char* kFiltroSud = "File sudoku *.sud|*.sud";
inline constexpr const char* kFiltroSS = "File sudoku *.ss|*.ss";
inline constexpr const char* kFiltroTesto = "Schemi di testo (*.txt *.sdk)|*.txt *.sdk";

// A game file read into a record, before anything of it reaches the game. `errore` is empty when
// the file is accepted; else it holds the blackboard lines that tell why not.
struct GiocoLetto {
  RigheRecord righe;
  int n = 0;
  std::vector<std::string> errore;
};

// True when the path ends with `estensione` (".sud"), whatever the case of its letters.
bool HaEstensione(std::string_view percorso, std::string_view estensione);

// True when the path names a ".ss" file: its last three characters, in lower case.
bool FileSS(const std::string& percorso);

// True when the path names a puzzle text (".txt", ".sdk"), read as a schema to play.
bool FileTesto(const std::string& percorso);

// Reads the game file `percorso` and checks it. A text that holds one schema in any common form
// (one line of 81, nine lines of nine, with or without separators) is read as that schema; a
// puzzle text (".txt", ".sdk") that does not is refused with the reason; any other file is read
// as ".ss" by its extension and ".sud" otherwise. A file that cannot be read, of more than
// kDimensioneMassimaFile bytes, of more fields than the record has rows, or without a single
// value in its grid rows is refused. `evento` runs between the lines of a ".ss" file.
GiocoLetto LeggiGioco(const std::string& percorso, const std::function<void()>& evento = {});

// The same reading and checks on the text of a file named `percorso`, already in memory.
enum class FormaFile { Sud, SS, Testo };
GiocoLetto LeggiTestoGioco(std::string_view testo, FormaFile forma, const std::string& percorso,
                           const std::function<void()>& evento = {});

// The index of the last row of the first n that is not empty once trimmed (-1 when none is).
int UltimaRigaPiena(const RigheRecord& righe, int n);

// The rows of an accepted game file as the record, restored on the grid (nothing verified).
void RipristinaLetto(Gioco& g, GiocoLetto letto);

// An accepted game file on the grid: the record restored, the caption naming NomeSchema, the
// game verified and, when the file carried candidates, the game restored again over what the
// verification left.
EsitoVerifica CaricaGioco(Gioco& g, GiocoLetto letto);

// "Apri" and "Apri un Sudoku esistente": the reset, the open dialog, the file read and checked,
// the record restored and verified; a game saved with its candidates gets them back after the
// verification. A refused file leaves the window as the reset left it, with the reason on the
// blackboard.
void Apri_Click(Gioco& g);

// "Salva": the record written afresh (with the question about the candidates when the game
// carries moves), the save dialog offering the game's name, the ".sud" or ".ss" file written.
// A file that cannot be written leaves the old one, the game and the record as they were.
void Salva_Click(Gioco& g);
// The same, telling whether the file was written (false: the dialog was cancelled or the file
// could not be written).
bool SalvaGioco(Gioco& g);

// "Salva come File *.ss": its check mark, read by the open and save commands when they run.
void mUsaSS_Click(Gioco& g);

// The base name the save dialog offers: the last path component cut before its first dot, or
// "Nuovo" and the next schema number for a blank name.
std::string NomeDaProporre(Gioco& g);

}  // namespace orv
