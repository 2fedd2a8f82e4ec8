// A small Rich Text reader for the tests: it reads a document the way a word processor does
// (groups, control words, destinations, Unicode escapes) into what the tests look at: the page,
// the fonts and colours, the paragraphs with their character format, the table's rows and cells
// with their borders, the drawing objects and the sections.
#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::test {

// The result of one read: the page settings, tables, paragraphs, rows, shapes and sections, in the
// order their control words came. Leggi is its only builder.
struct Rtf {
  struct Formato {
    // Index of the font in caratteri, set by \f; cf is an index into colori, set by \cf.
    int f = 0;
    // The 24 default is 12 points, the size a word processor assumes before any \fs.
    int fs = 24;  // half points
    int cf = 0;
    bool b = false;
    bool operator==(const Formato&) const = default;
  };
  struct Paragrafo {
    std::string testo;
    Formato formato;
    // Index into sezioni: the number of \sect seen before this paragraph's \par.
    int sezione = 0;
    bool centrato = false;
    std::optional<int> posx, posy;  // a frame placed on the page (twips)
  };
  struct Bordo {
    std::string stile;  // "brdrs", "brdrdot"...
    int larghezza = 0;  // twips
  };
  struct Cella {
    std::string testo;
    Formato formato;
    bool centrato = false;
    // Filled from the \clbrdrX word that chose the side and the style and \brdrw words after it,
    // before the cell's \cellx.
    std::map<char, Bordo> bordi;  // 't', 'l', 'b', 'r'
    // The cell's right edge in twips, as given by \cellx.
    int cellx = 0;
  };
  struct Riga {
    int trleft = 0, trrh = 0;
    std::vector<Cella> celle;
  };
  struct Forma {
    std::map<std::string, int> posizione;  // shpleft, shptop, shpright, shpbottom (twips)
    std::map<std::string, std::string> proprieta;
    bool pagina = false;  // placed from the page's corner
  };
  struct Sezione {
    int colonne = 1;
    int spazio = 0;
    // Set by \sbknone: the section goes on the same page as the previous one.
    bool continua = false;
  };

  // Only the first value of each word is kept, so a later repeat cannot override the document's
  // page.
  std::map<std::string, int> documento;  // paperw, paperh, margl...
  std::map<int, std::string> caratteri, alternativi;
  std::vector<std::uint32_t> colori;  // 0xRRGGBB; entry 0 is the automatic colour
  std::vector<Paragrafo> paragrafi;
  std::vector<Riga> righe;
  std::vector<Forma> forme;
  // Starts with one section: every \sect closes the last entry and opens a new one, so a document
  // without \sect has exactly one.
  std::vector<Sezione> sezioni{Sezione{}};
  bool bilanciato = false;  // every group closed, nothing after the last

  static Rtf Leggi(std::string_view t);
};

