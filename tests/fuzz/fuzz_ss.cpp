// libFuzzer target: any bytes as a ".ss" file, through its reader and the restore of the rows it
// gives; and the rows written again must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/apri_salva.h"
#include "files/ss.h"
#include "finestra_fuzz.h"
#include "model/azzera.h"
#include "model/registro.h"

using orv::fuzz::Finestra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  static Finestra* f = new Finestra;
  if (n > orv::kDimensioneMassimaFile) return 0;
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  orv::RigheRecord righe;
  const int letti = orv::LeggiSS(testo, righe);
  // A file of separator lines alone gives no row at all.
  if (letti < 0 || letti > 9) std::abort();
  for (const std::string& r : righe)
    if (r.size() > 9) std::abort();

  // A grid of digits and blanks, written and read again, comes back whole.
  bool griglia = letti == 9;
  for (int i = 0; i < 9 && griglia; ++i)
    griglia = righe[i].size() == 9 && righe[i].find_first_not_of(" 123456789") == std::string::npos;
  if (griglia) {
    orv::RigheRecord di_nuovo;
    if (orv::LeggiSS(orv::TestoSS(righe), di_nuovo) != 9) std::abort();
    for (int i = 0; i < 9; ++i)
      if (di_nuovo[i] != righe[i]) std::abort();
  }

  orv::Azzera(f->g);
  for (int i = 0; i < letti; ++i) f->g.registro.RigheDati[i] = righe[i];
  f->g.registro.RigheUsate = letti;
  orv::RipristinaFlash(f->g);
  return 0;
}
