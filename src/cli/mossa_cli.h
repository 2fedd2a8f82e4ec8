#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orv {

// `orvento-cli mossa [--tutti] [--priorita 13,01,...] FILE`: the record of a ".sud" or ".ss"
// file restored (a file of 27 rows brings its candidates, any other gets them computed), then
// the move the move search finds there, every field of it, or "nessuna mossa". Returns the exit
// status: 0 with a move or without, 2 for a bad command line or a file refused.
int ComandoMossa(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orv
