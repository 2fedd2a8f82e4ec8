// The print document: a plain description of the page (the file line, the grid, the legend, the
// example and the moves), its Rich Text writer, and "Prepara per la Stampa (file *.doc)". The
// window's printing draws the same description with its own painter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/gioco.h"

namespace orv {

// The texts of the page, each in one place: the writer and the painter read them from here.
inline constexpr std::string_view kCreditoStampa = "ORVENTO 2.3 - Team Orvento, dicembre 2026";
inline constexpr std::string_view kLettereColonne =
    "    a          b          c          d          e           f          g          h"
    "          i";
inline constexpr std::string_view kTitoloLegenda = "LEGENDA";
inline constexpr std::array<std::string_view, 19> kLegenda = {
    "XX= Incrociare",  "US=Una Cas.sola", "1n=Cand.nudo",   "1h=Cand.nasc.",  "2n=Coppia nuda",
    "2h=Coppia nasc.", "PR=Cand.prig.",   "3S=3Cand.3Cas.", "4S=4Cand.4Cas.", "3n=Terna nuda",
    "3h=Terna nasc.",  "XW=XWing",        "SW=SwordFish",   "4n=Quat.nuda",   "4h=Quat.nasc.",
    "TT=Tentativi",    "-R =su Riga",     "-C =su Colonna", "-Q =su Quadro"};
inline constexpr std::string_view kTitoloEsempio = "ESEMPIO";
inline constexpr std::string_view kRigaEsempio =
    "XX-R: 'Aa'=9 vuol dire \"Incrociando su una Riga si trova che in 'Aa' va 9\"";
inline constexpr std::string_view kTitoloMosse = "MOSSE";

// The geometry of the page, in points (1/72 inch) from the page's top left corner.
namespace pagina {
inline constexpr double kLarghezza = 7.6 * 72;
inline constexpr double kAltezza = 9.4 * 72;
inline constexpr double kMargineSinistro = 0.5 * 72;
inline constexpr double kMargineDestro = 0.5 * 72;
inline constexpr double kMargineAlto = 0.75 * 72;
inline constexpr double kMargineBasso = 0.5 * 72;
// The three lines above the grid (file line, empty line, column letters), each this tall, bring
// the grid's top edge to kAltoGriglia, where the box lines expect it.
inline constexpr double kInterlineaTesta = 46.0 / 3;
inline constexpr double kLato = 40;
inline constexpr double kSinistraGriglia = 32;
inline constexpr double kAltoGriglia = kMargineAlto + 3 * kInterlineaTesta;
inline constexpr double kBordoEsterno = 2.25;
// The row letters stand right of the grid, each centred on its row.
inline constexpr double kSinistraLettere = kSinistraGriglia + 9 * kLato + 10;
// The four lines that mark the 3 x 3 boxes: begin x, begin y, end x, end y.
struct Linea {
  double x1, y1, x2, y2;
};
inline constexpr std::array<Linea, 4> kLineeQuadri = {
    Linea{152, 97, 152, 462}, Linea{272, 97, 272, 462}, Linea{32, 220, 392, 220},
    Linea{32, 341, 392, 341}};
inline constexpr double kSpessoreLinee = 2;
// The second part of the page: legend, example and moves in six columns.
inline constexpr int kColonne = 6;
inline constexpr double kSpazioColonne = 0.23 * 72;
inline constexpr double kCorpoTesta = 12;
inline constexpr double kCorpoCifre = 28;
inline constexpr double kCorpoColonne = 8;
}  // namespace pagina

// The font of the grid's digits: a rounded, hand-written one; the document names the second as
// the alternative where the first is missing.
inline constexpr std::string_view kCarattereCifre = "Comic Neue";
inline constexpr std::string_view kCarattereCifreAlternativo = "Comic Sans MS";
inline constexpr std::string_view kCarattereTesto = "Arial";

// What the page shows, and nothing about how.
struct DocumentoStampa {
  // The game file's name as line 1 shows it: its last path component, extension included.
  std::string NomeFile;
  // The schema: nine rows of nine characters, a digit or a blank.
  std::array<std::string, 9> Righe;
  // The moves of the last verification, in order.
  std::vector<std::string> Mosse;
};

// The first line: "File: ", the name, nine blanks and the credit line.
std::string RigaFile(const DocumentoStampa& d);

// The page of the game as it stands: rows 0..8 of the record (each cut or padded to nine
// characters), the moves of the last verification and the game's name.
DocumentoStampa DescriviDocumento(const Gioco& g);

// Where the document of the game named `nomeSchema` goes: beside the game file, its extension
// (the last dot of the file's own name onwards) replaced by ".doc", or ".doc" added to a name
// without one; a bare name goes into `cartella`. Nothing when the name gives no file name (blank,
// or ending in a folder separator).
std::optional<std::string> PercorsoDocumento(const std::string& nomeSchema,
                                             const std::string& cartella);

// The document as Rich Text: a text word processors open as a formatted document. Characters
// beyond ASCII (the text is UTF-8) are written as Unicode escapes.
std::string TestoRTF(const DocumentoStampa& d);

// "Prepara per la Stampa (file *.doc)": the document of the game written beside it, through the
// safe write, with the progress and the outcome on the blackboard. Returns the path written, or
// nothing when no document was written.
std::optional<std::string> mCreaDoc_Click(Gioco& g);

// "Stampa...": the print dialog for a job named after the game, then the page drawn on the
// printer chosen. A page the printer refused is reported on the blackboard.
void mStampa_Click(Gioco& g);

}  // namespace orv
