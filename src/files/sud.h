// The game file ".sud" as text: one quoted line a record row, each ended by CR LF.
#pragma once

#include <span>
#include <string>

namespace orv {

// Writes `righe` to the file `percorso`, made anew. False when the file cannot be written whole.
bool ScriviRigheSud(const std::string& percorso, std::span<const std::string> righe);

}  // namespace orv
