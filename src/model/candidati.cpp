#include "model/candidati.h"

#include <bit>

#include "model/celle.h"
#include "model/orologio.h"
#include "model/partita.h"
#include "model/vista.h"

namespace orv {

void TogliPresenti(Gioco& g, int c, int z) {
  if (!CellaValida(c) || !ZonaValida(z)) return;
  for (int j = 0; j < 9; ++j) {
    if (g.griglia.Can.ridotto(c).size() == 1) return;
    int k = Zona()[z][j];
    if (g.HaValore(k)) g.griglia.Can.togli(c, g.griglia.Cifra[k]);
    if (g.griglia.Can.ridotto(c).size() == 1) return;
  }
}

namespace {

// The view "Tutti" selected and the candidates shown. Selecting the option runs its handler,
// which shows them; only a window without its handlers wired needs showing them here.
void SelezionaTutti(Gioco& g) {
  g.f.Sugge1.setValue(true);
  if (!g.f.Sugge1.onClick) MostraCandidati(g);
}

// The error check left a cell without candidates: told at once, but only NessunErrore tells it
// inside a trial.
void Contraddizione(Gioco& g) {
  g.verifica.NessunErrore = false;
  if (!g.verifica.InTentativo) SegnalaErrore(g);
}

}  // namespace

namespace {

// Three bits (0..2) spread over a zone's nine positions: bit i to positions 3i..3i+2 (a row of
// boxes seen from a row, the rows of a box), or to positions i, i+3, i+6 (the columns of a box).
constexpr std::uint16_t Terzine(unsigned b) {
  return static_cast<std::uint16_t>((b & 1 ? 0007u : 0u) | (b & 2 ? 0070u : 0u) |
                                    (b & 4 ? 0700u : 0u));
}
constexpr std::uint16_t Colonnine(unsigned b) {
  return static_cast<std::uint16_t>(b * 0111u);
}

// The positions of every zone whose empty cell sees no digit d in its row, column and box: what
// the candidate masks of a recomputation give, found a zone and a digit at a time.
TestiCandidati::PostiZone PostiLiberi(const Cifre& v) {
  TestiCandidati::PostiZone posti{};
  const std::array<std::uint16_t, kZone>& vuote = v.vuote();
  for (int d = 1; d <= 9; ++d) {
    const unsigned righe = v.righe(d), colonne = v.colonne(d), quadri = v.quadri(d);
    // What shuts d out, worked out once per band (b) and stack (s) of boxes: for a row, the
    // columns holding d and the boxes of its band holding d; for a column, the rows holding d and
    // the boxes of its stack holding d; for a box, its three rows and its three columns.
    std::array<unsigned, 3> riga{}, colonna{}, rigaQuadro{}, colonnaQuadro{};
    for (int b = 0; b < 3; ++b) {
      riga[b] = colonne | Terzine(quadri >> (3 * b) & 7);
      const unsigned pila =
          (quadri >> b & 1) | (quadri >> (3 + b) & 1) << 1 | (quadri >> (6 + b) & 1) << 2;
      colonna[b] = righe | Terzine(pila);
      rigaQuadro[b] = Terzine(righe >> (3 * b) & 7);
      colonnaQuadro[b] = Colonnine(colonne >> (3 * b) & 7);
    }
    for (int i = 0; i < 9; ++i) {
      if (!(righe >> i & 1)) posti[i][d] = static_cast<std::uint16_t>(vuote[i] & ~riga[i / 3]);
      if (!(colonne >> i & 1))
        posti[9 + i][d] = static_cast<std::uint16_t>(vuote[9 + i] & ~colonna[i / 3]);
      if (!(quadri >> i & 1))
        posti[18 + i][d] =
            static_cast<std::uint16_t>(vuote[18 + i] & ~rigaQuadro[i / 3] & ~colonnaQuadro[i % 3]);
    }
  }
  return posti;
}

}  // namespace

void RicalcoloCandidati(Gioco& g) {
  g.partita.ErroreInGriglia = false;
  std::array<std::uint16_t, kCelle> maschere{};
  // Cells that see all nine digits (only a faulty grid has them), one bit each.
  std::array<std::uint64_t, 2> cieche{};
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) continue;
    const PostoCella& p = PostiCella(c);
    const unsigned viste = g.griglia.Cifra.cifre(p.zona[0]) | g.griglia.Cifra.cifre(p.zona[1]) |
                           g.griglia.Cifra.cifre(p.zona[2]);
    if (viste == 0x3FE)
      cieche[c / 64] |= std::uint64_t{1} << (c % 64);
    else
      maschere[c] = static_cast<std::uint16_t>(0x3FE & ~viste);
  }
  g.griglia.Can.setTutteDaMaschere(maschere, PostiLiberi(g.griglia.Cifra));
  for (int w = 0; w < 2; ++w) {
    for (std::uint64_t b = cieche[w]; b != 0; b &= b - 1) {
      const int c = 64 * w + std::countr_zero(b);
      // All nine digits around the cell: the removal stops at the last candidate, and the order
      // of row, column and box decides which one stays.
      g.griglia.Can.set(c, kTuttiCandidati);
      for (int z : PostiCella(c).zona) TogliPresenti(g, c, z);
    }
  }
  SelezionaTutti(g);
}

