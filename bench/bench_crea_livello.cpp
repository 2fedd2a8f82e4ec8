// The time of "Crea un Sudoku per Livello" for each level over 200 seeds: how many schemas a run
// makes before one rates the level asked, and how long it takes (median and worst). The runs are
// unbounded here, so that the figures say where the bound of the command should stand.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "creation/crea_livello.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

int main(int argc, char** argv) {
  using Orologio = std::chrono::steady_clock;
  const int semi = argc > 1 ? std::atoi(argv[1]) : 200;
  for (int livello = 0; livello < 4; ++livello) {
    std::vector<double> tempi, cpu;
    std::vector<int> schemi;
    int mancati = 0;
    for (int seme = 1; seme <= semi; ++seme) {
      orv::ScriptedPlatform piattaforma(static_cast<std::uint64_t>(seme));
      orv::Gioco g(piattaforma);
      orv::CollegaEventi(g);
      orv::Form_Load(g);
      g.livello.MaxSchemi = 1000000;
      const auto t0 = Orologio::now();
      const std::clock_t c0 = std::clock();
      if (!orv::CreaPerLivello(g, livello)) ++mancati;
      tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
      cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
      schemi.push_back(g.livello.Schemi);
    }
    std::sort(tempi.begin(), tempi.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(schemi.begin(), schemi.end());
    const std::size_t m = tempi.size() / 2;
    // The processor time too: on a shared machine the clock on the wall counts the others' work.
    std::printf(
        "%-10s %d semi: tempo mediano %.1f ms, massimo %.1f ms (processore: %.1f ms, %.1f ms); "
        "schemi mediani %d, massimo %d%s\n",
        orv::kLivelli[static_cast<std::size_t>(livello)], semi, tempi[m], tempi.back(), cpu[m],
        cpu.back(), schemi[m], schemi.back(), mancati ? " (livello mancato!)" : "");
  }
}
