/*
 * Shows a modal QMessageBox over the active window, built from message-box style flags. One masked
 * field picks the icon and another the buttons, and the button pressed is mapped back to an ID
 * code. QtMessageBoxes hands out one function-local instance.
 */
#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {
namespace {

class QtMessageBoxService final : public MessageBoxService {
 public:
  int Show(const QString& text, const QString& caption, unsigned flags) override {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & MB_ICONMASK) {
      case MB_ICONERROR:
        icon = QMessageBox::Critical;
        break;
      case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
      case MB_ICONWARNING:
        icon = QMessageBox::Warning;
        break;
      case MB_ICONINFORMATION:
        icon = QMessageBox::Information;
        break;
      // Any other icon value, including none, shows no icon.
      default:
        break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (flags & MB_BUTTONMASK) {
      case MB_OKCANCEL:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
      case MB_YESNOCANCEL:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
      case MB_YESNO:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
      // Any other button value falls back to OK alone.
      default:
        break;
    }
    // An empty caption is replaced by the application's display name as the title.
    const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    // Shown as it stands: a dictionary text or a file name that looks like markup is no markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
      case QMessageBox::Cancel:
        return IDCANCEL;
      case QMessageBox::Yes:
        return IDYES;
      case QMessageBox::No:
        return IDNO;
      // Ok, and any other result of exec, gives IDOK.
      default:
        return IDOK;
    }
  }
};

}  // namespace

MessageBoxService& QtMessageBoxes() {
  static QtMessageBoxService service;
  return service;
}

}  // namespace platform::qt
