/*
 * Imitates window classes with a map from name to background brush and makes top-level windows
 * that take that brush. A duplicate registration, or one forced to fail by
 * FailNextClassRegistration, shows an error box, posts the quit message and throws ProgramEnd.
 * Closing a window made here by its close box, or DestroyWindow, posts the quit message, which
 * ends RunMessageLoop.
 */
#include "installer/windows/window_class.h"

#include <QCloseEvent>
#include <QWidget>
#include <map>

#include "installer/windows/message_loop.h"
#include "platform/messagebox.h"

namespace installer {
namespace {

std::map<QString, QBrush> g_classes;
int g_failNext = 0;

class ClassWindow final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    PostQuitMessage(0);
  }
  // Returning false keeps Tab and Shift+Tab from moving the focus.
  bool focusNextPrevChild(bool) override { return false; }
};

}  // namespace

void RegisterWindowClass(const QString& ClassName, const QBrush& Background) {
  // Checked before the decrement, so a forced failure is used up even when the name is a duplicate
  // too.
  const bool fail = g_failNext > 0 || g_classes.count(ClassName) != 0;
  if (g_failNext > 0) --g_failNext;
  if (fail) {
    platform::MessageBox(QStringLiteral("Can not Register Class"), QString(),
                         platform::MB_TASKMODAL | platform::MB_ICONERROR);
    PostQuitMessage(0);
    throw ProgramEnd{0};
  }
  g_classes[ClassName] = Background;
}

void UnregisterWindowClass(const QString& ClassName) { g_classes.erase(ClassName); }

void UnregisterAllWindowClasses() { g_classes.clear(); }

QBrush ClassBackground(const QString& ClassName) {
  const auto found = g_classes.find(ClassName);
  return found == g_classes.end() ? QBrush() : found->second;
}

void FailNextClassRegistration(int count) { g_failNext = count; }

QWidget* CreateClassWindow(const QString& ClassName, const QString& Title, bool MaximizeBox, int X, int Y, int Width,
                           int Height, QWidget* Owner) {
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  auto* window = new ClassWindow(Owner, flags);
  window->setWindowTitle(Title);
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, ClassBackground(ClassName));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  // 520 x 470 asked gives a client area of 514 x 445.
  const QSize client(Width - 2 * kFrameBorder, Height - 2 * kFrameBorder - kCaptionHeight);
  window->resize(client);
  // A window with a maximise box may grow; none shrinks below its controls.
  if (MaximizeBox) {
    window->setMinimumSize(client);
  } else {
    window->setFixedSize(client);
  }
  // For a top-level window Qt's move places the frame's corner, not the client area's.
  window->move(X, Y);
  return window;
}

void DestroyWindow(QWidget*& window) {
  PostQuitMessage(0);
  delete window;
  window = nullptr;
}

}  // namespace installer
