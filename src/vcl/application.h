#pragma once
// The application object: owns the program's windows in creation order, runs
// the event loop until the main window closes, and shows the text of an
// exception that leaves an event handler in an error box, then goes on.
// Only handlers that Qt starts (a click, a typed key, a timer) run under SafeCall. A
// handler that code starts (SetValue, SetChecked, SetText, Click()) runs directly, so
// its exception travels to the caller: that is how a failed dictionary write reaches
// the main window's first showing. Setters block Qt's signals and call the handler
// themselves for this reason. The spin edit's OnChange is the one exception.
#include <exception>
#include <functional>

#include "vcl/component.h"

namespace vcl {

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();  // becomes the one returned by Application()
  ~TApplication() override;

  // Creates a window owned by the application, stores it in `reference` and runs
  // its creation event. The first window created is the main window.
  template <class T>
  T* CreateForm(T*& reference) {
    reference = new T(this);
    FormCreated(reference);
    return reference;
  }

  TForm* MainForm() const { return mainForm_; }

  // Shows the main window and runs the event loop until it has closed.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  void FormCreated(TForm* form);

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

// The application object of the running program, nullptr when there is none.
TApplication* Application();

// Shows the text of the exception in an error box (the program's default title).
void ShowException(std::exception_ptr error);

// Runs a handler that Qt's event loop started: an exception leaving it is shown
// by ShowException and goes no further.
void SafeCall(const std::function<void()>& handler);

// Fires `event` for `sender` (when set) under SafeCall.
void Fire(const TNotifyEvent& event, TComponent* sender);

}  // namespace vcl
