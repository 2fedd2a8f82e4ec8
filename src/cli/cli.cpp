/*
 * Parses the command line and hands each subcommand to its handler. The `sessione` command is
 * handled here: it runs either a scripted session, read from a file or standard input, or a random
 * session of a given number of events. A malformed command line writes usage to the error stream
 * and returns 2; otherwise the handler's own status is returned. NumeroIntero is the unsigned
 * decimal parser that the handlers here and `crea` use for their numeric arguments.
 */
#include "cli/cli.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/aiuto.h"
#include "cli/casuale.h"
#include "cli/crea_cli.h"
#include "cli/mossa_cli.h"
#include "cli/sessione.h"
#include "cli/stampa_cli.h"
#include "cli/verifica_cli.h"

namespace orv {

namespace {

// Options may come in any order. The first word that is not an option becomes the file; a second
// such word is a usage error. The seed defaults to 1, so every run without --seme uses the same
// seed.
int ComandoSessione(const std::vector<std::string>& args) {
  std::uint64_t seme = 1;
  std::optional<std::uint64_t> casuale;
  std::string file, salva;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seme") {
      if (i + 1 >= args.size()) {
        std::cerr << "orvento-cli: --seme vuole un numero\n" << kUsoSessione;
        return 2;
      }
      const std::optional<std::uint64_t> n = NumeroIntero(args[++i]);
      if (!n) {
        std::cerr << "orvento-cli: seme non valido: " << args[i] << "\n";
        return 2;
      }
      seme = *n;
    } else if (args[i] == "--casuale") {
      // The assignment inside the condition records the count. A missing word, a non-numeric word
      // and zero are all refused.
      if (i + 1 >= args.size() || !(casuale = NumeroIntero(args[++i])) || *casuale == 0) {
        std::cerr << "orvento-cli: --casuale vuole il numero di eventi\n" << kUsoCasuale;
        return 2;
      }
    } else if (args[i] == "--salva") {
      if (i + 1 >= args.size()) {
        std::cerr << "orvento-cli: --salva vuole un file\n" << kUsoCasuale;
        return 2;
      }
      salva = args[++i];
    } else if (file.empty()) {
      file = args[i];
    } else {
      std::cerr << kUsoSessione;
      return 2;
    }
  }
  // A random session reads no script, so naming a file together with --casuale is a usage error.
  // The log is opened before the session starts, so a path that cannot be written fails at once
  // with status 2.
  if (casuale) {
    if (!file.empty()) {
      std::cerr << kUsoCasuale;
      return 2;
    }
    std::ofstream registro;
    if (!salva.empty()) {
      registro.open(salva);
      if (!registro) {
        std::cerr << "orvento-cli: non riesco a scrivere " << salva << "\n";
        return 2;
      }
    }
    // ComandoCasuale takes a long, so the count is clamped first. For example,
    // 18446744073709551615 becomes LONG_MAX instead of turning negative in the cast.
    return ComandoCasuale(static_cast<long>(std::min<std::uint64_t>(*casuale, LONG_MAX)), seme,
                          std::cout, std::cerr, salva.empty() ? nullptr : &registro);
  }
  // --salva is accepted only together with --casuale.
  if (!salva.empty()) {
    std::cerr << kUsoCasuale;
    return 2;
  }
  if (file.empty()) {
    std::cerr << kUsoSessione;
    return 2;
  }
  // "-" reads the script from standard input.
  if (file == "-") return EseguiSessione(std::cin, std::cout, std::cerr, seme);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "orvento-cli: non riesco a leggere " << file << "\n";
    return 2;
  }
  return EseguiSessione(in, std::cout, std::cerr, seme);
}

}  // namespace

// Only a nonempty run of ASCII digits passes, which refuses signs, blanks and prefixes that stoull
// would otherwise skip or accept. A value above 2^64−1 makes stoull throw, and the exception is
// caught as nullopt. For example, "18446744073709551616" gives nullopt.
std::optional<std::uint64_t> NumeroIntero(const std::string& s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  try {
    return std::stoull(s);
  } catch (...) {
    return std::nullopt;
  }
}

int MainCli(int argc, char** argv) {
  // argv[0] is dropped. The first remaining word is the subcommand, and the words after it go to
  // its handler.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    StampaUso(std::cerr);
    return 2;
  }
  std::string cmd = args.front();
  args.erase(args.begin());
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    StampaAiuto(std::cout);
    return 0;
  }
  if (cmd == "--version") {
    StampaVersione(std::cout);
    return 0;
  }
  if (cmd == "sessione") return ComandoSessione(args);
  if (cmd == "verifica") return ComandoVerifica(args, std::cout, std::cerr);
  if (cmd == "crea") return ComandoCrea(args, std::cout, std::cerr);
  if (cmd == "mossa") return ComandoMossa(args, std::cout, std::cerr);
  if (cmd == "stampa") return ComandoStampa(args, std::cout, std::cerr);
  std::cerr << "orvento-cli: comando sconosciuto: " << cmd << "\n";
  StampaUso(std::cerr);
  return 2;
}

}  // namespace orv
