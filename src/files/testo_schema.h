// Puzzle texts as people copy them from web pages, newspapers and other programs: one line of 81
// characters, nine lines of nine, or the grid with "|" and "-" separators and frame lines. One
// reader for the clipboard, the text files that "Apri" takes and the batch tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A text read as a schema. When `errore` is empty, `schema` holds 81 characters, a digit "1".."9"
// for a given and "." for an empty cell; otherwise `errore` holds the blackboard lines that say
// why the text is no schema.
struct SchemaLetto {
  std::string schema;
  std::vector<std::string> errore;
};

// The characters that stand for an empty cell.
inline constexpr std::string_view kVuoteSchema = "._-*0xX";

// Reads `testo` as one schema. Blank lines, lines starting with "#" and blanks at the ends of a
// line are ignored. Rows may separate their groups of three with "|" and blanks, and separator
// lines ("-----------", "---+---+---", "*-----------*", "+-------+-------+-------+") between
// them are skipped. Forms: one line of 81 cells, or nine lines of nine.
SchemaLetto LeggiTestoSchema(std::string_view testo);

// The 81 cells as one line: the digit of each cell, "." for an empty one. `cifre` holds a digit
// or 0 for each cell.
std::string LineaSchema(std::string_view cifre);

}  // namespace orv
