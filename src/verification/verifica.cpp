#include "verification/verifica.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/azzera.h"
#include "model/candidati.h"
#include "model/celle.h"
#include "model/partita.h"
#include "model/registro.h"
#include "model/vista.h"
#include "techniques/catalogo.h"
#include "techniques/tecniche.h"
#include "verification/esatto.h"

namespace orv {

const char* const kOltreITentativi = "  (oltre i tentativi a un livello)";

namespace {

constexpr double kSecondiGiorno = 86400.0;

std::string_view SuffissoZona(const std::optional<int>& z) {
  if (!z) return " ";
  if (*z < 9) return "-R";
  if (*z > 17) return "-Q";
  return "-C";
}

// The grid as it stands, into a solution table: each cell's digit, or a blank.
void RegistraGriglia(const Gioco& g, std::array<std::string, kCelle>& griglia) {
  for (int c = 0; c < kCelle; ++c) griglia[c].assign(1, g.HaValore(c) ? g.griglia.Cifra[c] : ' ');
}

// Prints a solution grid into a picture box, one row a line, each entry followed by a blank.
void StampaGriglia(PictureBox& p, const std::array<std::string, kCelle>& griglia) {
  p.clear();
  std::string riga;
  for (int r = 0; r < 9; ++r) {
    riga.clear();
    for (int k = 0; k < 9; ++k) {
      // Nearly always one character: appended as one.
      const std::string& v = griglia[9 * r + k];
      if (v.size() == 1)
        riga.push_back(v[0]);
      else
        riga += v;
      riga.push_back(' ');
    }
    p.print(riga);
  }
}

// "##0.00": at least one digit before the point, two after it.
std::string FormatoSecondi(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}

void MostraCaselle(Gioco& g, bool visibili) {
  for (int c = 0; c < kCelle; ++c) g.f.caN[c].setVisible(visibili);
}

// The hint buttons, the play menus and the view options, as play starts.
void AbilitaGioco(Gioco& g) {
  Form1& f = g.f;
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(true);
  for (MenuItem* m :
       {&f.mCanMoss, &f.mNuoVal, &f.mRicMan, &f.mSoluz, &f.mValuta, &f.mSugge0, &f.mSugge1})
    m->setEnabled(true);
  f.Sugge0.setEnabled(true);
  f.Sugge1.setEnabled(true);
  f.mSugge0.setChecked(true);
  f.mSugge1.setChecked(false);
}

// Two equal values in one zone: both digits red and the run does not start.
bool TrovaDoppione(Gioco& g) {
  for (int z = 0; z < kZone; ++z) {
    // Most zones hold no two equal digits: the value masks tell, and only a zone with a repeat,
    // or with a character that is no digit, is searched pair by pair. Such a zone holds fewer
    // different digits than filled cells.
    const int piene = 9 - ContaBit(g.griglia.Cifra.vuote()[z]);
    if (ContaBit(g.griglia.Cifra.cifre(z)) == piene) continue;
    for (int j = 0; j < 8; ++j) {
      const int a = Zona()[z][j];
      if (!g.HaValore(a)) continue;
      for (int k = j + 1; k < 9; ++k) {
        const int b = Zona()[z][k];
        if (!g.HaValore(b) || g.griglia.Cifra[a] != g.griglia.Cifra[b]) continue;
        g.f.caN[a].setForeColor(kRosso);
        g.f.caN[b].setForeColor(kRosso);
        g.f.ListCons.clear();
        g.f.ListCons.addItem("ERRORE NEI DATI CORRENTI!");
        g.f.ListCons.addItem("- correggi o Azzera.");
        return true;
      }
    }
  }
  return false;
}

enum class Passo { Trovato, TentativoFallito, Niente };

// One iteration of pass 1: the techniques in their fixed order, the first that finds something
// ends it. Its first two places, the last free cell and single candidate (key "02") and the
// hidden single (key "04"), wait for the first computation of the candidates.
Passo Iterazione(Gioco& g) {
  auto fallito = [&g] { return !g.verifica.NessunErrore && g.verifica.InTentativo; };
  g.ricerca.Trovata = false;

  CasellaSola(g);
  if (fallito()) return Passo::TentativoFallito;
  if (g.ricerca.Trovata) return Passo::Trovato;

  if (g.verifica.CandidatiPronti) {
    if (const int c = g.griglia.Can.primoSolo(); c >= 0) {
      PiazzaProvvisoria(g, c, g.griglia.Can.ridotto(c)[0]);
    }
    if (fallito()) return Passo::TentativoFallito;
    if (g.ricerca.Trovata) return Passo::Trovato;

    Nascosti(g, 1);
    if (fallito()) return Passo::TentativoFallito;
    if (g.ricerca.Trovata) return Passo::Trovato;
  } else {
    RicalcoloCandidati(g);
    g.verifica.CandidatiPronti = true;
    g.ricerca.Trovata = true;
    return Passo::Trovato;
  }

  // The rest of the pass in the catalogue's order, after the two places run above. The
  // techniques mark the cells they work on and nothing of that must stay; none of them reads a
  // background, so the grid is whitened once, when the iteration ends, not after each of them.
  Passo p = Passo::Niente;
  for (const Metodo* m : PrimoPasso().subspan(2)) {
    m->ricerca(g);
    if (m->controllaTentativo && fallito()) {
      p = Passo::TentativoFallito;
      break;
    }
    if (g.ricerca.Trovata) {
      p = Passo::Trovato;
      break;
    }
  }
  SfondiBianchi(g);
  return p;
}

void SegnaFallito(Gioco& g) {
  VoceTentativo& v = g.verifica.ElencoTentativi[g.verifica.IndiceTentativo];
  v.CasellaFallita = v.Casella;
  v.Casella = kNessunaCella;
}

// The next trial, from the Flash of the first stall; a placement that contradicts at once is a
// failed trial too. False when every row of the table has been tried.
bool ProssimoTentativo(Gioco& g) {
  for (;;) {
    ++g.verifica.Tentativi;
    if (!g.verifica.InTentativo) {
      PreparaTentativi(g);
      RegistraStato(g);
      RegistraGriglia(g, g.verifica.Soluzione);
    } else {
      RipristinaFlash(g);
    }
    g.verifica.InTentativo = true;
    ++g.verifica.IndiceTentativo;
    if (g.verifica.IndiceTentativo > g.verifica.NumVociTentativi) return false;
    const VoceTentativo& v = g.verifica.ElencoTentativi[g.verifica.IndiceTentativo];
    PiazzaProvvisoria(g, v.Casella, v.Cifra);
    if (g.verifica.NessunErrore) return true;
    SegnaFallito(g);
  }
}

// Pass 1: solves the grid in place with Provvisoria values. A contradiction reported outside a
// trial ends it: the givens have no solution, and going on would only report it again.
void Passata1Etichette(Gioco& g);

// Pass 1. Where nobody sees the cells (a creation hides them, the batch tool has no window)
// the labels of its provisional values and candidate texts are written once, at its end; or,
// when it solved the grid, not before the caller has emptied the provisional cells (or taken the
// Flash back), which writes every one of those labels anew: true then, and the caller writes what
// is left with ScriviEtichetteSospese.
bool Passata1(Gioco& g) {
  const bool sospendi = g.creazione.InCreazione || !g.platform.showsWindow();
  if (!sospendi) {
    Passata1Etichette(g);
    return false;
  }
  const int errori = g.partita.NumErrori;
  SospendiEtichette(g);
  Passata1Etichette(g);
  if (g.partita.NumErrori == errori && g.griglia.Riempite >= kCelle) {
    // The held-back writes stay, but no more are held back: from here on every label is written
    // as it changes.
    g.cache.Sospese.attive = false;
    return true;
  }
  ScriviEtichetteSospese(g);
  return false;
}

void Passata1Etichette(Gioco& g) {
  const int errori = g.partita.NumErrori;
  for (;;) {
    Passo p = Iterazione(g);
    if (g.partita.NumErrori > errori) return;
    if (p == Passo::Trovato) continue;
    if (p == Passo::Niente) {
      if (g.griglia.Riempite < kCelle && g.creazione.InCreazione) return;
      if (g.griglia.Riempite >= kCelle) {
        // The last-free-cell rule writes 45 minus the sum of the zone without looking at the
        // cell's column or box, so a "complete" grid is a solution only if every zone holds
        // nine different digits.
        if (g.griglia.Cifra.risolta()) return;
        if (!g.verifica.InTentativo) {
          // Givens without a solution: reported as the error check reports a contradiction.
          SegnalaErrore(g);
          return;
        }
        p = Passo::TentativoFallito;
      }
    }
    if (p == Passo::TentativoFallito) SegnaFallito(g);
    if (!ProssimoTentativo(g)) return;
  }
}

// Pass 2: the replay with the move search, in the player's priority order. Counts the methods
// and lists the moves.
void Passata2(Gioco& g) {
  const Cifre cifrePrima = g.griglia.Cifra;
  const std::array<Origine, kCelle> originiPrima = g.griglia.Orig;
  // The candidate texts go back whole, with their masks (moved back: the copy is not needed
  // after).
  TestiCandidati testiPrima = g.griglia.Can;
  // The cells are hidden while the replay fills them, so that a window repainting between moves
  // shows no label out of step with the grid. Without a window nobody looks.
  const bool nascondi = g.platform.showsWindow();
  if (nascondi) MostraCaselle(g, false);
  g.consigli.Livello = LivelloConsiglio::Dove;
  int totale = g.griglia.Riempite;
  // Each replay lists its own moves: a second verification of the same game starts afresh.
  g.verifica.ElencoMosse.clear();
  // Nobody reads the list of a silent run of a creation either: the schema it keeps is verified
  // again, aloud, when it opens.
  const bool elencoLetto = !g.nonLetti.ElencoMosse && !g.creazione.InCreazione;
  // About one move a cell: the list does not grow step by step.
  if (elencoLetto) g.verifica.ElencoMosse.reserve(kCelle);
  g.verifica.NumMosse = 0;
  bool tentativoGiocato = false;
  // Beyond the methods: once they stall, every cell left is a trial move with the solution's
  // digit, in cell order.
  bool soloTentativi = false;
  bool codiceLetto = false;
  std::string codice;
  std::string_view sigla;
  int riga = -1;

  for (;;) {
    g.ricerca.Trovata = false;
    g.ricerca.Mossa.CodiceMetodo.clear();
    if (!soloTentativi) CercaMossa(g);
    if (!g.ricerca.Trovata && totale < kCelle && g.oltre.Attivo) {
      soloTentativi = true;
      int c = 0;
      while (c < kCelle && g.HaValore(c)) ++c;
      if (c < kCelle) {
        g.ricerca.Mossa.CodiceMetodo = kCodiceTentativo.codice;
        g.ricerca.Mossa.ValoreMossa = Trim(g.verifica.Soluzione[c]);
        g.ricerca.Mossa.CasellaMossa = c;
        g.ricerca.Mossa.ZonaMossa.reset();
        g.ricerca.Trovata = true;
      }
    }
    // Where the methods stall, the trial that solved pass 1 is the move, once.
    if (!g.ricerca.Trovata && totale < kCelle && g.verifica.IndiceTentativo > 0 &&
        g.verifica.IndiceTentativo <= g.verifica.NumVociTentativi && !tentativoGiocato) {
      const VoceTentativo& v = g.verifica.ElencoTentativi[g.verifica.IndiceTentativo];
      tentativoGiocato = true;
      if (CellaValida(v.Casella) && !g.HaValore(v.Casella)) {
        g.ricerca.Mossa.CodiceMetodo = kCodiceTentativo.codice;
        g.ricerca.Mossa.ValoreMossa = std::string(1, v.Cifra);
        g.ricerca.Mossa.CasellaMossa = v.Casella;
        g.ricerca.Mossa.ZonaMossa.reset();
        g.ricerca.Trovata = true;
      }
    }
    if (!g.ricerca.Trovata || !g.ricerca.Mossa.CasellaMossa ||
        !CellaValida(*g.ricerca.Mossa.CasellaMossa))
      break;

    const int cella = *g.ricerca.Mossa.CasellaMossa;
    // Nothing below changes the found move.
    const std::string_view valore = Trim(g.ricerca.Mossa.ValoreMossa);
    // The search is deterministic: a move that changes nothing would be found again forever.
    if (valore.size() == 1 ? g.HaValore(cella) : Incornicia(valore) == g.griglia.Can[cella]) break;

    ++g.verifica.NumMosse;
    // The replay's values and candidates live only until the grid is put back below, every cell
    // hidden all the while (where there is a window) and every label written anew then: the
    // grid takes them, the labels need not.
    if (valore.size() == 1) {
      if (valore[0] != 0 && valore[0] != ' ') {
        g.griglia.Cifra.set(cella, valore[0]);
        g.griglia.Orig[cella] = Origine::Provvisoria;
        g.griglia.Can.setDaMaschera(cella, 0);
      }
      ++totale;
      ControlloErrori(g, cella, valore[0]);
    } else {
      g.griglia.Can.set(cella, Incornicia(valore));
    }

    // The moves come in runs of one method: the catalogue is searched again only when the code
    // changes. (Only the abbreviation and the row are kept: the code of an unknown entry would
    // point into the move.)
    if (!codiceLetto || g.ricerca.Mossa.CodiceMetodo != codice) {
      codice = g.ricerca.Mossa.CodiceMetodo;
      const CodiceMetodo v = DatiDelCodice(codice);
      sigla = v.sigla;
      riga = v.riga;
      codiceLetto = true;
    }
    if (riga >= 0) ++g.verifica.UsoMetodiConta[riga];
    if (!elencoLetto) {
      g.platform.processEvents();
      continue;
    }
    // "sigla-Z: 'Rc' =valore", written once into a string of its final size.
    const std::string_view zona = SuffissoZona(g.ricerca.Mossa.ZonaMossa);
    const char nome[] = {static_cast<char>('A' + cella / 9), static_cast<char>('a' + cella % 9)};
    std::string& voce = g.verifica.ElencoMosse.emplace_back();
    voce.reserve(sigla.size() + zona.size() + 8 + valore.size());
    voce.append(sigla).append(zona).append(": '", 3).append(nome, 2).append("' =", 3).append(
        valore);
    g.platform.processEvents();
  }

  // The values go back whole, as the candidate texts below: each cell emptied one by one would
  // update the zones' tables at every step. The writers below then find each value in place and
  // write only origins and labels.
  g.griglia.Cifra = cifrePrima;
  for (int c = 0; c < kCelle; ++c) {
    if (cifrePrima[c] != 0)
      ImpostaValore(g, c, cifrePrima[c],
                    originiPrima[c] == Origine::Blu ? Origine::Blu : Origine::Nera);
    else
      SvuotaCella(g, c);
  }
  if (nascondi && !g.creazione.InCreazione) MostraCaselle(g, true);
  g.griglia.Can = std::move(testiPrima);
}

}  // namespace

void PreparaTentativi(Gioco& g) {
  std::array<VoceTentativo, kVociTentativi>& elenco = g.verifica.ElencoTentativi;
  g.verifica.NumVociTentativi = 0;
  for (int c = 0; c < kCelle; ++c) {
    for (char d : g.griglia.Can.ridotto(c)) {
      if (g.verifica.NumVociTentativi + 1 >= kVociTentativi) break;
      ++g.verifica.NumVociTentativi;
      elenco[g.verifica.NumVociTentativi] = {c, d, -1};
    }
  }
  // Every other row empty, as in a table made anew. A table only ever fills its rows 1.., and no
  // filled row is an empty one (it has a digit): past the rows just written, the rows of an
  // older table end at the first empty row.
  elenco[0] = VoceTentativo{};
  for (int i = g.verifica.NumVociTentativi + 1; i < kVociTentativi && elenco[i] != VoceTentativo{};
       ++i)
    elenco[i] = VoceTentativo{};
  g.registro.ConsigliInizioTentativi = g.verifica.NumConsigli;
}

namespace {

// What the exact solver told of a grid the run did not complete.
enum class Diagnosi { NessunaSoluzione, PiuSoluzioni, OltreIMetodi };

void ScriviEsitoFallito(Gioco& g, Diagnosi d) {
  ListBox& l = g.f.ListCons;
  l.clear();
  l.addItem("ESITO CREAZIONE-VERIFICA");
  l.addItem("  riprovare o controllare.");
  switch (d) {
    case Diagnosi::NessunaSoluzione:
      l.addItem("- lo schema non ha soluzione:");
      l.addItem("  controllare i Valori digitati.");
      break;
    case Diagnosi::PiuSoluzioni:
      l.addItem("- lo schema ha più di una soluzione:");
      l.addItem("  manca qualche Valore.");
      break;
    case Diagnosi::OltreIMetodi:
      l.addItem("- lo schema ha una sola soluzione, ma");
      l.addItem("  i metodi e i tentativi a un livello");
      l.addItem("  non bastano a trovarla.");
      break;
  }
}

// After a failed run on typed givens: the window back in the entry of the givens, with them in
// place, the schema's name kept, and the outcome still on the blackboard.
void RitornaAiDati(Gioco& g, const std::array<char, kCelle>& dati, Diagnosi d) {
  Form1& f = g.f;
  const std::string titolo = f.caption;
  Azzera(g);
  ApriDatiIniziali(g);
  for (int c = 0; c < kCelle; ++c)
    if (dati[c] != 0) ImpostaValore(g, c, dati[c], Origine::Nera);
  g.griglia.Riempite = g.griglia.Cifra.piene();
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  f.caption = titolo;
  ScriviEsitoFallito(g, d);
}

// Beyond the methods, with the player's yes: the exact solver's digits fill the cells the run
// left empty, as trial placements would, so that the run goes on as after a trial that solved
// the grid.
void CompletaConLaSoluzione(Gioco& g, const std::array<char, kCelle>& soluzione) {
  g.oltre.Attivo = true;
  // No trial row solved it: "Mostra Mossa Risolutiva" and the replay must not take one.
  g.verifica.IndiceTentativo = 0;
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) PiazzaProvvisoria(g, c, soluzione[c]);
}

}  // namespace

