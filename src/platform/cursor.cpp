#include "platform/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
bool HaveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void SetWaitCursor() {
  if (!HaveGui()) return;
  // One override at most, however often it is set.
  if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
}

void SetArrowCursor() {
  if (!HaveGui()) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
