// The windows around the main one, as data like Form1: the opening picture Form0, the closing
// picture Form9 and the about box Form4. Their controls carry the window's name in theirs
// ("Form0.Timer10"), so that the session driver and the renderer tell them from Form1's.
#pragma once

#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/sagoma.h"

namespace orv {

// A frameless window that takes the outline of its picture and follows the mouse when pressed.
struct FinestraFigura {
  // `nome` "Form0", `figura` the picture's name, its size in pixels, the timer's interval.
  FinestraFigura(const std::string& nome, const std::string& figura, int larghezzaPixel,
                 int altezzaPixel, int intervallo);
  FinestraFigura(const FinestraFigura&) = delete;
  FinestraFigura& operator=(const FinestraFigura&) = delete;

  std::string nome;
  // Loaded and shown; an unloaded window takes no event.
  bool visibile = false;
  // The window follows the mouse from a press on it to the release.
  bool trascinata = false;
  // Twips, the picture's size.
  int width = 0;
  int height = 0;
  // The window region: the whole rectangle until the window is shaped.
  Sagoma sagoma;
  PictureBox Picture1;
  Timer Timer10;

  std::vector<Control*> controlli() { return {&Picture1, &Timer10}; }
};

struct Form0 : FinestraFigura {
  Form0() : FinestraFigura("Form0", "apertura", 273, 313, 5000) {}
};

struct Form9 : FinestraFigura {
  Form9() : FinestraFigura("Form9", "chiusura", 190, 115, 2000) {}
};

inline constexpr const char* kTitoloInformazioni = "Informazioni - Orvento";

// The about box.
struct Form4 {
  Form4();
  Form4(const Form4&) = delete;
  Form4& operator=(const Form4&) = delete;

  std::string caption = kTitoloInformazioni;
  bool visibile = false;
  int width = 4755;
  int height = 2280;
  // The program's icon.
  PictureBox Picture1{"Form4.Picture1"};
  Label Label1{"Form4.Label1"}, Label2{"Form4.Label2"}, Label3{"Form4.Label3"},
      Label4{"Form4.Label4"};
  Button Command1{"Form4.Command1"};

  std::vector<Control*> controlli() {
    return {&Picture1, &Label1, &Label2, &Label3, &Label4, &Command1};
  }
};

}  // namespace orv
