// The file tests' common ground: a folder of its own for each test, removed afterwards, with the
// small reads and writes the tests make in it, and a schema typed and verified, ready to play.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "creation/crea.h"
#include "model/celle.h"
#include "model/gioco.h"
#include "verification/verifica.h"

namespace orv::test {

class Cartella : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("orvento-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Percorso(const std::string& nome) const { return (dir_ / nome).string(); }
  void Scrivi(const std::string& nome, std::string_view testo) const {
    std::ofstream(Percorso(nome), std::ios::binary) << testo;
  }
  static std::string Leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // The CR LF line ends of a file.
  static int Linee(const std::string& percorso) {
    const std::string t = Leggi(percorso);
    int n = 0;
    for (std::size_t p = 0; (p = t.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
  }
  std::filesystem::path dir_;
};

// An easy schema, solved by the methods alone.
inline constexpr std::string_view kSchemaFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The schema typed and verified, ready to play.
inline void InGioco(Gioco& g, std::string_view schema = kSchemaFacile) {
  DatIniz_Click(g);
  for (int c = 0; c < kCelle; ++c)
    if (schema[c] != '.') ImpostaValore(g, c, schema[c], Origine::Nera);
  g.griglia.Riempite = g.griglia.Cifra.piene();
  Gioca_Click(g);
  ASSERT_TRUE(g.partita.InGioco);
}

}  // namespace orv::test
