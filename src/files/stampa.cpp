#include "files/stampa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "files/sud.h"
#include "model/schema.h"
#include "model/vista.h"

namespace orv {

namespace {

// Rich Text measures in twips, twenty to the point.
int Twip(double punti) {
  return static_cast<int>(std::lround(punti * 20));
}

std::string T(double punti) {
  return std::to_string(Twip(punti));
}

// The next code point of UTF-8 text at p, moving p past it; a byte that starts no valid sequence
// stands for itself as U+FFFD.
std::uint32_t CodicePunto(std::string_view s, std::size_t& p) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned c = b(p);
  int n = 0;
  std::uint32_t cp = 0;
  if (c < 0x80) {
    ++p;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    n = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, cp = c & 0x07;
  } else {
    ++p;
    return 0xFFFD;
  }
  for (int i = 1; i <= n; ++i) {
    if (p + i >= s.size() || (b(p + i) & 0xC0) != 0x80) {
      ++p;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b(p + i) & 0x3F);
  }
  p += n + 1;
  static constexpr std::uint32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

// One UTF-16 unit as a Unicode escape: a signed 16-bit number, then "?" for readers without
// Unicode.
std::string Escape16(std::uint32_t u) {
  return "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
}

// Text as Rich Text: the three characters with a meaning of their own escaped, control
// characters dropped, everything beyond ASCII as Unicode escapes (UTF-16, in pairs above U+FFFF).
std::string Testo(std::string_view s) {
  std::string r;
  for (std::size_t p = 0; p < s.size();) {
    const std::uint32_t cp = CodicePunto(s, p);
    if (cp == '\\' || cp == '{' || cp == '}') {
      r += '\\';
      r += static_cast<char>(cp);
    } else if (cp < 0x20 || cp == 0x7F) {
      continue;
    } else if (cp == ' ' && (r.ends_with(' ') || r.ends_with("{ }"))) {
      // A run of blanks keeps the width of its blanks (the column letters stand over their
      // columns by them) only with each blank on its own: some word processors widen the blanks
      // of a run.
      r += "{ }";
    } else if (cp < 0x80) {
      r += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      r += Escape16(cp);
    } else {
      const std::uint32_t v = cp - 0x10000;
      r += Escape16(0xD800 + (v >> 10));
      r += Escape16(0xDC00 + (v & 0x3FF));
    }
  }
  return r;
}

// Font 0 is the text font, font 1 the digits'; colour 1 black, colour 2 red.
constexpr const char* kTesta = "\\f0\\fs24";         // Arial 12
constexpr const char* kTestoColonne = "\\f0\\fs16";  // Arial 8

std::string Paragrafo(std::string_view formato, std::string_view testo) {
  return "\\pard\\plain\\ql" + std::string(formato) + " " + std::string(testo) + "\\par\n";
}

// The three lines over the grid, each of exactly the same height, so that the grid starts where
// the box lines are drawn.
std::string Interlinea() {
  return "\\sl-" + T(pagina::kInterlineaTesta) + "\\slmult0";
}

// A border of one side of a cell: the outside of the grid single and 2.25 points wide, the lines
// inside dotted.
std::string Bordo(const char* lato, bool esterno) {
  return std::string("\\clbrdr") + lato +
         (esterno ? "\\brdrs\\brdrw" + T(pagina::kBordoEsterno)
                  : std::string("\\brdrdot\\brdrw10"));
}

std::string TabellaGriglia(const DocumentoStampa& d) {
  using namespace pagina;
  std::string r;
  for (int riga = 0; riga < 9; ++riga) {
    // The rows sit at the left of the grid's place, each exactly one cell tall.
    r += "\\trowd\\trql\\trgaph0\\trleft" + T(kSinistraGriglia - kMargineSinistro) + "\\trrh-" +
         T(kLato) + "\n";
    for (int c = 0; c < 9; ++c) {
      r += "\\clvertalc" + Bordo("t", riga == 0) + Bordo("l", c == 0) + Bordo("b", riga == 8) +
           Bordo("r", c == 8) + "\\cellx" +
           T(kSinistraGriglia - kMargineSinistro + (c + 1) * kLato) + "\n";
    }
    for (int c = 0; c < 9; ++c) {
      const char v = d.Righe[riga][c];
      const std::string cifra = v >= '1' && v <= '9' ? std::string(1, v) : std::string();
      r += "\\pard\\plain\\intbl\\qc\\f1\\fs" + std::to_string(static_cast<int>(kCorpoCifre * 2)) +
           "\\cf1 " + cifra + "\\cell\n";
    }
    r += "\\row\n";
  }
  return r;
}

// The row letters, each in a frame placed on the page level with its row, right of the grid:
// their place depends on nothing the word processor lays out.
std::string LettereRighe() {
  using namespace pagina;
  std::string r;
  for (int riga = 0; riga < 9; ++riga) {
    const double alto = kAltoGriglia + riga * kLato + (kLato - kInterlineaTesta) / 2;
    r += "\\pard\\plain\\ql\\phpg\\posx" + T(kSinistraLettere) + "\\pvpg\\posy" + T(alto) +
         "\\absw" + T(kLato) + "\\absh-" + T(kInterlineaTesta) + Interlinea() + "\\dxfrtext0" +
         kTesta + "\\cf2 " + std::string(1, static_cast<char>('A' + riga)) + "\\par\n";
  }
  return r;
}

// A straight black line on the page, in front of the text, as a drawing object.
std::string LineaQuadri(const pagina::Linea& l) {
  using namespace pagina;
  const auto prop = [](const char* nome, const std::string& valore) {
    return std::string("{\\sp{\\sn ") + nome + "}{\\sv " + valore + "}}";
  };
  // Line width in EMU, 12700 to the point.
  return "{\\shp{\\*\\shpinst\\shpleft" + T(l.x1) + "\\shptop" + T(l.y1) + "\\shpright" + T(l.x2) +
         "\\shpbottom" + T(l.y2) +
         "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0"
         "\\shpfblwtxt0\\shpz0\\shplockanchor" +
         prop("shapeType", "20") + prop("lineColor", "0") +
         prop("lineWidth", std::to_string(static_cast<int>(kSpessoreLinee * 12700))) +
         prop("fLine", "1") + prop("fFilled", "0") + "}}\n";
}

std::string Sezione(int colonne) {
  using namespace pagina;
  std::string r = "\\sectd\\sbknone\\pgwsxn" + T(kLarghezza) + "\\pghsxn" + T(kAltezza) +
                  "\\marglsxn" + T(kMargineSinistro) + "\\margrsxn" + T(kMargineDestro) +
                  "\\margtsxn" + T(kMargineAlto) + "\\margbsxn" + T(kMargineBasso);
  if (colonne > 1) r += "\\cols" + std::to_string(colonne) + "\\colsx" + T(kSpazioColonne);
  return r + "\n";
}

}  // namespace

std::string RigaFile(const DocumentoStampa& d) {
  return "File: " + d.NomeFile + "         " + std::string(kCreditoStampa);
}

std::optional<std::string> PercorsoDocumento(const std::string& nomeSchema,
                                             const std::string& cartella) {
  const std::size_t sep = nomeSchema.find_last_of("/\\");
  const std::size_t inizio = sep == std::string::npos ? 0 : sep + 1;
  std::string nome = nomeSchema.substr(inizio);
  if (Trim(nome).empty()) return std::nullopt;
  // Only the file's own extension goes: a dot in a folder's name, or at the start of a hidden
  // file's, cuts nothing.
  const std::size_t punto = nome.rfind('.');
  if (punto != std::string::npos && punto > 0) nome.resize(punto);
  nome += ".doc";
  if (sep == std::string::npos) {
    if (cartella.empty()) return nome;
    return cartella + (cartella.ends_with('/') ? "" : "/") + nome;
  }
  return nomeSchema.substr(0, inizio) + nome;
}

DocumentoStampa DescriviDocumento(const Gioco& g) {
  DocumentoStampa d;
  d.NomeFile = NomeFileMostrato(g.file.NomeSchema);
  for (int r = 0; r < 9; ++r) {
    std::string riga = g.registro.RigheDati[r].substr(0, 9);
    riga.resize(9, ' ');
    d.Righe[r] = std::move(riga);
  }
  const StatoVerifica& v = g.verifica;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(v.NumMosse, 0)),
                                              v.ElencoMosse.size());
  d.Mosse.assign(v.ElencoMosse.begin(), v.ElencoMosse.begin() + static_cast<std::ptrdiff_t>(n));
  return d;
}

