/*
 * Writes a print document for each game file named on the command line and reports how each went.
 * ComandoStampa splits the arguments into an optional folder and the file list, then hands each
 * file to StampaUno. StampaUno builds a fresh scripted window, reads and verifies the game, picks
 * the document path and writes the RTF text.
 */
#include "cli/stampa_cli.h"

#include <algorithm>

#include "cli/aiuto.h"
#include "files/apri_salva.h"
#include "files/stampa.h"
#include "files/sud.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

namespace orv {

namespace {

// The reason of a refused file, in one line: the message's lines between its heading and the
// name.
std::string Motivo(const std::vector<std::string>& errore) {
  std::string m;
  for (std::size_t i = 1; i + 1 < errore.size(); ++i)
    m += " " + std::string(Trim(std::string_view(errore[i]).substr(1)));
  return m;
}

// One game: 0 written, 1 not verified, 2 refused or not written.
int StampaUno(const std::string& file, const std::string& cartella, std::ostream& out,
              std::ostream& err) {
  ScriptedPlatform piattaforma;
  Gioco g(piattaforma);
  CollegaEventi(g);
  // The window is set up as at start-up before the game is loaded into it.
  Form_Load(g);
  GiocoLetto letto = LeggiGioco(file);
  if (!letto.errore.empty()) {
    err << "orvento-cli: " << file << ":" << Motivo(letto.errore) << "\n";
    return 2;
  }
  g.file.NomeSchema = file;
  if (CaricaGioco(g, std::move(letto)).tipo != EsitoVerifica::Tipo::Riuscita) {
    err << "orvento-cli: " << file << ": la verifica non è riuscita, nessun documento\n";
    return 1;
  }
  const std::optional<std::string> percorso =
      cartella.empty() ? PercorsoDocumento(file, piattaforma.currentFolder())
                       : PercorsoDocumento(NomeFileMostrato(file), cartella);
  if (!percorso) {
    err << "orvento-cli: " << file << ": il nome non dà un nome di documento\n";
    return 2;
  }
  if (!ScriviFileSicuro(*percorso, TestoRTF(DescriviDocumento(g)))) {
    err << "orvento-cli: " << file << ": non riesco a scrivere " << *percorso << "\n";
    return 2;
  }
  out << *percorso << "\n";
  return 0;
}

}  // namespace

int ComandoStampa(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string cartella;
  std::vector<std::string> file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A trailing "--cartella" with no value falls through to the option branch and is refused.
    if (args[i] == "--cartella" && i + 1 < args.size())
      cartella = args[++i];
    else if (args[i].size() > 1 && args[i][0] == '-')
      return err << kUsoStampa, 2;
    else
      file.push_back(args[i]);
  }
  if (file.empty()) return err << kUsoStampa, 2;
  int esito = 0;
  // Keeps the worst status, so 0, 1 and 2 give 2, but every file is still tried.
  for (const std::string& f : file) esito = std::max(esito, StampaUno(f, cartella, out, err));
  return esito;
}

}  // namespace orv
