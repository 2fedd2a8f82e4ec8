#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orv {

// `orvento-cli crea N [--livello L] [--cartella DIR] [--seme S]`; args are the words after
// "crea". Creates N schemas none of which rates " Facile", as the hidden key F11 does (or, with
// --livello, each of level L), each into DIR/NAME.sud. The seed, drawn from the clock without
// --seme, is printed first. Returns the exit status.
int ComandoCrea(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orv
