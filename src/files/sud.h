// The game file ".sud": one quoted field a record row, each line ended by CR LF. The reader takes
// fields, not lines, as a comma-delimited text reader does.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// No game file comes near this size (27 rows of a few dozen characters): a bigger file is no
// game of ours, and is refused before anything is read into the record.
inline constexpr std::size_t kDimensioneMassimaFile = 8192;

inline constexpr int kRigheRecord = 27;
using RigheRecord = std::array<std::string, kRigheRecord>;

// The rows as the file holds them: each between double quotes, then CR LF.
std::string TestoSud(std::span<const std::string> righe);

// Reads the fields of `testo` into righe[0], righe[1]… and returns how many it read; -1 when the
// text holds more fields than the record has rows (nothing past the 27th is read). A field that
// starts with a double quote runs to the next one and is kept exactly, blanks included (what
// follows it up to the comma or line end is dropped); an unquoted field runs to the next comma or
// line end and loses its surrounding blanks. A line end is CR LF, a bare LF or a bare CR.
int LeggiCampiSud(std::string_view testo, RigheRecord& righe);

// The name of a file as the program shows it: the part of its path after the last "/" or "\".
std::string NomeFileMostrato(const std::string& percorso);

// Writes `testo` as the whole of the file `percorso` without ever leaving it half written: the
// text goes to a temporary file beside it, which then takes its place. On failure the old file,
// if there was one, is as it was, and no temporary file is left. False on failure.
bool ScriviFileSicuro(const std::string& percorso, std::string_view testo);

// Writes `righe` as a ".sud" file (see ScriviFileSicuro). False when the file cannot be written.
bool ScriviRigheSud(const std::string& percorso, std::span<const std::string> righe);

// The name of the temporary file a save of `percorso` writes first.
std::string FileTemporaneo(const std::string& percorso);

enum class EsitoLettura { Letto, NonLeggibile, TroppoGrande };

// The whole of a file of at most kDimensioneMassimaFile bytes into `testo`.
EsitoLettura LeggiFile(const std::string& percorso, std::string& testo);

}  // namespace orv
