/*
 * Runs the `mossa` subcommand. It builds a game on the scripted platform as start-up does,
 * optionally reorders the method priorities, restores a ".sud" or ".ss" file, runs the move search
 * once and prints the found move as NAME="VALUE" lines. The order of steps matters: Form_Load
 * fills the priority table that Riordina rewrites, and candidates are computed only after the
 * record is restored.
 */
#include "cli/mossa_cli.h"

#include "cli/aiuto.h"
#include "files/apri_salva.h"
#include "model/azzera.h"
#include "model/candidati.h"
#include "model/registro.h"
#include "techniques/catalogo.h"
#include "techniques/tecniche.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

namespace orv {

namespace {

// Gives empty text for a field the move leaves unset, so every field is still printed.
std::string Opzionale(const std::optional<int>& v) {
  return v ? std::to_string(*v) : "";
}

// The keys listed go first, in their order; the other methods follow in the start-up order.
bool Riordina(Gioco& g, const std::string& elenco, std::ostream& err) {
  std::vector<std::string> prima;
  // Splits at commas; `p <= size` makes the last piece count too. For example, "13,01" gives "13"
  // and then "01". An empty piece, from a trailing comma or an empty list, is looked up like any
  // other key.
  for (std::size_t p = 0; p <= elenco.size();) {
    std::size_t q = elenco.find(',', p);
    if (q == std::string::npos) q = elenco.size();
    const std::string chiave = elenco.substr(p, q - p);
    p = q + 1;
    if (!MetodoDellaChiave(chiave)) {
      err << "orvento-cli: --priorita: chiave sconosciuta: " << chiave << "\n";
      return false;
    }
    prima.push_back(chiave);
  }
  std::array<std::string, kVociPriorita>& lista = g.tabelle.Priorita;
  // Entry 0 of the table is left as it is. The kNumeroMetodi entries after it are the methods, and
  // each is matched to a key by its first two characters.
  std::vector<std::string> voci(lista.begin() + 1, lista.begin() + 1 + kNumeroMetodi);
  std::vector<std::string> nuova;
  // For each key in turn, every method starting with it is moved up, and only once. So a key
  // repeated in the list has no further effect.
  for (const std::string& chiave : prima)
    for (const std::string& v : voci)
      if (v.compare(0, 2, chiave) == 0 && std::find(nuova.begin(), nuova.end(), v) == nuova.end())
        nuova.push_back(v);
  // Methods not named follow in their old relative order. The total stays kNumeroMetodi, so the
  // write-back fills exactly entries 1 to kNumeroMetodi.
  for (const std::string& v : voci)
    if (std::find(nuova.begin(), nuova.end(), v) == nuova.end()) nuova.push_back(v);
  for (std::size_t i = 0; i < nuova.size(); ++i) lista[i + 1] = nuova[i];
  return true;
}

}  // namespace

int ComandoMossa(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool tutti = false;
  std::string priorita, file;
  // A word longer than one character that starts with '-' is an unknown option, while a lone "-"
  // is taken as the file name. --priorita with no word after it falls through to usage.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--tutti") {
      tutti = true;
    } else if (args[i] == "--priorita" && i + 1 < args.size()) {
      priorita = args[++i];
    } else if (file.empty() && !(args[i].size() > 1 && args[i][0] == '-')) {
      file = args[i];
    } else {
      return err << kUsoMossa, 2;
    }
  }
  if (file.empty()) return err << kUsoMossa, 2;

  ScriptedPlatform piattaforma;
  Gioco g(piattaforma);
  CollegaEventi(g);
  Form_Load(g);
  if (!priorita.empty() && !Riordina(g, priorita, err)) return 2;

  GiocoLetto letto = LeggiGioco(file);
  if (!letto.errore.empty()) {
    err << "orvento-cli: " << file << ":";
    // Entries 1 to size−2 of the error list are printed on one line after the file name, each with
    // its first character dropped and then trimmed. The first and last entries are not printed.
    for (std::size_t i = 1; i + 1 < letto.errore.size(); ++i)
      err << " " << Trim(std::string_view(letto.errore[i]).substr(1));
    err << "\n";
    return 2;
  }
  const int n = letto.n;
  RipristinaLetto(g, std::move(letto));
  // A record whose last full row is below 18, such as a file of 9 or 18 rows, carries no candidate
  // rows, so candidates are computed. A 27-row file keeps its own.
  if (UltimaRigaPiena(g.registro.RigheDati, n) < 18) RicalcoloCandidati(g);
  // The game as play starts it: in play, the view chosen.
  g.partita.InGioco = true;
  // --tutti selects Sugge1, and otherwise Sugge0 is selected. Both are enabled before either is
  // set.
  for (OptionButton* o : {&g.f.Sugge0, &g.f.Sugge1}) o->setEnabled(true);
  (tutti ? g.f.Sugge1 : g.f.Sugge0).setValue(true);

  CercaMossa(g);
  if (!g.ricerca.Trovata) {
    out << "nessuna mossa\n";
    return 0;
  }
  const MossaTrovata& m = g.ricerca.Mossa;
  std::string rettangoli;
  // Joined with commas and no spaces; for example, rectangles 3 and 17 give "3,17".
  for (std::size_t i = 0; i < m.Rettangoli.size(); ++i)
    rettangoli += (i ? "," : "") + std::to_string(m.Rettangoli[i]);
  const std::pair<const char*, std::string> campi[] = {
      {"CodiceMetodo", m.CodiceMetodo},
      {"ValoreMossa", m.ValoreMossa},
      {"CasellaMossa", Opzionale(m.CasellaMossa)},
      {"ZonaMossa", Opzionale(m.ZonaMossa)},
      {"DaTogliere", m.DaTogliere},
      {"Gruppo", m.Gruppo},
      {"CaselleGruppo", m.CaselleGruppo},
      {"SecondaZona", Opzionale(m.SecondaZona)},
      {"Rettangoli", rettangoli},
  };
  // Values are written between quotes as they are, without escaping.
  for (const auto& [campo, valore] : campi) out << campo << "=\"" << valore << "\"\n";
  return 0;
}

}  // namespace orv
