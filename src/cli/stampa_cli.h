#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orv {

// `orvento-cli stampa [--cartella DIR] FILE...`: each ".sud" or ".ss" game opened and verified as
// "Apri" does, and its print document written beside it (or into DIR), its path on `out`. A file
// refused, a game the verification does not solve or a document that cannot be written is
// reported on `err`, and the other files are still done. Returns the exit status: 0 when every
// document was written, 1 when some game did not verify, 2 for a bad command line, a file refused
// or a document not written.
int ComandoStampa(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orv
