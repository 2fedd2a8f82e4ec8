// The game files the random sessions open and save: good ones of every form, broken ones and
// hostile ones, written by the session command `corpus` into a folder of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// Writes the corpus into `cartella` (which must exist). False when a file could not be written.
bool ScriviCorpus(const std::string& cartella);

// The names a random session answers the file dialogs with: the files of the corpus, a file that
// is not there, a folder where a file is expected, and the names its saves write to (one in a
// folder that does not exist).
std::span<const std::string_view> NomiCorpus();

// A new empty folder under the system's temporary one; empty text when none could be made.
std::string CartellaTemporanea(std::uint64_t seme);

}  // namespace orv
