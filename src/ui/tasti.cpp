#include "ui/tasti.h"

#include <filesystem>
#include <string>
#include <vector>

#include "creation/crea.h"
#include "files/sud.h"
#include "model/azzera.h"
#include "model/candidati.h"
#include "model/celle.h"
#include "model/partita.h"
#include "model/registro.h"
#include "model/schema.h"
#include "model/vista.h"
#include "ui/avvio_chiusura.h"
#include "ui/correzione.h"
#include "verification/verifica.h"

namespace orv {

namespace {

constexpr int kF3 = 114;
constexpr int kF4 = 115;

// A text without any of its blanks.
std::string SenzaSpazi(std::string_view s) {
  std::string r(s);
  std::erase(r, ' ');
  return r;
}

// The yellow cell moves to `nuova`; the one it leaves turns white.
void SpostaCursore(Gioco& g, int nuova) {
  g.f.caN[g.partita.Cursore].setBackColor(kBianco);
  g.partita.Cursore = nuova;
  g.f.caN[nuova].setBackColor(kGialloCursore);
}

// During the entry of the givens the yellow cell goes on to the next one, after 80 to 0.
void AvanzaCursore(Gioco& g) {
  if (g.partita.InGioco) return;
  SpostaCursore(g, (g.partita.Cursore + 1) % kCelle);
}

// An arrow during the entry of the givens, with wrap-around at the edges.
void Freccia(Gioco& g, int codice) {
  if (g.partita.InGioco) return;
  const int c = g.partita.Cursore;
  int n = c;
  if (codice == tasti::Sinistra) n = c == 0 ? kCelle - 1 : c - 1;
  if (codice == tasti::Su) n = c < 9 ? c + 72 : c - 9;
  if (codice == tasti::Giu) n = c > 71 ? c - 72 : c + 9;
  SpostaCursore(g, n);
}

// A trial mode started again from its first step, as ESC asks.
void RiavviaTentativo(Gioco& g, OptionButton& modo) {
  Form1& f = g.f;
  modo.setValue(false);
  f.VaiTenta.setEnabled(false);
  f.VaiTenta.setBackColor(kFacciaPulsante);
  f.AppTenta.setEnabled(false);
  f.Sugge0.setValue(true);
  modo.setValue(true);
}

// ESC: every mark gone; a trial mode starts again; an open correction ends, taking the
// candidates left ticked.
void Esc(Gioco& g) {
  Form1& f = g.f;
  PulisciCaselle(g);
  g.partita.ValoreMarcato = 0;
  if (f.Sugge8.value()) RiavviaTentativo(g, f.Sugge8);
  if (f.Sugge6.value()) RiavviaTentativo(g, f.Sugge6);
  if (!g.consigli.ModoConsigli && f.CorCanF.visible()) TerminaCorrezione(g);
}

// Canc: the cursor cell loses its value; in play the schema is verified again from there.
void Cancella(Gioco& g) {
  Form1& f = g.f;
  const int c = g.partita.Cursore;
  // Nothing deleted, nothing to verify again.
  if (!g.HaValore(c)) return;
  g.griglia.Cifra.set(c, 0);
  g.griglia.Orig[c] = Origine::Nessuna;
  // Its candidates are worked out again by the verification; until then it has none computed.
  g.griglia.Can.set(c, "");
  Label& l = f.caN[c];
  l.setCaption("");
  l.setFontSize(g.geometria.DimCandidati);
  l.setForeColor(kRosso);
  --g.griglia.Riempite;
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  if (!g.partita.InGioco) return;
  // The run ends by choosing "Nessuno": the candidates are hidden until a view shows them again.
  g.verifica.InCancellazione = true;
  Gioca_Click(g);
  if (g.Vista() == ModoVista::Tutti) MostraCandidati(g);
  g.verifica.InCancellazione = false;
  if (g.Vista() != ModoVista::Tutti) NascondiCandidati(g);
  g.platform.repaintNow();
  AggiornaPannello(g);
}

// The checks of a digit typed in play, in their order. False when the move is refused.
bool ControllaMossa(Gioco& g, char d) {
  Form1& f = g.f;
  StatoPartita& p = g.partita;
  const int c = p.Cursore;
  const std::string n = NomeCasella(c);
  const std::string s = SenzaSpazi(g.verifica.Soluzione[c]);
  const std::string candidati = SenzaSpazi(g.griglia.Can[c]);
  const std::string cifra(1, d);
  if (!s.empty() && s == cifra) Messaggio(g, {"- MOSSA ESATTA in " + n + "."});
  if (!s.empty() && s != cifra) {
    Messaggio(g, {"- MOSSA ERRATA", "  Valore in " + n + " NON accettato!!"});
    ContaErrore(g);
    return false;
  }
  if (!candidati.empty() && g.griglia.Can[c].find(d) == std::string::npos) {
    Messaggio(g, {"- MOSSA ERRATA", "  Valore in " + n + " NON accettato!!"});
    ContaErrore(g);
    return false;
  }
  if (candidati.empty()) {
    Messaggio(g, {"- SOVRASCRITTURA NON GESTITA", "   ... utlizzare il tasto Canc.",
                  "  Valore in " + n + " NON accettato."});
    ContaErrore(g);
    return false;
  }
  if (s.empty()) {
    Messaggio(g, {"- MOSSA TENTATIVO", "  Valore in " + n + " accettato."});
    SemaforoGiallo(g);
    if (cifra != Trim(g.verifica.SoluzioneTentativi[c]) && !p.FlashPreso) {
      FlashPrimaErrore(g);
      if (p.CellaSegnalata == kNessunaCella) {
        p.CellaSegnalata = c;
        p.UltimaModifica = f.caN[c].caption() + " in " + cifra;
      }
    }
  }
  return true;
}

// The digit goes into the cursor cell: a given while the givens are typed, a blue move in play.
// False when the error check of play found the grid contradicted.
bool Piazza(Gioco& g, char d) {
  Form1& f = g.f;
  const int c = g.partita.Cursore;
  const bool inGioco = g.partita.InGioco;
  if (!g.HaValore(c)) ++g.griglia.Riempite;
  ImpostaValore(g, c, d, inGioco ? Origine::Blu : Origine::Nera);
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  if (inGioco) {
    // The digit becomes a move only once the grid has taken it: the error report greys the moves
    // that only trials decide, and one that contradicts the grid is not yet among them, so its
    // cell stays as the cursor left it. It stays red ("Cancellazione Mosse" takes it away with
    // the blue ones), and it is the player's move from then on, so that a game saved in that
    // state records it as a move and not as a given.
    g.griglia.Orig[c] = Origine::Nessuna;
    f.caN[c].setForeColor(kRosso);
    ControlloErrori(g, c, d);
    g.griglia.Orig[c] = Origine::Blu;
    if (!g.consigli.ModoConsigli) return false;
    f.caN[c].setForeColor(kBluMossa);
  }
  f.ImaCompl.setVisible(false);
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(true);
  if (g.griglia.Riempite == kCelle) FineGioco(g);
  return true;
}

}  // namespace

char CarattereDelTasto(int codice) {
  if (codice >= 97 && codice <= 109) codice -= 48;
  return static_cast<char>(codice);
}

void CreaDieciSchemi(Gioco& g) {
  std::vector<std::string> nonScritti;
  const std::filesystem::path cartella = g.platform.currentFolder();
  for (int n = 0; n < 10; ++n) {
    do {
      Azzera(g);
      mCrea_click(g);
    } while (g.verifica.ValutazioneTesto == " Facile");
    std::vector<std::string> righe;
    for (int r = 0; r < 9; ++r) righe.push_back(RigaValori(g, r));
    const std::string nome = g.file.NomeSchema + ".sud";
    if (!ScriviRigheSud((cartella / nome).string(), righe)) nonScritti.push_back(nome);
  }
  // Each creation wrote its report; the files the folder did not take are told after the last.
  if (!nonScritti.empty()) {
    g.f.ListCons.addItem("- NON HO POTUTO SCRIVERE:");
    for (const std::string& nome : nonScritti) g.f.ListCons.addItem("  " + nome);
  }
}

void Form_KeyDown(Gioco& g, int codice, int shift) {
  Form1& f = g.f;
  StatoPartita& p = g.partita;
  for (Button* b : {&f.Sugge3b, &f.Sugge3c, &f.Sugge3d}) b->setEnabled(false);
  if (codice == tasti::F2 || codice == kF3 || codice == kF4 || codice == tasti::F12) return;
  f.Applica.setEnabled(false);
  f.mApplica.setEnabled(false);
  if (codice == tasti::F11) {
    // Ten creations reset the window ten times: a game with unsaved moves is asked about first.
    if (PerditaConsentita(g, kDomandaF11)) CreaDieciSchemi(g);
    return;
  }
  if (codice == tasti::Esc) {
    Esc(g);
    return;
  }
  if (!g.consigli.ModoConsigli) return;
  if (g.Vista() == ModoVista::SuDoppiette || g.Vista() == ModoVista::SuTutti) return;
  if (!p.DatiIniziati) {
    Messaggio(g, {"- Clicca prima su 'Dati Iniziali'."});
    return;
  }
  if (shift & (kShift | kCtrl | kAlt)) return;
  const int c = p.Cursore;
  if (p.InGioco && g.HaValore(c) && g.griglia.Orig[c] == Origine::Nera) {
    Messaggio(g, {"- Le Caselle Nere NON sono", "  modificabili!"});
    return;
  }
  const char ch = CarattereDelTasto(codice);
  // The value the cell already holds, not what its label shows: under "Tutti" a cell with one
  // candidate left shows that digit, and typing it is the move to make.
  if (g.HaValore(c) && g.griglia.Cifra[c] == ch) return;
  if (codice == tasti::Canc) {
    Cancella(g);
    return;
  }
  if (codice == tasti::Destra) {
    AvanzaCursore(g);
    return;
  }
  if (codice == tasti::Sinistra || codice == tasti::Su || codice == tasti::Giu) {
    Freccia(g, codice);
    return;
  }
  if (ch > '0' && ch <= '9') {
    if (p.InGioco && !ControllaMossa(g, ch)) return;
    if (!Piazza(g, ch)) return;
  }
  // Every key that gets here (a digit placed, the space bar, a letter, 0) ends the same way.
  PulisciCaselle(g);
  AggiornaPannello(g);
  if (g.Vista() != ModoVista::Tutti) NascondiCandidati(g);
  AvanzaCursore(g);
}

}  // namespace orv
