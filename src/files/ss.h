// The grid file ".ss": nine lines of digits in three groups of three separated by "|", "." for an
// empty cell, a line of hyphens between the bands. It carries only the values on the grid.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/sud.h"

namespace orv {

// Rows 0..8 of the record as a ".ss" text: the rows with "|" between the groups and "." for a
// blank, "-----------" after rows 2 and 5, every line ended by CR LF, and one more CR LF.
std::string TestoSS(const RigheRecord& righe);

// Reads up to nine rows of `testo` into righe[0..8] and returns how many it read. The plain form
// and the framed one ("*-----------*" borders, "|---+---+---|" separators, "|" at both ends of a
// row) read alike; the characters between the groups are dropped by their position, "." becomes
// a blank and any other character stays. A line ends at CR LF or at a bare LF; any other line,
// an empty one included, is a row. `evento`, when given, runs after each line.
int LeggiSS(std::string_view testo, RigheRecord& righe, const std::function<void()>& evento = {});

}  // namespace orv