std::string TestoRTF(const DocumentoStampa& d) {
  using pagina::kAltezza, pagina::kLarghezza, pagina::kMargineAlto, pagina::kMargineBasso,
      pagina::kMargineDestro, pagina::kMargineSinistro;
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
  r += "{\\fonttbl{\\f0\\fswiss\\fcharset0 " + std::string(kCarattereTesto) +
       ";}{\\f1\\fscript\\fcharset0 " + std::string(kCarattereCifre) + "{\\*\\falt " +
       std::string(kCarattereCifreAlternativo) + "};}}\n";
  r += "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
  r += "{\\info{\\title " + Testo(d.NomeFile) + "}}\n";
  r += "\\paperw" + T(kLarghezza) + "\\paperh" + T(kAltezza) + "\\margl" + T(kMargineSinistro) +
       "\\margr" + T(kMargineDestro) + "\\margt" + T(kMargineAlto) + "\\margb" + T(kMargineBasso) +
       "\n";
  r += Sezione(1);

  // Line 1 carries the box lines: they are placed on the page, wherever their anchor is.
  r += "\\pard\\plain\\ql" + Interlinea() + kTesta + "\\cf1 ";
  for (const pagina::Linea& l : pagina::kLineeQuadri) r += LineaQuadri(l);
  r += Testo(RigaFile(d)) + "\\par\n";
  r += Paragrafo(Interlinea() + kTesta + "\\cf1", "");
  r += Paragrafo(Interlinea() + kTesta + "\\cf2", Testo(kLettereColonne));
  r += TabellaGriglia(d);
  r += LettereRighe();

  // Three empty lines, then the six columns.
  for (int i = 0; i < 3; ++i) r += Paragrafo(std::string(kTestoColonne) + "\\b\\cf1", "");
  r += "\\sect\n" + Sezione(pagina::kColonne);

  const std::string testo = std::string(kTestoColonne) + "\\cf1\\sl240\\slmult1";
  r += Paragrafo(testo + "\\b", Testo(kTitoloLegenda));
  for (std::string_view voce : kLegenda) r += Paragrafo(testo, Testo(voce));
  r += Paragrafo(testo + "\\b", Testo(kTitoloEsempio));
  r += Paragrafo(testo, Testo(kRigaEsempio));
  r += Paragrafo(testo + "\\b", Testo(kTitoloMosse));
  for (const std::string& m : d.Mosse) r += Paragrafo(testo, Testo(m));
  r += "}\n";
  return r;
}

