#pragma once
// Windows: caption, client size, centring, border, creation and show events,
// close query and close, modal showing with a modal result, and the default
// (Enter) and cancel (Esc) buttons. Modal showing goes through a seam that a
// test can script.
//
// Enter or Esc with Shift, Ctrl, Alt or Meta held is no dialog key; a default or cancel
// button that could not take the focus (on a hidden page, say) does not take the key,
// and a focused button takes Enter itself.
#include <QWidget>
#include <functional>
#include <vector>

#include "vcl/control.h"

class QEventLoop;

namespace vcl {

class TMainMenu;

enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TFormBorderStyle { bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;

class TForm;

// Something that follows a window's life (the form storage).
class TFormHook {
 public:
  virtual ~TFormHook() = default;
  virtual void FormShowing(TForm& /*form*/, bool /*first*/) {}
  virtual void FormMayClose(TForm& /*form*/) {}  // after a close query that allowed closing
  virtual void FormDestroying(TForm& /*form*/) {}
};

// Test seam for modal showing: instead of an event loop, Run acts on the shown
// window (sets fields, clicks buttons, closes it or sets its modal result). Whatever
// result it left ends the showing; none counts as mrCancel, so whole user roads run
// without an event loop.
class ModalScript {
 public:
  virtual ~ModalScript() = default;
  virtual void Run(TForm& form) = 0;
};

// Installs `script` (not owned); nullptr restores the event loop.
void SetModalScript(ModalScript* script);

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  QWidget* Window() const { return Widget(); }
  QWidget* ClientWidget() const override;

  QString Caption() const;
  void SetCaption(const QString& caption);

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // The control that has the focus when the window is shown (when it can take it);
  // without one, the first control that can take it.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control) { activeControl_ = control; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;  // each time the window is shown
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;

  // Runs the creation event; the application's CreateForm calls it.
  void DoCreate();

  void Show();
  void Hide();
  bool Visible() const override;
  void SetVisible(bool visible) override;
  // Close request: a modal window ends with mrCancel; otherwise the close query
  // decides, then the close event, then the window hides (the main window ends the program).
  void Close();
  bool CloseQuery();

  // Shows the window modally and returns its modal result once it is set
  // (the close box gives mrCancel). Throws when the window is already visible.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  bool Modal() const { return modal_; }

  void AddHook(TFormHook* hook);
  void RemoveHook(TFormHook* hook);

  // Handles Enter and Esc that no focused control used: true when a button took it.
  bool DialogKey(int key, Qt::KeyboardModifiers modifiers);

 private:
  class FormWindow;
  friend class FormWindow;
  void DoShowing();
  bool CloseModal();
  void CenterOnScreen();
  void ApplyClientSize();
  void LayoutWindow();
  int MenuHeight() const;

  QWidget* client_ = nullptr;
  QPointer<QWidget> menuBar_;
  TPosition position_ = TPosition::poDesigned;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TMainMenu* menu_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  int clientWidth_ = 400;
  int clientHeight_ = 300;
  int modalResult_ = mrNone;
  bool modal_ = false;
  bool shownOnce_ = false;
  bool showing_ = false;
  QEventLoop* modalLoop_ = nullptr;
  std::vector<TFormHook*> hooks_;
};

}  // namespace vcl