// Encodes one code point as UTF-8 by its range. For example, 0xE8 becomes 0xC0|(0xE8>>6) = 0xC3
// and 0x80|(0xE8&0x3F) = 0xA8.
inline void AggiungiUtf8(std::string& s, std::uint32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline Rtf Rtf::Leggi(std::string_view t) {
  Rtf r;
  struct Stato {
    Formato formato;
    std::string destinazione;  // "", "fonttbl", "colortbl", "salta", "falt", "sn", "sv", ...
  };
  // A group stack: '{' pushes a copy of the top, so a group inherits its parent's format and
  // destination, and '}' pops it, restoring both. Paragraph properties such as centrato and posx
  // are not on it and survive a group's end.
  std::vector<Stato> pila{Stato{}};
  std::string testo, nomeCarattere, sn, sv;
  Formato formatoTesto;
  bool haTesto = false, centrato = false, intbl = false, asterisco = false;
  std::optional<int> posx, posy;
  int carattereCorrente = 0, saltaCaratteri = 0;
  std::size_t cellaCorrente = 0;
  std::uint32_t rosso = 0, verde = 0, blu = 0, surrogato = 0;
  Riga riga;
  Cella definizione;
  char lato = 0;
  Forma* forma = nullptr;
  Sezione sezione;

  // Sends one decoded character to the current destination. Font names gather in nomeCarattere,
  // and the table entry is rewritten at each character. In the colour table only ';' matters: it
  // stores the red, green and blue read so far. A bare ';' stores 0, the automatic entry.
  const auto scrivi = [&](std::uint32_t cp) {
    Stato& s = pila.back();
    if (s.destinazione == "salta") return;
    if (s.destinazione == "fonttbl" || s.destinazione == "falt") {
      if (cp == ';') return;
      std::string& nome =
          s.destinazione == "falt" ? r.alternativi[carattereCorrente] : nomeCarattere;
      AggiungiUtf8(nome, cp);
      if (s.destinazione == "fonttbl") r.caratteri[carattereCorrente] = nomeCarattere;
      return;
    }
    if (s.destinazione == "colortbl") {
      if (cp == ';') r.colori.push_back(rosso << 16 | verde << 8 | blu), rosso = verde = blu = 0;
      return;
    }
    if (s.destinazione == "sn") return AggiungiUtf8(sn, cp);
    if (s.destinazione == "sv") return AggiungiUtf8(sv, cp);
    // Any other named destination swallows its text. Only the body reaches testo.
    if (!s.destinazione.empty()) return;
    // The paragraph or cell takes the format in force at its first character, not at its \par or
    // \cell.
    if (!haTesto) formatoTesto = s.formato, haTesto = true;
    AggiungiUtf8(testo, cp);
  };
  // Handles one control word. A word without a number counts as 1, so \b turns bold on and \b0
  // turns it off.
  const auto parola = [&](const std::string& w, std::optional<int> n) {
    Stato& s = pila.back();
    const int v = n.value_or(1);
    // After \*, the next word decides the group: \falt reads alternative font names, \shpinst
    // keeps the current destination so shape properties inside are read, and anything else is
    // skipped whole.
    if (asterisco) {
      asterisco = false;
      if (w == "falt")
        s.destinazione = "falt";
      else if (w != "shpinst")
        s.destinazione = "salta";
      return;
    }
    if (s.destinazione == "salta") return;
    if (w == "fonttbl" || w == "colortbl") {
      s.destinazione = w;
    } else if (w == "info") {
      s.destinazione = "salta";
    } else if (w == "sn" || w == "sv") {
      s.destinazione = w;
      (w == "sn" ? sn : sv).clear();
    } else if (w == "shp") {
      r.forme.emplace_back();
      forma = &r.forme.back();
    } else if (w.starts_with("shp") && forma) {
      if (w == "shpbxpage") forma->pagina = true;
      // Only words with a number are recorded: shpleft, shptop and the rest. A flag word like
      // shpbxpage sets only pagina.
      if (n) forma->posizione[w] = *n;
    } else if (s.destinazione == "fonttbl" && w == "f") {
      carattereCorrente = v;
      nomeCarattere.clear();
    } else if (s.destinazione == "colortbl") {
      if (w == "red") rosso = static_cast<std::uint32_t>(v);
      if (w == "green") verde = static_cast<std::uint32_t>(v);
      if (w == "blue") blu = static_cast<std::uint32_t>(v);
    } else if (w == "paperw" || w == "paperh" || (w.starts_with("marg") && w.size() == 5)) {
      if (!r.documento.contains(w)) r.documento[w] = v;
    } else if (w == "plain") {
      s.formato = Formato{};
    } else if (w == "f" || w == "fs" || w == "cf") {
      (w == "f" ? s.formato.f : w == "fs" ? s.formato.fs : s.formato.cf) = v;
    } else if (w == "b") {
      s.formato.b = v != 0;
    } else if (w == "pard") {
      centrato = intbl = false;
      posx = posy = std::nullopt;
    } else if (w == "qc") {
      centrato = true;
    } else if (w == "intbl") {
      intbl = true;
    } else if (w == "posx" || w == "posy") {
      (w == "posx" ? posx : posy) = v;
    } else if (w == "par") {
      // Without any text since the last break, the paragraph takes the format current at \par.
      r.paragrafi.push_back({testo, haTesto ? formatoTesto : s.formato,
                             static_cast<int>(r.sezioni.size()) - 1, centrato, posx, posy});
      testo.clear();
      haTesto = false;
    } else if (w == "trowd") {
      riga = Riga{};
      cellaCorrente = 0;
    } else if (w == "trleft" || w == "trrh") {
      (w == "trleft" ? riga.trleft : riga.trrh) = v;
    } else if (w.starts_with("clbrdr") && w.size() == 7) {
      // For a seven-letter word such as clbrdrl, the last letter picks the side. Border styles and
      // widths count only once a side is chosen.
      lato = w[6];
    } else if ((w == "brdrs" || w == "brdrdot" || w == "brdrdash" || w == "brdrdb") && lato) {
      definizione.bordi[lato].stile = w;
    } else if (w == "brdrw" && lato) {
      definizione.bordi[lato].larghezza = v;
    } else if (w == "cellx") {
      definizione.cellx = v;
      // Each \cellx closes one cell definition, so the row's cells come in the order of their
      // right edges. The next definition starts with no borders.
      riga.celle.push_back(definizione);
      definizione = Cella{};
      lato = 0;
    } else if (w == "cell") {
      // \cell fills the next defined cell. A \cell beyond the definitions only advances and drops
      // its text.
      if (cellaCorrente < riga.celle.size()) {
        Cella& c = riga.celle[cellaCorrente];
        c.testo = testo;
        c.formato = haTesto ? formatoTesto : s.formato;
        c.centrato = centrato;
      }
      ++cellaCorrente;
      testo.clear();
      haTesto = false;
    } else if (w == "row") {
      r.righe.push_back(riga);
    } else if (w == "sectd") {
      sezione = Sezione{};
    } else if (w == "cols") {
      sezione.colonne = v;
    } else if (w == "colsx") {
      sezione.spazio = v;
    } else if (w == "sbknone") {
      sezione.continua = true;
    } else if (w == "sect") {
      // The current section is copied, not reset, so the next section keeps these settings until a
      // \sectd.
      r.sezioni.back() = sezione;
      r.sezioni.emplace_back();
    } else if (w == "u") {
      const auto u = static_cast<std::uint32_t>(static_cast<std::uint16_t>(v));
      if (u >= 0xD800 && u < 0xDC00) {
        surrogato = u;
      } else if (u >= 0xDC00 && u < 0xE000) {
        scrivi(0x10000 + ((surrogato - 0xD800) << 10) + (u - 0xDC00));
      } else {
        scrivi(u);
      }
      saltaCaratteri = 1;
    }
  };

  std::size_t p = 0;
  int profondita = 0;
  while (p < t.size()) {
    const char c = t[p];
    if (c == '{') {
      pila.push_back(pila.back());
      ++profondita, ++p;
    } else if (c == '}') {
      // Closing a property value's group stores it under the name last read by \sn, on the latest
      // shape.
      if (pila.back().destinazione == "sv" && forma) forma->proprieta[sn] = sv;
      if (pila.size() > 1) pila.pop_back();
      --profondita, ++p;
      // The outer group's close ends the read. The document counts as balanced only if nothing but
      // line ends follows.
      if (profondita == 0) {
        r.bilanciato = t.substr(p).find_first_not_of("\r\n") == std::string_view::npos;
        break;
      }
    } else if (c == '\\') {
      ++p;
      if (p < t.size() && std::isalpha(static_cast<unsigned char>(t[p]))) {
        std::string w;
        while (p < t.size() && std::isalpha(static_cast<unsigned char>(t[p]))) w += t[p++];
        std::optional<int> n;
        if (p < t.size() && (t[p] == '-' || std::isdigit(static_cast<unsigned char>(t[p])))) {
          const std::size_t a = p++;
          while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) ++p;
          n = std::stoi(std::string(t.substr(a, p - a)));
        }
        // The single space after a control word delimits it and is not text.
        if (p < t.size() && t[p] == ' ') ++p;  // the blank that ends a control word
        parola(w, n);
      } else if (p < t.size()) {
        const char s = t[p++];
        if (s == '*') {
          asterisco = true;
        } else if (saltaCaratteri > 0) {
          --saltaCaratteri;
        } else if (s == '\\' || s == '{' || s == '}') {
          scrivi(static_cast<unsigned char>(s));
        } else if (s == '~') {
          scrivi(0xA0);
        }
      }
    } else if (c == '\r' || c == '\n') {
      // Bare line ends in the source are layout, never text.
      ++p;
    } else {
      if (saltaCaratteri > 0)
        --saltaCaratteri;
      else
        scrivi(static_cast<unsigned char>(c));
      ++p;
    }
  }
  // Stores the settings of the last section, which no \sect closed.
  r.sezioni.back() = sezione;
  return r;
}

}  // namespace orv::test
