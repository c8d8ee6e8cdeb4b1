#pragma once
// The installer's controls: a child window of a class ("STATIC", "EDIT", "BUTTON"), a
// text, a style and an extended style, placed at client coordinates of its parent.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <limits>

namespace installer {

// The styles the installer's controls use, with the values its callers know.
enum ControlStyle : unsigned {
  WS_CHILD = 0x40000000,
  WS_DISABLED = 0x08000000,
  WS_TABSTOP = 0x00010000,  // only a dialog's key handling uses it; the installer has none
  SS_LEFT = 0x0,
  SS_CENTER = 0x1,
  SS_SIMPLE = 0xB,
  SS_TYPEMASK = 0x1F,
  ES_AUTOHSCROLL = 0x80,
  ES_READONLY = 0x800,
  BS_PUSHBUTTON = 0x0,
  BS_DEFPUSHBUTTON = 0x1,
  BS_AUTOCHECKBOX = 0x3,
  BS_TYPEMASK = 0xF,
};
enum ControlExStyle : unsigned {
  WS_EX_STATICEDGE = 0x00020000,  // a thin sunken edge
  WS_EX_CLIENTEDGE = 0x00000200,  // a sunken edge of two pixels
  WS_EX_CONTROLPARENT = 0x00010000,
};

// A static text: keeps its text as given and shows each carriage return (or CR LF) as a
// line break. Plain text only; a new text is painted at once.
class StaticText : public QLabel {
 public:
  StaticText(const QString& text, unsigned style, QWidget* parent);
  void SetText(const QString& text);
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

// A push button that only a click or the space bar presses: Enter is left to nobody,
// as in a window without dialog key handling, whether or not the button looks default.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Creates the control, shows it and returns it; nullptr for a class it does not know.
// Identifier and instance have no meaning here and are left out.
QWidget* CreateControl(const QString& ClassName, const QString& Text, unsigned Style, unsigned ExStyle, int X, int Y,
                       int Width, int Height, QWidget* Parent);

// The control's text as a buffer of `bufferUnits` UTF-16 units takes it: at most
// bufferUnits - 1 units, a longer text cut.
QString GetWindowText(const QWidget* control, int bufferUnits = 256);
// A buffer that takes any text whole: the folder fields', where a cut text would name
// another folder.
constexpr int kWholeText = std::numeric_limits<int>::max();
void SetWindowText(QWidget* control, const QString& text);

bool IsButtonChecked(const QWidget* control);
void SetButtonChecked(QWidget* control, bool checked);

// The background of a static text or a read-only field (what the window answers when
// asked for a static control's colour); the text itself is drawn without a background.
void SetStaticBackground(QWidget* control, const QBrush& brush);

}  // namespace installer
