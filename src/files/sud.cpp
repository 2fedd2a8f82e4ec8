/*
 * Reads and writes the ".sud" game file and holds the file helpers it uses. TestoSud turns rows
 * into text and ScriviRigheSud hands that text to ScriviFileSicuro. ScriviFileSicuro writes a
 * hidden temporary file beside the target, then renames it over the target. LeggiFile reads a
 * whole file of bounded size, and LeggiCampiSud splits such text into record rows.
 */
#include "files/sud.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace orv {

namespace {

bool FineRiga(char c) {
  return c == '\r' || c == '\n';
}

// Past the line end at p: CR LF counts as one.
std::size_t DopoFineRiga(std::string_view t, std::size_t p) {
  // Needs p < t.size(), since t[p] is read; the caller at the end of each field checks this first.
  if (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') return p + 2;
  return p + 1;
}

std::string_view TrimBianchi(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

std::string TestoSud(std::span<const std::string> righe) {
  std::string t;
  for (const std::string& r : righe) t += '"' + r + "\"\r\n";
  return t;
}

int LeggiCampiSud(std::string_view t, RigheRecord& righe) {
  int n = 0;
  std::size_t p = 0;
  while (p < t.size()) {
    // Checked before each field: 27 fields and one final line end return 27, but any text left
    // after the 27th field returns -1.
    if (n == kRigheRecord) return -1;
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
    std::string campo;
    if (p < t.size() && t[p] == '"') {
      const std::size_t fine = t.find('"', p + 1);
      // A quote that is never closed makes the field run to the end of the text.
      const std::size_t stop = fine == std::string_view::npos ? t.size() : fine;
      campo = t.substr(p + 1, stop - p - 1);
      p = fine == std::string_view::npos ? t.size() : fine + 1;
      // Whatever stands between the closing quote and the comma or line end is no field.
      while (p < t.size() && t[p] != ',' && !FineRiga(t[p])) ++p;
    } else {
      std::size_t fine = p;
      while (fine < t.size() && t[fine] != ',' && !FineRiga(t[fine])) ++fine;
      campo = TrimBianchi(t.substr(p, fine - p));
      p = fine;
    }
    // A blank line stops here at once, so it counts as an empty unquoted field.
    if (p < t.size()) p = t[p] == ',' ? p + 1 : DopoFineRiga(t, p);
    righe[n++] = std::move(campo);
  }
  return n;
}

std::string FileTemporaneo(const std::string& percorso) {
  const std::filesystem::path p(percorso);
  // "/d/gioco.sud" gives "/d/.gioco.sud.salvataggio": it is in the same folder, so the rename
  // never moves it to another folder.
  return (p.parent_path() / ("." + p.filename().string() + ".salvataggio")).string();
}

std::string NomeFileMostrato(const std::string& percorso) {
  const std::size_t p = percorso.find_last_of("/\\");
  return p == std::string::npos ? percorso : percorso.substr(p + 1);
}

bool ScriviFileSicuro(const std::string& percorso, std::string_view testo) {
  const std::string temporaneo = FileTemporaneo(percorso);
  std::error_code ec;
  {
    std::ofstream f(temporaneo, std::ios::binary | std::ios::trunc);
    if (f) {
      f.write(testo.data(), static_cast<std::streamsize>(testo.size()));
      f.flush();
    }
    // Covers a file that failed to open as well as a failed write or flush.
    if (!f) {
      f.close();
      std::filesystem::remove(temporaneo, ec);
      return false;
    }
    f.close();
    // close sets failbit when its final flush fails, so the temporary file is checked once more.
    if (!f) {
      std::filesystem::remove(temporaneo, ec);
      return false;
    }
  }
  // The rename replaces the old file in one step: a reader sees the old text or the new one.
  std::filesystem::rename(temporaneo, percorso, ec);
  if (ec) {
    std::error_code ec2;
    std::filesystem::remove(temporaneo, ec2);
    return false;
  }
  return true;
}

bool ScriviRigheSud(const std::string& percorso, std::span<const std::string> righe) {
  return ScriviFileSicuro(percorso, TestoSud(righe));
}

EsitoLettura LeggiFile(const std::string& percorso, std::string& testo) {
  testo.clear();
  std::error_code ec;
  // A missing path or a folder is NonLeggibile; ec stops the check from throwing.
  if (!std::filesystem::is_regular_file(percorso, ec)) return EsitoLettura::NonLeggibile;
  std::ifstream f(percorso, std::ios::binary);
  if (!f) return EsitoLettura::NonLeggibile;
  // One byte more than the limit tells a file that is too big without reading it whole.
  testo.resize(kDimensioneMassimaFile + 1);
  f.read(testo.data(), static_cast<std::streamsize>(testo.size()));
  if (f.bad()) {
    testo.clear();
    return EsitoLettura::NonLeggibile;
  }
  // A short file sets failbit but not badbit, and gcount gives the bytes read: a 100-byte file
  // keeps 100, a 9000-byte file keeps 8193 and is TroppoGrande.
  testo.resize(static_cast<std::size_t>(f.gcount()));
  if (testo.size() > kDimensioneMassimaFile) {
    testo.clear();
    return EsitoLettura::TroppoGrande;
  }
  return EsitoLettura::Letto;
}

}  // namespace orv
