// libFuzzer target: any bytes as a puzzle text (a clipboard, a text file, the batch tool's
// input). The reader gives either a schema of 81 cells or a reason, never both; a schema it gives,
// written again as one line and as nine, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/testo_schema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  const orv::SchemaLetto s = orv::LeggiTestoSchema(testo);
  if (s.errore.empty() == s.schema.empty()) std::abort();
  if (!s.errore.empty()) return 0;
  if (s.schema.size() != 81 || s.schema.find_first_not_of(".123456789") != std::string::npos)
    std::abort();
  std::string nove;
  for (int r = 0; r < 9; ++r) nove += s.schema.substr(r * 9, 9) + "\r\n";
  if (orv::LeggiTestoSchema(s.schema).schema != s.schema) std::abort();
  if (orv::LeggiTestoSchema(nove).schema != s.schema) std::abort();
  return 0;
}
