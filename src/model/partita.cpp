#include "model/partita.h"

#include "model/candidati.h"
#include "model/orologio.h"
#include "model/registro.h"

namespace orv {

void ContaErrore(Gioco& g) {
  Form1& f = g.f;
  SemaforoRosso(g);
  f.TempEr.setEnabled(true);
  ++g.partita.NumErrori;
  f.NErr.setCaption(TestoErrori(g.partita.NumErrori));
  // The summary of the status bar counts it at once.
  SeguiOrologio(g);
}

void SemaforoVerde(Gioco& g) {
  g.f.Semaf.setFillColor(kVerdeSemaforo);
  g.f.SemaLab.setBackColor(kVerdeSemaforo);
  g.f.SemaLab.setCaption("VAI");
}

void SemaforoRosso(Gioco& g) {
  g.f.Semaf.setFillColor(kRossoSemaforo);
  g.f.SemaLab.setBackColor(kRossoSemaforo);
  g.f.SemaLab.setCaption("ERR");
}

void SemaforoGiallo(Gioco& g) {
  g.f.Semaf.setFillColor(kGialloSemaforo);
  g.f.SemaLab.setBackColor(kGialloSemaforo);
  g.f.SemaLab.setCaption("???");
  g.f.TempEr.setEnabled(true);
}

void FineGioco(Gioco& g) {
  Form1& f = g.f;
  bool ok = true;
  for (int z = 0; z < kZone && ok; ++z) {
    int somma = 0;
    for (int c : Zona()[z]) {
      // What the cells show: a caption that is no digit counts as nothing.
      const std::string& t = f.caN[c].caption();
      somma += t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
    }
    ok = somma == 45;
  }
  f.ListCons.clear();
  f.ListCons.addItem("");
  f.ListCons.addItem("");
  if (!ok) {
    f.ListCons.addItem("CI SONO ERRORI !!");
    f.ImaCompl.setVisible(false);
    return;
  }
  f.ImaCompl.setVisible(true);
  f.ListCons.addItem("        CONGRATULAZIONI !!");
}

void FlashPrimaErrore(Gioco& g) {
  // Not a record of givens only: the moves and the candidates go with it.
  g.verifica.NumVociTentativi = 99;
  RegistraStato(g);
  g.partita.FlashPreso = true;
  g.f.mRicFla.setEnabled(true);
}

void RicaricaFlash(Gioco& g, std::initializer_list<const char*> messaggio) {
  Form1& f = g.f;
  StatoPartita& p = g.partita;
  // A save since the Flash rewrote the record, and one without the candidates (or with the grid
  // alone) left the rows after its own as an older record wrote them: only the rows it holds come
  // back, and the candidates are then worked out from the values.
  const bool conCandidati = g.registro.RigheUsate >= 27;
  RipristinaFlash(g);
  if (!conCandidati) RicalcoloCandidati(g);
  SemaforoVerde(g);
  f.ListCons.clear();
  for (const char* riga : messaggio) f.ListCons.addItem(riga);
  p.CellaSegnalata = kNessunaCella;
  p.UltimaModifica.clear();
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(true);
  g.consigli.ModoConsigli = true;
  p.FlashPreso = false;
  f.mRicFla.setEnabled(false);
  g.griglia.Riempite = g.griglia.Cifra.piene();
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  f.Sugge1.setValue(true);
}

}  // namespace orv
