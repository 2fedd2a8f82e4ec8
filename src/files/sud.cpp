#include "files/sud.h"

#include <fstream>

namespace orv {

bool ScriviRigheSud(const std::string& percorso, std::span<const std::string> righe) {
  std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  for (const std::string& r : righe) f << '"' << r << "\"\r\n";
  f.close();
  return static_cast<bool>(f);
}

}  // namespace orv
