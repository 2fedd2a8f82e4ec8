// What the batch tool says about itself: the usage line of each command (printed on its wrong
// use), the whole help of `orvento-cli --help` and the version.
#pragma once

#include <ostream>

namespace orv {

inline constexpr const char* kUsoSessione = "uso: orvento-cli sessione [--seme N] FILE|-\n";
inline constexpr const char* kUsoCasuale =
    "uso: orvento-cli sessione --casuale N [--seme S] [--salva FILE]\n";
inline constexpr const char* kUsoVerifica =
    "uso: orvento-cli verifica [--csv] [--mosse] [--soluzione] [--thread N] FILE...\n";
inline constexpr const char* kUsoCrea =
    "uso: orvento-cli crea N [--livello Facile|Medio|Difficile|Diabolico] [--cartella DIR] "
    "[--seme S]\n";
inline constexpr const char* kUsoMossa =
    "uso: orvento-cli mossa [--tutti] [--priorita 13,01,...] FILE\n";
inline constexpr const char* kUsoStampa = "uso: orvento-cli stampa [--cartella DIR] FILE...\n";

// The usage of every command, one line each, then a hint at --help (on a call with no command or
// an unknown one).
void StampaUso(std::ostream& out);

// `orvento-cli --help`: every command with its options and the exit status.
void StampaAiuto(std::ostream& out);

// `orvento-cli --version`.
void StampaVersione(std::ostream& out);

}  // namespace orv