std::string TestoErrori(int n) {
  return std::to_string(n) + (n == 1 ? " Errore" : " Errori");
}

void ControlloErrori(Gioco& g, int c, char v) {
  if (!CellaValida(c)) return;
  if (!g.f.Sugge1.value() && g.creazione.InCreazione) SelezionaTutti(g);
  g.verifica.NessunErrore = true;
  const bool mostra = g.f.Sugge1.value();
  const bool cifra = v >= '1' && v <= '9';
  TestiCandidati& can = g.griglia.Can;
  for (int z : PostiCella(c).zona) {
    const std::array<int, 9>& zona = Zona()[z];
    if (cifra) {
      // The cells of the zone that list v, in zone order.
      const int d = v - '0';
      for (unsigned posti = can.posti(z, d); posti != 0; posti &= posti - 1) {
        const int k = zona[std::countr_zero(posti)];
        if (can.togliCifra(k, d)) {
          Contraddizione(g);
          return;
        }
        if (mostra) MostraCandidatiCella(g, k, can.ridotto(k), can.canonico(k));
      }
      continue;
    }
    // Any other character is looked for in every text of the zone.
    for (int k : zona) {
      if (!can.ha(k, v)) continue;
      can.togli(k, v);
      std::string_view resto = can.ridotto(k);
      if (resto.empty()) {
        Contraddizione(g);
        return;
      }
      if (mostra) MostraCandidatiCella(g, k, resto, can.canonico(k));
    }
  }
}

void PiazzaProvvisoria(Gioco& g, int c, char d) {
  ImpostaValore(g, c, d, Origine::Provvisoria);
  if (g.ricerca.InRisoluzione) ++g.verifica.NumConsigli;
  ++g.griglia.Riempite;
  g.ricerca.Trovata = true;
  ControlloErrori(g, c, d);
}

void SegnalaErrore(Gioco& g) {
  ListBox& l = g.f.ListCons;
  l.clear();
  l.addItem("- ERRORE NEL GIOCO ...");
  if (g.ricerca.InRisoluzione || g.partita.UltimaModifica.empty()) {
    l.addItem("  ... anomalie nei dati di partenza,");
    l.addItem("  verificarli e ricaricarli.");
  }
  if (!g.partita.UltimaModifica.empty()) {
    l.addItem("  ... quando nella Casella segnalata,");
    l.addItem("  hai cambiato " + g.partita.UltimaModifica + ".");
    l.addItem("  Ricaricare il Flash (o Cancellare");
    l.addItem("  tutte le Mosse o Azzerare).");
  }
  SemaforoRosso(g);
  // This red stays until the player recovers: the second a rejected move gave the light before
  // must not turn it green.
  g.f.TempEr.setEnabled(false);
  g.partita.ErroreInGriglia = true;
  ++g.partita.NumErrori;
  g.f.NErr.setCaption(TestoErrori(g.partita.NumErrori));
  SeguiOrologio(g);
  g.consigli.ModoConsigli = false;
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c) && g.griglia.Orig[c] == Origine::Blu &&
        Trim(g.verifica.Soluzione[c]).empty()) {
      g.f.caN[c].setBackColor(kGrigioEsclusione);
      g.f.caN[c].setForeColor(kRosso);
    }
  }
  if (CellaValida(g.partita.CellaSegnalata)) g.f.caN[g.partita.CellaSegnalata].setBackColor(kViola);
  for (Button* b : {&g.f.Cons1, &g.f.Cons2, &g.f.Cons3, &g.f.Applica}) b->setEnabled(false);
}

}  // namespace orv
