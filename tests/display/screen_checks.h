#pragma once
// What a user sees of a window on a real X server: whether the server shows the window
// as the program painted it, and which texts cannot be read whole.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class QMessageBox;

namespace displaytest {

// Waits until the X server shows `window` as the program paints it: the server's pixels
// of the window (read back as a screenshot reads them) against the window rendered by
// Qt, leaving out what modal windows above it cover. Empty when shown, else what is
// wrong. With RZ_SCREENSHOTS set, the server's picture goes to that folder as name.png.
QString ShownAsPainted(QWidget* window, const QString& name);

// The texts a user cannot read whole, as the window paints them now: a label whose text
// does not fit into what can be seen of it, a number field (not one being typed into)
// that does not show the start of its text.
QStringList HiddenTexts(QWidget* window);

// Runs `act` once a window that `find` names is shown, from inside the event loop that
// shows it (a modal window's, a message box's), wherever that loop is started from.
// Keep the result until the window has been dealt with: it tells whether `act` ran, and
// dropping it stops the watch.
class WhenShown {
 public:
  WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act);
  ~WhenShown();
  bool ran() const;

 private:
  struct Watch;
  std::shared_ptr<Watch> watch_;
};

// The message box that is open and was not open before (for WhenShown).
std::function<QWidget*()> NewMessageBox();
// The window when it is shown (for WhenShown).
std::function<QWidget*()> Window(QWidget* window);

// Checks a message box as a user sees it, then answers it with one of its standard
// buttons (a QMessageBox::StandardButton).
void CheckAndAnswer(QWidget* box, const QString& name, int standardButton);

}  // namespace displaytest
