/*
 * Translates Qt key events into the codes the toolkit's key handlers take: virtual key numbers, a
 * shift mask, standard shortcuts as Ctrl plus a key, and a typed character. Keypad digits and
 * operators are told apart from the main keys by the keypad modifier, and a key or text with no
 * code gives -1.
 */
#include "qt/keys.h"

#include <QKeySequence>

#include "toolkit/controls.h"
#include "ui/comodita.h"

namespace orv {

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    // Keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
      case Qt::Key_Asterisk:
        return 106;
      case Qt::Key_Plus:
        return 107;
      case Qt::Key_Minus:
        return 109;
      case Qt::Key_Period:
      // Both separators give one code, whichever one the keyboard layout puts on the keypad.
      case Qt::Key_Comma:
        return 110;
      case Qt::Key_Slash:
        return 111;
      default:
        break;  // the keypad's Enter and, without Num Lock, its arrows: as the main keys
    }
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
  // Qt reports letters as uppercase keys, so "a" gives 65 with or without Shift. ShiftState
  // reports Shift separately.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  // F1 to F24 give 112 to 135.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and gets Tab's code. The Shift comes through ShiftState.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Plus:
    // "=" shares the code of "+", so the unshifted key also counts as plus.
    case Qt::Key_Equal:
      return kTastoPiu;
    case Qt::Key_Minus:
      return kTastoMeno;
    default:
      return -1;
  }
}

// The first matching shortcut wins, and its shift is always kCtrl, whatever modifier the platform
// uses. When none matches, code and shift are left as the caller set them.
void StandardShortcut(const QKeyEvent& e, int& code, int& shift) {
  struct Standard {
    QKeySequence::StandardKey key;
    int code;
  };
  for (const Standard s :
       {Standard{QKeySequence::Open, 'O'}, Standard{QKeySequence::Save, 'S'},
        Standard{QKeySequence::New, 'N'}, Standard{QKeySequence::Quit, 'Q'},
        Standard{QKeySequence::Print, 'P'}, Standard{QKeySequence::Copy, 'C'},
        Standard{QKeySequence::Paste, 'V'}, Standard{QKeySequence::Undo, 'Z'},
        Standard{QKeySequence::Redo, 'Y'}, Standard{QKeySequence::ZoomIn, kTastoPiu},
        Standard{QKeySequence::ZoomOut, kTastoMeno}})
    if (e.matches(s.key)) {
      code = s.code;
      shift = kCtrl;
      return;
    }
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  // Shift and Ctrl together give kShift | kCtrl.
  if (modifiers & Qt::ShiftModifier) s |= kShift;
  if (modifiers & Qt::ControlModifier) s |= kCtrl;
  if (modifiers & Qt::AltModifier) s |= kAlt;
  return s;
}

int TypedCharacter(const QKeyEvent& e) {
  const QString t = e.text();
  // Empty text, or text longer than one UTF-16 unit, gives no character.
  if (t.size() != 1) return -1;
  const char16_t u = t.at(0).unicode();
  // Delete types nothing for the toolkit, although some systems report it as character 127.
  if (u >= 256 || u == 127) return -1;
  return u;
}

}  // namespace orv
