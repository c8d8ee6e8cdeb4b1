/*
 * Keeps the one application object in a file-level pointer and runs Qt's event loop around the
 * main window. SafeCall is the catch-all that turns a handler's exception into an error box.
 */
#include "vcl/application.h"

#include <QApplication>

#include "platform/unhandled_error.h"
#include "vcl/form.h"

namespace vcl {
namespace {
TApplication* g_application = nullptr;
}  // namespace

TApplication::TApplication() : TComponent(nullptr) { g_application = this; }

TApplication::~TApplication() {
  DestroyComponents();
  if (g_application == this) g_application = nullptr;
}

void TApplication::FormCreated(TForm* form) {
  form->DoCreate();
  // The first form created becomes the main window; its creation event runs before that.
  if (mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::Run() {
  if (mainForm_ == nullptr || terminated_) return;
  // Qt does not quit on its own when its last window closes; the loop ends only through a quit,
  // such as the one Terminate calls.
  QApplication::setQuitOnLastWindowClosed(false);
  SafeCall([this] { mainForm_->Show(); });
  // If showing the main window led to Terminate, the loop is not entered at all.
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

TApplication* Application() { return g_application; }

void ShowException(std::exception_ptr error) { platform::ShowException(error); }

void SafeCall(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowException(std::current_exception());
  }
}

void Fire(const TNotifyEvent& event, TComponent* sender) {
  if (event) SafeCall([&] { event(sender); });
}

}  // namespace vcl