namespace {

// The Flash taken in play before a wrong trial move: the record rows and what travels with them.
struct FlashDiGioco {
  std::array<std::string, 27> righe;
  int righeUsate = 0;
  int riempiteRegistrate = 0;
  std::array<int, kRigheUsoMetodi> usoMetodiSalvati{};
  // What a run that fails must not take from the game: the solution and the pictures of it.
  StatoVerifica verifica;
  StatoOltreMetodi oltre;
  std::vector<std::string> peri, aperi;
};

EsitoVerifica Verifica(Gioco& g);

}  // namespace

EsitoVerifica Gioca_Click(Gioco& g) {
  // The record is the Flash too, and a run writes its own rows into it. A Flash the player took
  // in play must outlive a run made in the middle of the game (after Canc), or reloading it
  // would bring back a mix of two records.
  // Held on the heap, and only when there is one: the record is large, and an empty optional of
  // it would still be cleared on the stack by every run of the batch tool.
  std::unique_ptr<FlashDiGioco> flash;
  if (g.partita.InGioco && g.partita.FlashPreso)
    flash = std::make_unique<FlashDiGioco>(FlashDiGioco{
        g.registro.RigheDati, g.registro.RigheUsate, g.registro.RiempiteRegistrate,
        g.verifica.UsoMetodiSalvati, g.verifica, g.oltre, g.f.Peri.lines(), g.f.APeri.lines()});
  const EsitoVerifica esito = Verifica(g);
  if (flash && esito.tipo == EsitoVerifica::Tipo::Fallita) {
    // Nothing solves the grid as the player left it: a wrong trial move is on it, the one the
    // Flash was taken for. The game goes back to that Flash, with the solution it had.
    g.verifica = flash->verifica;
    g.oltre = flash->oltre;
    g.f.Peri.clear();
    for (const std::string& r : flash->peri) g.f.Peri.print(r);
    g.f.APeri.clear();
    for (const std::string& r : flash->aperi) g.f.APeri.print(r);
    g.registro.RigheDati = flash->righe;
    g.registro.RiempiteRegistrate = flash->riempiteRegistrate;
    g.verifica.UsoMetodiSalvati = flash->usoMetodiSalvati;
    RicaricaFlash(g,
                  {"- VERIFICA NON RIUSCITA: con le mosse", "  fatte lo schema non ha soluzione.",
                   "FLASH RICARICATO ...", "... riprova con mosse diverse."});
    return esito;
  }
  if (flash && g.partita.InGioco) {
    g.registro.RigheDati = flash->righe;
    g.registro.RigheUsate = flash->righeUsate;
    g.registro.RiempiteRegistrate = flash->riempiteRegistrate;
    g.verifica.UsoMetodiSalvati = flash->usoMetodiSalvati;
    g.partita.FlashPreso = true;
    g.f.mRicFla.setEnabled(true);
  }
  return esito;
}

