/*
 * Shows the wait cursor as the application's override cursor, and SetArrow takes it away. Both do
 * nothing without a QGuiApplication.
 */
#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {
namespace {

// False under a plain QCoreApplication, or before any application exists.
bool HaveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

class QtCursorService final : public CursorService {
 public:
  void SetWait() override {
    if (!HaveGui()) return;
    // One override at most, however often it is set.
    if (QGuiApplication::overrideCursor()) {
      QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
  }

  void SetArrow() override {
    if (!HaveGui()) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
};

}  // namespace

CursorService& QtCursor() {
  static QtCursorService service;
  return service;
}

}  // namespace platform::qt
