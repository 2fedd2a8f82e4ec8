/*
 * Sets up the window on load, recomputes the candidates on demand, and checks and writes schemas
 * of 81 characters. Form_Load fixes a 9 by 9 grid geometry, fills the digit chooser with " 1" to "
 * 9" and resets the game. mRicMan_Click recomputes the candidates, selects "Tutti" and colours the
 * empty cells red. SchemaValido is the quick yes-or-no test shared by MotivoSchemaNonValido, which
 * builds a readable reason, and ScriviSchema, which loads a valid line as black givens.
 */
#include "ui/finestra.h"

#include <array>
#include <string_view>

#include "model/azzera.h"
#include "model/candidati.h"
#include "model/celle.h"
#include "model/vista.h"
#include "techniques/catalogo.h"
#include "ui/avvio_chiusura.h"
#include "verification/verifica.h"

namespace orv {

void Form_Load(Gioco& g) {
  Form1& f = g.f;
  g.geometria.Righe = 9;
  g.geometria.Colonne = 9;
  g.geometria.PassoCasella = 640;
  g.geometria.OrigineSinistra = f.Apri.left() + f.Apri.width() + 560;
  g.geometria.OrigineAlto = f.Apri.top();
  g.geometria.DimValore = 18;
  g.geometria.DimCandidati = 9;
  InizializzaTabelle(g);
  for (int i = 1; i < kCelle; ++i) f.caN.load(i).setVisible(true);
  g.file.NomeSchema = " ";
  for (int i = 1; i <= 9; ++i) f.Sugge3a.addItem(" " + std::to_string(i));
  g.geometria.GrigliaCostruita = false;
  Azzera(g);
  g.platform.repaintNow();
  g.file.FileGuida = kPaginaGuida;
}

void mRicMan_Click(Gioco& g) {
  RicalcoloCandidati(g);
  g.f.Sugge1.setValue(true);
  ScriviCandidati(g);
  for (int i = 0; i < kCelle; ++i)
    if (!g.HaValore(i)) g.f.caN[i].setForeColor(kRosso);
  g.f.ListCons.clear();
  g.f.ListCons.addItem("I CANDIDATI SONO RICALCOLATI");
  for (Button* b : {&g.f.Cons1, &g.f.Cons2, &g.f.Cons3}) b->setEnabled(true);
}

namespace {

// 81 characters, each a digit or '.': asked for every line the batch tool reads, and again when
// it is written into the grid, so it answers without building the reason.
bool SchemaValido(std::string_view schema) {
  static constexpr auto kAmmesso = [] {
    std::array<bool, 256> a{};
    for (char ch : std::string_view("0123456789.")) a[static_cast<unsigned char>(ch)] = true;
    return a;
  }();
  if (schema.size() != kCelle) return false;
  bool valido = true;
  // No early exit: a line is nearly always valid, and a loop without branches is quicker.
  for (const char ch : schema) valido &= kAmmesso[static_cast<unsigned char>(ch)];
  return valido;
}

}  // namespace

std::string MotivoSchemaNonValido(std::string_view schema) {
  // An empty reason means the schema is valid.
  if (SchemaValido(schema)) return {};
  // The length is reported first: a line of 80 characters gives "80 caratteri invece di 81".
  if (schema.size() != kCelle) return std::to_string(schema.size()) + " caratteri invece di 81";
  for (std::size_t i = 0; i < schema.size(); ++i)
    if (schema[i] != '.' && (schema[i] < '0' || schema[i] > '9'))
      return "carattere non valido in posizione " + std::to_string(i + 1);
  return {};
}

bool ScriviSchema(Gioco& g, const std::string& schema) {
  if (!SchemaValido(schema)) return false;
  Form1& f = g.f;
  ApriDatiIniziali(g);
  for (int c = 0; c < kCelle; ++c)
    if (schema[c] != '.' && schema[c] != '0') ImpostaValore(g, c, schema[c], Origine::Nera);
  g.griglia.Riempite = g.griglia.Cifra.piene();
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  return true;
}

}  // namespace orv