namespace {

EsitoVerifica Verifica(Gioco& g) {
  // Events let through by the replay must not start a second run.
  Occupazione occupato(g);
  Form1& f = g.f;
  EsitoVerifica esito;

  // The givens as the player typed them, for a run that fails.
  std::array<char, kCelle> dati{};
  if (!g.registro.Ricaricato && !g.creazione.InCreazione)
    for (int c = 0; c < kCelle; ++c)
      if (g.HaValore(c) && g.griglia.Orig[c] == Origine::Nera) dati[c] = g.griglia.Cifra[c];

  // 1. Preparation: the givens are recorded (every value on the grid, moves included).
  if (!g.registro.Ricaricato) {
    for (int r = 0; r < 9; ++r)
      g.registro.RigheDati[r] = g.registro.RigheDatiCopia[r] = RigaValori(g, r);
    g.registro.DatiRegistrati = true;
    g.registro.RigheUsate = 9;
  }
  if (g.creazione.InCreazione) MostraCaselle(g, false);
  if (TrovaDoppione(g)) {
    esito.tipo = EsitoVerifica::Tipo::ErroreDati;
    return esito;
  }
  // The grid the run starts from, for the exact solver when the run does not complete it.
  const std::array<char, kCelle> inizioRun = g.griglia.Cifra.valori();

  // 2. Start of pass 1.
  g.ricerca.SoloRicerca = false;
  g.partita.InGioco = true;
  f.DatIniz.setEnabled(false);
  f.Gioca.setEnabled(false);
  for (Control* c :
       std::initializer_list<Control*>{&f.ListCons, &f.Cons0, &f.Cons1, &f.Cons2, &f.Cons3,
                                       &f.Applica, &f.Tenta0, &f.VaiTenta, &f.AppTenta})
    c->setVisible(true);
  g.verifica.NumVociTentativi = 0;
  g.verifica.IndiceTentativo = 0;
  g.verifica.InTentativo = false;
  g.ricerca.ValoreIniziale = 1;
  g.ricerca.ValoreFinale = 9;
  const int erroriInizio = g.partita.NumErrori;
  g.verifica.ColoreMossa = kBianco;
  f.ListCons.clear();
  g.verifica.UsoMetodiConta.fill(0);
  if (!g.creazione.InCreazione)
    f.ListCons.addItem("VERIFICA IN CORSO");
  else
    RigheCreazione(g);
  g.verifica.NumConsigli = 0;
  f.Peri.clear();
  // A report nobody reads needs no clock.
  double inizio = g.nonLetti.Resoconto ? 0.0 : g.platform.secondsSinceMidnight();
  g.verifica.Tentativi = 0;
  g.verifica.CandidatiPronti = false;
  g.ricerca.InRisoluzione = true;

  const bool etichetteInSospeso = Passata1(g);
  esito.tentativi = g.verifica.Tentativi;

  // 5. Outcome of pass 1.
  if (g.partita.NumErrori > erroriInizio) {
    // The error report stays on the blackboard, and the run ends there: the values it placed
    // stay as provisional ones. The counter shows the values on the grid.
    g.verifica.InTentativo = false;
    g.ricerca.InRisoluzione = false;
    g.griglia.Riempite = g.griglia.Cifra.piene();
    f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
    esito.tipo = EsitoVerifica::Tipo::ErroreDati;
    return esito;
  }
  bool oltre = false;
  std::array<char, kCelle> soluzioneEsatta{};
  if (g.griglia.Riempite < kCelle && !g.creazione.InCreazione) {
    // What is really wrong: the player must not be told to check a typing that is right.
    const SoluzioniEsatte esatte = ContaSoluzioniEsatte(inizioRun);
    const Diagnosi d = esatte.numero == 0   ? Diagnosi::NessunaSoluzione
                       : esatte.numero == 1 ? Diagnosi::OltreIMetodi
                                            : Diagnosi::PiuSoluzioni;
    bool gioca = false;
    if (d == Diagnosi::OltreIMetodi && g.verifica.InCancellazione) {
      // A move deleted in a game played anyway: the game goes on, as it was chosen.
      gioca = true;
    } else if (g.partita.InGioco && g.partita.FlashPreso && d != Diagnosi::OltreIMetodi) {
      // In the middle of a game with a Flash of play the caller takes the game back to it.
      g.verifica.InTentativo = false;
      g.ricerca.InRisoluzione = false;
      g.creazione.CreazioneFallita = true;
      return esito;
    } else {
      ScriviEsitoFallito(g, d);
      if (d == Diagnosi::OltreIMetodi) {
        // The seconds of the report are the run's, not those the player takes to answer.
        const double domanda = g.platform.secondsSinceMidnight();
        gioca = g.platform.messageBox(
                    "La Verifica non riuscita: se si era richiesta la\n"
                    "creazione a programma, fare una nuova richiesta.\n"
                    "Giocare lo stesso?",
                    "", MsgButtons::YesNo, false) == MsgResult::Yes;
        inizio += g.platform.secondsSinceMidnight() - domanda;
      } else {
        g.platform.messageBox(
            "La Verifica non riuscita: se si era richiesta la\n"
            "creazione a programma, fare una nuova richiesta,\n"
            "se, invece, lo Schema è stato preso da un'altra\n"
            "fonte, controllare i Valori digitati.",
            "", MsgButtons::Ok, false);
      }
    }
    if (gioca) {
      CompletaConLaSoluzione(g, esatte.soluzione);
      soluzioneEsatta = esatte.soluzione;
      oltre = true;
    } else {
      g.verifica.InTentativo = false;
      g.ricerca.InRisoluzione = false;
      g.creazione.CreazioneFallita = true;
      esito.tipo = d == Diagnosi::NessunaSoluzione ? EsitoVerifica::Tipo::NessunaSoluzione
                   : d == Diagnosi::PiuSoluzioni   ? EsitoVerifica::Tipo::PiuSoluzioni
                                                   : EsitoVerifica::Tipo::OltreIMetodi;
      // Givens the player typed are kept, so that a wrong one can be put right; a schema that
      // came from a file goes, as the reset takes it, and the report is written again over the
      // reset's greeting. (A created schema always has its solution.)
      if (g.registro.Ricaricato) {
        Azzera(g);
        ScriviEsitoFallito(g, d);
      } else {
        RitornaAiDati(g, dati, d);
      }
      return esito;
    }
  }
  if (g.griglia.Riempite < kCelle) {
    // Creating: the creation reads CreazioneFallita and puts the removal back.
    g.verifica.InTentativo = false;
    g.ricerca.InRisoluzione = false;
    g.creazione.CreazioneFallita = true;
    return esito;
  }
  esito.tipo = EsitoVerifica::Tipo::Riuscita;
  g.oltre.Attivo = oltre;
  if (!g.creazione.InCreazione && !g.nonLetti.Resoconto) {
    f.ListCons.clear();
    if (g.verifica.InCancellazione) {
      f.ListCons.addItem("DOPO CANCELLAZIONE");
    } else {
      double secondi = g.platform.secondsSinceMidnight() - inizio;
      // A run that crosses midnight.
      if (secondi < 0) secondi += kSecondiGiorno;
      f.ListCons.addItem(g.registro.Ricaricato ? "GIOCO RICARICATO E VERIFICATO"
                                               : "ESITO DELLA VERIFICA");
      std::string tempo = "  (in " + FormatoSecondi(secondi) + " sec.";
      if (g.verifica.Tentativi == 0)
        tempo += ")";
      else
        tempo += " con " + std::to_string(g.verifica.Tentativi) +
                 (g.verifica.Tentativi == 1 ? " Tentativo)" : " Tentativi)");
      f.ListCons.addItem(tempo);
    }
    f.ListCons.addItem("- ho " + std::to_string(g.verifica.NumConsigli) +
                       " consigli, per risolverlo,");
  }
  if (!g.creazione.InCreazione) esito.consigli = g.verifica.NumConsigli;

  // 6. Recording the solution and clearing pass 1.
  const bool conTentativi = g.verifica.InTentativo;
  if (conTentativi) {
    g.verifica.UsoMetodiSalvati = g.verifica.UsoMetodiConta;
    // The record of the schema as it was before the run replaces the Flash.
    if (g.registro.RigheUsate == 27) g.registro.RigheDati = g.registro.RigheDatiCopia;
    RegistraGriglia(g, g.verifica.SoluzioneTentativi);
    if (!g.nonLetti.Soluzioni) StampaGriglia(f.APeri, g.verifica.SoluzioneTentativi);
    RipristinaFlash(g);
    f.mPerSuCom.setEnabled(true);
  }
  NascondiCandidati(g);
  f.Sugge1.setValue(false);
  f.mSoluz.setEnabled(true);

  if (g.verifica.Tentativi == 0) {
    RegistraGriglia(g, g.verifica.Soluzione);
    // Without trials there is no trial solution: one left by an earlier run must not be shown.
    for (auto& s : g.verifica.SoluzioneTentativi) s.clear();
  }
  // Played beyond the methods, every cell has the exact solver's digit, so that every move is
  // checked.
  if (oltre)
    for (int c = 0; c < kCelle; ++c)
      g.verifica.Soluzione[c] = g.verifica.SoluzioneTentativi[c] =
          std::string(1, soluzioneEsatta[c]);
  if (!g.nonLetti.Soluzioni) StampaGriglia(f.Peri, GrigliaSoluzione(g));

  for (int c = 0; c < kCelle; ++c)
    if (g.HaValore(c) && g.griglia.Orig[c] == Origine::Provvisoria) SvuotaCella(g, c);
  if (etichetteInSospeso) ScriviEtichetteSospese(g);
  if (!(conTentativi && g.registro.RigheLette >= 18)) {
    // Selecting "Tutti" writes every candidate text, and a few lines below every one of those
    // labels is emptied before anything reads it: the texts are held back and dropped there.
    g.cache.Sospese.attive = true;
    RicalcoloCandidati(g);
    g.cache.Sospese.attive = false;
  }
  g.verifica.InTentativo = false;
  g.ricerca.InRisoluzione = false;
  g.verifica.ColoreMossa = kBluMossa;
  f.ImaCompl.setVisible(false);
  if (g.verifica.InCancellazione) AbilitaGioco(g);

  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) {
      g.verifica.ValoriInizio[c].assign(1, g.griglia.Cifra[c]);
    } else {
      g.verifica.ValoriInizio[c].clear();
      AnnullaSospesa(g, c);
      f.caN[c].setCaption("");
    }
  }
  f.Sugge0.setValue(true);
  f.mSugge0.setChecked(true);
  g.griglia.Riempite = g.griglia.Cifra.piene();
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  if (g.verifica.InCancellazione) return esito;

  // 7. Pass 2.
  Passata2(g);
  Valutazione(g, 0);
  if (g.creazione.InCreazione) return esito;
  if (g.nonLetti.Resoconto) {
    AbilitaGioco(g);
    return esito;
  }
  f.ListCons.addItem("  valutazione Complessiva=" + g.verifica.ValutazioneTesto + ".");
  if (g.oltre.Attivo) f.ListCons.addItem(kOltreITentativi);
  if (g.griglia.Riempite == kCelle) {
    f.ListCons.clear();
    f.ListCons.addItem("IL GIOCO E' GIA' RISOLTO");
  } else {
    f.ListCons.addItem("ORA PUOI GIOCARE");
    f.ListCons.addItem("- usa i tasti qui sotto per i consigli.");
  }
  AbilitaGioco(g);
  return esito;
}

}  // namespace

void RigheCreazione(Gioco& g) {
  ListBox& l = g.f.ListCons;
  l.addItem("CREAZIONE IN CORSO - M." + std::to_string(g.creazione.NumModello) + "/S." +
            std::to_string(g.creazione.Simmetria));
  // A creation of a given level says how far it has gone.
  if (!g.livello.Progresso.empty()) l.addItem(g.livello.Progresso);
}

const std::array<std::string, kCelle>& GrigliaSoluzione(const Gioco& g) {
  return g.verifica.SoluzioneTentativi[0].empty() ? g.verifica.Soluzione
                                                  : g.verifica.SoluzioneTentativi;
}

void VerificaSolvibilita(Gioco& g) {
  g.f.Sugge1.setValue(false);
  const Font carattere = CarattereCandidati(g);
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) continue;
    Label& l = g.f.caN[c];
    l.setFont(carattere);
    l.setForeColor(kRosso);
    l.setCaption("");
  }
  Gioca_Click(g);
}

}  // namespace orv
