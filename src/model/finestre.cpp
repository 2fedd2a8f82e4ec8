/*
 * Builds the controls of the picture windows and the about box. FinestraFigura turns its pixel
 * size into twips and stretches its picture over the whole window on a white background. Form4
 * places its icon, texts and button at fixed twip positions.
 */
#include "model/finestre.h"

namespace orv {

namespace {

// Twips per pixel at the toolkit's 96 dots per inch.
constexpr int kTwipPixel = 15;

}  // namespace

// Example: Form0's 273 by 313 pixels become 4095 by 4695 twips.
FinestraFigura::FinestraFigura(const std::string& nome, const std::string& figura,
                               int larghezzaPixel, int altezzaPixel, int intervallo)
    : nome(nome),
      width(larghezzaPixel * kTwipPixel),
      height(altezzaPixel * kTwipPixel),
      sagoma{larghezzaPixel, altezzaPixel, {}},
      Picture1(nome + ".Picture1"),
      Timer10(nome + ".Timer10", intervallo) {
  Picture1.setPicture(figura);
  // width and height are declared before Picture1, so they are already set here.
  Picture1.move(0, 0, width, height);
  Picture1.setBackColor(kBianco);
}

Form4::Form4() {
  Picture1.setPicture("orvento");
  Picture1.move(240, 240, 720, 720);
  Label1.setCaption(
      "Allenatore di Sudoku 9x9: scrivere o aprire uno schema, poi 'Gioca'. Per la guida "
      "premere F1.");
  Label1.move(1200, 240, 3375, 855);
  // ORVENTO_VERSION must expand to a string literal, which joins the one before it.
  Label2.setCaption("Orvento Versione " ORVENTO_VERSION);
  Label2.move(360, 1200, 3375, 255);
  Label2.setFont({"MS Sans Serif", 8.25, true, false});
  Label3.setCaption("Label3");
  Label3.move(120, 2040, 15, 135);
  Label4.setCaption("Scritto dalla squadra di Orvento, 2026");
  Label4.move(240, 1560, 3495, 255);
  Command1.setCaption("OK");
  Command1.move(3840, 1440, 615, 375);
}

}  // namespace orv
