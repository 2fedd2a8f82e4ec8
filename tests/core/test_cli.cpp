// The batch tool explains itself: the same help for its three spellings, and for each command's
// wrong use that command's own usage line.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "cli/aiuto.h"
#include "cli/cli.h"

namespace orv {
namespace {

// Captured outcome of one run of the tool: its exit code and everything it wrote to stdout and
// stderr.
struct Esito {
  int rc;
  std::string out, err;
};

// Builds argv with "orvento-cli" as argv[0], sends cout and cerr into string streams while MainCli
// runs, then puts the old buffers back so later test output reaches the console again.
Esito Esegui(std::vector<std::string> parole) {
  parole.insert(parole.begin(), "orvento-cli");
  std::vector<char*> argv;
  // The char pointers point into the strings held by parole, which is not changed again, so they
  // stay valid through the call.
  for (std::string& p : parole) argv.push_back(p.data());
  std::ostringstream out, err;
  std::streambuf* vecchioOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* vecchioErr = std::cerr.rdbuf(err.rdbuf());
  const int rc = MainCli(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(vecchioOut);
  std::cerr.rdbuf(vecchioErr);
  return {rc, out.str(), err.str()};
}

TEST(Cli, HelpHasThreeSpellingsAndNamesEveryCommandWithItsOptions) {
  const Esito aiuto = Esegui({"--help"});
  EXPECT_EQ(aiuto.rc, 0);
  EXPECT_EQ(aiuto.err, "");
  for (const char* u : {kUsoSessione, kUsoCasuale, kUsoVerifica, kUsoCrea, kUsoMossa})
    EXPECT_NE(aiuto.out.find(u), std::string::npos) << u;
  // Each option is sought with four leading spaces and a trailing space, so it must start an
  // indented line of the help and not merely occur inside other text.
  for (const char* opzione :
       {"--seme N ", "--salva FILE ", "--csv ", "--mosse ", "--soluzione ", "--thread N ",
        "--livello L ", "--cartella DIR ", "--tutti ", "--priorita K,... "})
    EXPECT_NE(aiuto.out.find("    " + std::string(opzione)), std::string::npos) << opzione;
  // The two other spellings must print exactly what "--help" printed.
  for (const char* altro : {"-h", "help"}) {
    const Esito e = Esegui({altro});
    EXPECT_EQ(e.rc, 0);
    EXPECT_EQ(e.out, aiuto.out) << altro;
  }
  const Esito v = Esegui({"--version"});
  EXPECT_EQ(v.rc, 0);
  EXPECT_EQ(v.out, "orvento-cli " ORVENTO_VERSION "\n");
}

// Each case must exit with 2, print nothing on stdout, and end stderr with the usage line given
// beside it.
TEST(Cli, EachCommandUsedWronglyEndsWithItsOwnUsage) {
  struct Caso {
    std::vector<std::string> args;
    const char* uso;
  };
  const Caso casi[] = {
      {{"sessione"}, kUsoSessione},
      {{"sessione", "a", "b"}, kUsoSessione},
      {{"sessione", "--casuale", "x"}, kUsoCasuale},
      {{"sessione", "--casuale", "5", "file"}, kUsoCasuale},
      {{"verifica"}, kUsoVerifica},
      {{"verifica", "--nulla", "f"}, kUsoVerifica},
      {{"crea"}, kUsoCrea},
      {{"crea", "2", "--livello", "Facilissimo"}, kUsoCrea},
      {{"mossa"}, kUsoMossa},
      {{"mossa", "--tutte", "f"}, kUsoMossa},
  };
  for (const Caso& k : casi) {
    const Esito e = Esegui(k.args);
    EXPECT_EQ(e.rc, 2) << k.args[0];
    EXPECT_EQ(e.out, "");
    EXPECT_TRUE(e.err.ends_with(k.uso)) << e.err;
  }
  // An unknown word also exits with 2, and the message naming it comes first on stderr.
  const Esito sconosciuto = Esegui({"gioca"});
  EXPECT_EQ(sconosciuto.rc, 2);
  EXPECT_TRUE(sconosciuto.err.starts_with("orvento-cli: comando sconosciuto: gioca\n"));
}

}  // namespace
}  // namespace orv
