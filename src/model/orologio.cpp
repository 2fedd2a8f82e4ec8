#include "model/orologio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orv {

namespace {

constexpr double kSecondiGiorno = 86400;

// Seconds from one reading of the clock to a later one: the clock counts from midnight, so a
// reading smaller than the first means that midnight came in between.
double Trascorsi(double da, double a) {
  const double d = a - da;
  return d < 0 ? d + kSecondiGiorno : d;
}

bool FinestraRidotta(const Gioco& g) {
  return g.f.windowState == WindowState::Minimized;
}

}  // namespace

double FattoreScala(int livello) {
  static constexpr double kFattori[] = {0.7, 0.8, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  static_assert(std::size(kFattori) == kScalaMassima - kScalaMinima + 1);
  return kFattori[std::clamp(livello, kScalaMinima, kScalaMassima) - kScalaMinima];
}

void AvviaOrologio(Gioco& g) {
  StatoOrologio& o = g.orologio;
  o = StatoOrologio{};
  o.Avviato = true;
  o.InizioTratto = o.Avvio = g.platform.secondsSinceMidnight();
  o.InPausa = FinestraRidotta(g);
}

double TempoDiGioco(Gioco& g) {
  StatoOrologio& o = g.orologio;
  if (!o.Avviato) return 0;
  double t = o.Accumulati;
  if (!o.Finito && !o.InPausa) t += Trascorsi(o.InizioTratto, g.platform.secondsSinceMidnight());
  o.Mostrati = std::max(o.Mostrati, t);
  return o.Mostrati;
}

void PausaOrologio(Gioco& g, bool pausa) {
  StatoOrologio& o = g.orologio;
  if (!o.Avviato || o.Finito || o.InPausa == pausa) return;
  // The stretch that ends is added up; a new one starts from the clock's reading.
  o.Accumulati = TempoDiGioco(g);
  o.InizioTratto = g.platform.secondsSinceMidnight();
  o.InPausa = pausa;
}

void FermaOrologio(Gioco& g) {
  StatoOrologio& o = g.orologio;
  if (!o.Avviato || o.Finito) return;
  o.Accumulati = TempoDiGioco(g);
  o.Finito = true;
  o.ErroriFinali = g.partita.NumErrori;
}

void ContaConsiglio(Gioco& g) {
  if (g.orologio.Avviato && !g.orologio.Finito) ++g.orologio.ConsigliChiesti;
}

std::string TestoDurata(double secondi) {
  const long s = static_cast<long>(std::floor(std::max(0.0, secondi)));
  char b[32];
  if (s >= 3600)
    std::snprintf(b, sizeof b, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
  return b;
}

std::string TestoOrologio(Gioco& g) {
  const StatoOrologio& o = g.orologio;
  if (!o.Avviato) return {};
  const std::string tempo = TestoDurata(TempoDiGioco(g));
  const int errori = o.Finito ? o.ErroriFinali : g.partita.NumErrori;
  const std::string resto = " · Errori " + std::to_string(errori) + " · Consigli chiesti " +
                            std::to_string(o.ConsigliChiesti);
  if (o.Finito) return "Partita finita in " + tempo + resto;
  return "Tempo di gioco " + tempo + (o.InPausa ? " (in pausa)" : "") + resto;
}

void SeguiOrologio(Gioco& g) {
  StatoOrologio& o = g.orologio;
  // While a verification or a creation runs, the grid holds the run's own values: the game
  // starts or ends when the run is over.
  if (g.Occupato) {
    g.f.statusLine = TestoOrologio(g);
    return;
  }
  // A creation plays many games silently before it opens one: the clock waits for that one.
  if (!o.Avviato && g.partita.InGioco && !g.creazione.InCreazione) AvviaOrologio(g);
  if (o.Avviato && !o.Finito && g.griglia.Riempite == kCelle) FermaOrologio(g);
  // It runs on through the closing picture, and stops with the program.
  const bool corre = o.Avviato && !o.Finito && !o.InPausa && !g.finestre.Terminato;
  if (g.f.TempGioco.enabled() != corre) g.f.TempGioco.setEnabled(corre);
  g.f.statusLine = TestoOrologio(g);
}

}  // namespace orv
