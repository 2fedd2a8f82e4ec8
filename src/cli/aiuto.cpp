/*
 * Writes the batch tool's texts to any output stream: the short usage of every command, the full
 * help with each command's options and the exit statuses, and the version line. The usage lines
 * come from the header's constants, so a command's usage reads the same in all three places it
 * appears.
 */
#include "cli/aiuto.h"

namespace orv {

// Prints the six usage lines in a fixed order (session, random session, verify, create, move,
// print), then one line pointing at --help. The help and version calls have no usage line here.
void StampaUso(std::ostream& out) {
  for (const char* u : {kUsoSessione, kUsoCasuale, kUsoVerifica, kUsoCrea, kUsoMossa, kUsoStampa})
    out << u;
  out << "(orvento-cli --help per l'aiuto completo)\n";
}

void StampaAiuto(std::ostream& out) {
  // ORVENTO_VERSION must expand to a string literal: it is joined to the neighbouring literals at
  // compile time, so the version sits inside the opening sentence. Each usage constant is followed
  // by its own description and options. The help therefore repeats exactly the lines StampaUso
  // prints, and ends with the exit statuses 0 to 3.
  out << "Orvento " ORVENTO_VERSION
         " - lo strumento a riga di comando dell'allenatore di Sudoku.\n"
         "\n"
      << kUsoSessione
      << "  Gioca una sessione utente dal FILE (- per lo standard input), un comando a riga;\n"
         "  # inizia un commento.\n"
         "    --seme N          seme dei numeri casuali del programma (predefinito 1)\n"
         "\n"
      << kUsoCasuale
      << "  Gioca N eventi casuali su una finestra propria e controlla il gioco dopo ognuno.\n"
         "    --seme S          seme degli eventi e del programma (predefinito 1)\n"
         "    --salva FILE      scrive nel FILE la sessione che la ripete, riga per riga\n"
         "\n"
      << kUsoVerifica
      << "  Verifica come \"Gioca\" ogni schema dei FILE: 81 caratteri a riga, '.' o '0' per una\n"
         "  casella vuota; le righe che iniziano con # sono commenti; - legge lo standard\n"
         "  input; un FILE .sud o .ss è un gioco salvato.\n"
         "    --csv             una riga CSV per schema invece del resoconto\n"
         "    --mosse           aggiunge l'elenco delle mosse\n"
         "    --soluzione       aggiunge la soluzione (81 cifre)\n"
         "    --thread N        schemi verificati in parallelo (da 1 a 16; predefinito: uno per\n"
         "                      processore)\n"
         "\n"
      << kUsoCrea
      << "  Crea N schemi come \"Crea un Sudoku nuovo\", ognuno nel file DIR/NOME.sud (mai al\n"
         "  posto di un file che c'è già), e stampa il seme usato, poi file, valutazione e\n"
         "  numero di dati di ogni schema.\n"
         "    --livello L       ogni schema è del livello L; senza, nessuno è Facile\n"
         "    --cartella DIR    la cartella dei file (predefinita: quella corrente)\n"
         "    --seme S          ripete gli schemi di una volta precedente (predefinito: un seme\n"
         "                      nuovo dall'orologio)\n"
         "\n"
      << kUsoMossa
      << "  Apre il gioco FILE (.sud o .ss) e stampa la mossa che il programma vi trova.\n"
         "    --tutti           la vista \"Tutti\" invece di \"Nessuno\"\n"
         "    --priorita K,...  i metodi delle chiavi K prima degli altri, in quell'ordine\n"
         "\n"
      << kUsoStampa
      << "  Verifica ogni gioco FILE (.sud o .ss, letto come lo legge \"Apri\") e scrive accanto\n"
         "  a ognuno il documento di stampa (.doc, Rich Text), stampandone il percorso.\n"
         "    --cartella DIR    scrive i documenti nella cartella DIR\n"
         "\n"
         "uso: orvento-cli --help | -h | help\n"
         "uso: orvento-cli --version\n"
         "\n"
         "Stato d'uscita: 0 riuscito; 1 uno schema non verificato (verifica), un livello non\n"
         "raggiunto (crea) o un controllo fallito (sessione --casuale); 2 uso sbagliato, file\n"
         "illeggibile o senza schemi; 3 una sessione ha raggiunto una funzione non ancora\n"
         "disponibile.\n";
}

// The same version literal as the help's first line, here after the tool's name and alone on its
// line.
void StampaVersione(std::ostream& out) {
  out << "orvento-cli " ORVENTO_VERSION "\n";
}

}  // namespace orv
