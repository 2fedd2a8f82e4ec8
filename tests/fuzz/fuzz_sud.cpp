// libFuzzer target: any bytes as a ".sud" file, opened as "Apri" opens it once the dialog has
// answered: the field reader and its checks, the restore of the record and, for a grid with the
// values of a real game, the verification run and the restore of the candidates. Nothing may
// crash, read or write out of bounds, or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/apri_salva.h"
#include "finestra_fuzz.h"
#include "model/azzera.h"
#include "model/registro.h"

using orv::fuzz::Finestra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  // One window for the whole run, reset before each input as "Apri" resets it.
  static Finestra* f = new Finestra;
  if (n > orv::kDimensioneMassimaFile) return 0;
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  orv::Azzera(f->g);
  orv::GiocoLetto letto = orv::LeggiTestoGioco(testo, orv::FormaFile::Sud, "fuzz.sud");
  if (!letto.errore.empty()) return 0;
  // Every accepted file is restored; the verification follows on grids with as many values as a
  // real game has. On a near-empty grid it tries trial after trial, and a hundred inputs a
  // second would leave the reader and the restore hardly explored.
  int valori = 0;
  for (int r = 0; r < 9 && r < letto.n; ++r)
    for (char c : letto.righe[r].substr(0, 9)) valori += c != ' ';
  orv::RegistroFlash& reg = f->g.registro;
  if (valori >= 17) {
    f->g.file.NomeSchema = "fuzz.sud";
    orv::CaricaGioco(f->g, std::move(letto));
  } else {
    for (int i = 0; i < letto.n; ++i) reg.RigheDati[i] = letto.righe[i];
    reg.RigheUsate = letto.n;
    orv::RipristinaFlash(f->g);
  }
  f->piattaforma.takeMessages();
  return 0;
}
