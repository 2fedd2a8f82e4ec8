// The random session and "Annulla" / "Ripeti": the events it draws for them and the checks it
// makes of them.
#include <string>

#include "cli/casuale.h"
#include "ui/storia.h"

namespace orv {

bool EventoDiStoria(const std::string& riga) {
  return riga == "clic mAnnulla" || riga == "clic mRipeti" || riga == "tasto z ctrl" ||
         riga == "tasto y ctrl";
}

SessioneCasuale::Evento SessioneCasuale::SuStoria() {
  Gioco& g = sessione_.gioco();
  Form1& f = g.f;
  if (!sessione_.FinestraLibera() || !g.partita.InGioco) {
    annullaInFila_ = 0;
    return {};
  }
  // Now and then every step is undone, one after the other, down to the start of play.
  if (annullaInFila_ > 0 && !g.storia.Annullabili.empty()) {
    --annullaInFila_;
    return Caso(2) ? Evento{"tasto z ctrl", nullptr, false} : Evento{"clic mAnnulla", &f.mAnnulla};
  }
  annullaInFila_ = 0;
  // Right after an undo, often the step done again.
  if (ultima_ == "clic mAnnulla" || ultima_ == "tasto z ctrl") {
    if (!g.storia.Ripetibili.empty() && Caso(3) == 0)
      return Caso(2) ? Evento{"tasto y ctrl", nullptr, false} : Evento{"clic mRipeti", &f.mRipeti};
  }
  if (Caso(40) != 0) return {};
  if (Caso(8) == 0) annullaInFila_ = 1000;
  switch (Caso(4)) {
    case 0:
      return {"clic mAnnulla", &f.mAnnulla};
    case 1:
      return {"clic mRipeti", &f.mRipeti};
    case 2:
      return {"tasto z ctrl", nullptr, false};
    default:
      return {"tasto y ctrl", nullptr, false};
  }
}

// The two items are enabled exactly when there is a step; an undo or a redo never lowers the
// errors counted and moves one step from one list to the other; done right after an undo, a redo
// gives back the game exactly as it was before the undo; every step undone, the grid is the one
// play started from.
std::string ControllaStoria(Gioco& g, const DopoEvento& e) {
  const StatoStoria& s = g.storia;
  if (g.f.mAnnulla.enabled() != !s.Annullabili.empty())
    return "Annulla abilitato con " + std::to_string(s.Annullabili.size()) + " passi";
  if (g.f.mRipeti.enabled() != !s.Ripetibili.empty())
    return "Ripeti abilitato con " + std::to_string(s.Ripetibili.size()) + " passi";
  if (!e.prima || !e.storia || e.irraggiungibile) return {};
  const Istantanea& p = *e.prima;
  if (g.partita.NumErrori < p.numErrori) return "errori contati scesi";
  const bool annullato = s.Annullabili.size() + 1 == p.annullabili &&
                         s.Ripetibili.size() == std::min(p.ripetibili + 1, kPassiStoria);
  const bool ripetuto = s.Ripetibili.size() + 1 == p.ripetibili &&
                        s.Annullabili.size() == std::min(p.annullabili + 1, kPassiStoria);
  if (!annullato && !ripetuto) {
    if (s.Annullabili.size() != p.annullabili || s.Ripetibili.size() != p.ripetibili)
      return "passi da " + std::to_string(p.annullabili) + "/" + std::to_string(p.ripetibili) +
             " a " + std::to_string(s.Annullabili.size()) + "/" +
             std::to_string(s.Ripetibili.size());
    return {};
  }
  // What was undone waits to be done again as it stood.
  const std::vector<PassoStoria>& altra = annullato ? s.Ripetibili : s.Annullabili;
  if (altra.back().griglia.Cifra != p.cifre) return "il passo messo da parte non è la griglia";
  // The errors excepted: undoing "Cancellazione Mosse" brings back the count it cleared, and
  // doing it again does not clear it a second time (the count has checks of its own above).
  PassoStoria ora = FotoPasso(g);
  if (e.primaDellAnnulla) ora.NumErrori = e.primaDellAnnulla->NumErrori;
  if (ripetuto && e.primaDellAnnulla && !(ora == *e.primaDellAnnulla)) {
    if (!(ora.griglia == e.primaDellAnnulla->griglia)) return "ripeti non ridà la griglia";
    for (int c = 0; c < kCelle; ++c)
      if (!(ora.caselle[c] == e.primaDellAnnulla->caselle[c]))
        return "ripeti non ridà la casella " + std::to_string(c) + ": \"" + ora.caselle[c].caption +
               "\", prima \"" + e.primaDellAnnulla->caselle[c].caption + "\"";
    return "ripeti non ridà il gioco di prima di annulla";
  }
  if (annullato && s.Annullabili.empty() && !s.Troncata && e.inizioGioco &&
      !(g.griglia == *e.inizioGioco))
    return "tutto annullato e la griglia non è quella dell'inizio";
  return {};
}

}  // namespace orv
