// The time of one hint: "Dove ?" pressed on every position of the coach's own play of each schema
// of top95 (hint, release, "Applica", until the grid is full or no method is left, which is the
// advice 17 and a search that found nothing). Prints the number of hints, their median and
// their worst time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "coach/consiglia.h"
#include "toolkit/scripted_platform.h"
#include "trials/applica.h"
#include "ui/finestra.h"
#include "verification/verifica.h"

int main() {
  using Orologio = std::chrono::steady_clock;
  std::ifstream in(std::string(ORVENTO_DATA_DIR) + "/top95.txt");
  std::vector<double> tempi;
  std::string schema;
  int schemi = 0;
  // Three rounds, the best time of each position kept: the machine's noise is not the coach's.
  for (int giro = 0; giro < 3; ++giro) {
    in.clear();
    in.seekg(0);
    std::size_t k = 0;
    while (std::getline(in, schema)) {
      orv::ScriptedPlatform piattaforma(1);
      orv::Gioco g(piattaforma);
      orv::CollegaEventi(g);
      orv::Form_Load(g);
      if (!orv::ScriviSchema(g, schema)) continue;
      orv::Gioca_Click(g);
      if (!g.partita.InGioco) continue;
      if (giro == 0) ++schemi;
      while (g.griglia.Riempite < orv::kCelle) {
        const auto t0 = Orologio::now();
        orv::Consiglio_Premi(g, orv::LivelloConsiglio::Dove);
        const double us = std::chrono::duration<double, std::micro>(Orologio::now() - t0).count();
        if (giro == 0)
          tempi.push_back(us);
        else if (k < tempi.size())
          tempi[k] = std::min(tempi[k], us);
        ++k;
        orv::Consiglio_Rilascia(g, orv::LivelloConsiglio::Dove);
        if (!g.f.Applica.enabled()) break;
        orv::Applica_click(g);
      }
    }
  }
  if (tempi.empty()) return 1;
  std::vector<double> ordinati = tempi;
  std::sort(ordinati.begin(), ordinati.end());
  std::printf("Consiglia su top95: %d schemi, %zu consigli, mediana %.1f us, peggiore %.1f us\n",
              schemi, ordinati.size(), ordinati[ordinati.size() / 2], ordinati.back());
  return 0;
}
