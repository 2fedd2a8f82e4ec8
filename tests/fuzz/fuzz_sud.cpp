// libFuzzer target: any bytes as a ".sud" file, opened as "Apri" opens it once the dialog has
// answered: the field reader and its checks, the restore of the record, the verification run and
// the restore of the candidates. Nothing may crash, read or write out of bounds, or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/apri_salva.h"
#include "model/azzera.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

namespace {

struct Finestra {
  orv::ScriptedPlatform piattaforma;
  orv::Gioco g{piattaforma};
  Finestra() {
    orv::CollegaEventi(g);
    orv::Form_Load(g);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  // One window for the whole run, reset before each input as "Apri" resets it.
  static Finestra* f = new Finestra;
  if (n > orv::kDimensioneMassimaFile) return 0;
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  orv::Azzera(f->g);
  orv::GiocoLetto letto = orv::LeggiTestoGioco(testo, false, "fuzz.sud");
  if (letto.errore.empty()) {
    f->g.file.NomeSchema = "fuzz.sud";
    orv::CaricaGioco(f->g, std::move(letto));
  }
  f->piattaforma.takeMessages();
  return 0;
}