std::optional<std::string> mCreaDoc_Click(Gioco& g) {
  Form1& f = g.f;
  StatoFile& s = g.file;
  Messaggio(g, {"CREAZIONE DOC IN CORSO", "  file " + s.NomeSchema + ".doc",
                "  in " + g.platform.currentFolder(), "  ...attendere..."});
  AggiornaPannello(g);
  if (s.CartellaLavoro.empty()) s.CartellaLavoro = g.platform.currentFolder();
  g.platform.setCurrentFolder(s.CartellaLavoro);

  const std::optional<std::string> percorso =
      PercorsoDocumento(s.NomeSchema, g.platform.currentFolder());
  if (!percorso) {
    Messaggio(g, {"DOCUMENTO NON CREATO",
                  "- il gioco non ha un nome di file:", "  salvalo o aprilo, poi riprova."});
    return std::nullopt;
  }

  f.mousePointer = MousePointer::Hourglass;
  AggiornaPannello(g);
  const bool scritto = ScriviFileSicuro(*percorso, TestoRTF(DescriviDocumento(g)));
  f.mousePointer = MousePointer::Normal;
  if (!scritto) {
    Messaggio(g, {"DOCUMENTO NON CREATO", "- non riesco a scrivere il file",
                  "  " + NomeFileMostrato(*percorso), "- un documento con lo stesso nome",
                  "  non è stato toccato."});
    return std::nullopt;
  }
  Messaggio(g, {"CREAZIONE DOC TERMINATA", "ORA PUOI GIOCARE",
                "  usa i tasti qui sotto per i consigli."});
  return percorso;
}

void mStampa_Click(Gioco& g) {
  // The print job is named as the document would be: the game's name without its extension
  // (a printer that writes a file offers it), "Orvento" for a game without a name.
  const std::optional<std::string> documento = PercorsoDocumento(g.file.NomeSchema, "");
  std::string nome = documento ? NomeFileMostrato(*documento) : "";
  if (nome.ends_with(".doc")) nome.resize(nome.size() - 4);
  if (Trim(nome).empty()) nome = "Orvento";
  if (g.platform.print(nome) == PrintResult::Failed)
    Messaggio(g,
              {"STAMPA NON RIUSCITA", "- la stampante non ha accettato", "  la pagina: riprova."});
}

}  // namespace orv
