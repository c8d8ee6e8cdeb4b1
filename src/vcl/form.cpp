/*
 * Implements top-level windows. A TForm owns a FormWindow whose client widget holds the child
 * controls below an optional menu bar, and LayoutWindow splits the window between the two on every
 * resize. Showing, close queries and destruction are reported to registered TFormHook objects as
 * well as to the form's own events. ShowModal runs a nested event loop until SetModalResult gives
 * a result that CloseModal accepts; when a ModalScript is set, it hands the shown form to the
 * script instead. Enter and Esc without modifiers click the first focusable default or cancel
 * button.
 */
#include "vcl/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/menus.h"

namespace vcl {
namespace {

// Set through SetModalScript. While it is non-null, ShowModal runs the script in place of an event
// loop.
ModalScript* g_script = nullptr;

// True when the control could take the focus: it and all its parents are shown
// (to the window) and enabled.
bool CanFocus(const TControl& control) {
  QWidget* w = control.Widget();
  // Visible() is the control's own flag, while isVisibleTo checks the widget and its ancestors up
  // to the window.
  return w != nullptr && control.Visible() && w->isVisibleTo(w->window()) && w->isEnabled();
}

// Searches depth first in controls_ order, so the first eligible button in that order wins. With
// cancel set it looks for Cancel() buttons, otherwise for Default() ones.
TButton* FindDialogButton(const TWinControl& container, bool cancel) {
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl* c = container.Controls(i);
    if (auto* button = dynamic_cast<TButton*>(c)) {
      if ((cancel ? button->Cancel() : button->Default()) && CanFocus(*button)) return button;
    }
    if (auto* inner = dynamic_cast<TWinControl*>(c)) {
      if (TButton* found = FindDialogButton(*inner, cancel)) return found;
    }
  }
  return nullptr;
}

}  // namespace

void SetModalScript(ModalScript* script) { g_script = script; }

class TForm::FormWindow final : public QWidget {
 public:
  explicit FormWindow(TForm* form) : form_(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_->LayoutWindow();
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();  // the form hides itself when it may close
    SafeCall([this] { form_->Close(); });
  }
  void keyPressEvent(QKeyEvent* event) override {
    // An Enter or Esc handled by a dialog button is consumed. Every other key goes to the default
    // QWidget handling.
    if (form_->DialogKey(event->key(), event->modifiers())) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  TForm* form_;
};

TForm::TForm(TComponent* owner) : TWinControl(owner, new FormWindow(this)) {
  // The client is a child of the window, so the window frees it. WatchClient makes resizes of the
  // client trigger Realign.
  client_ = new QWidget(Window());
  WatchClient(client_);
  // Records visible_ as false and hides the window, so the form is only ever shown through Show.
  TControl::SetVisible(false);
  ApplyClientSize();
}

TForm::~TForm() {
  // Hooks are called over a copy of the list, so a hook may call RemoveHook while it is being
  // notified.
  const std::vector<TFormHook*> hooks = hooks_;
  for (TFormHook* hook : hooks) hook->FormDestroying(*this);
  // Owned components are freed here, before the TWinControl destructor detaches the children.
  DestroyComponents();
}

QWidget* TForm::ClientWidget() const { return client_; }

QString TForm::Caption() const { return Window()->windowTitle(); }
void TForm::SetCaption(const QString& caption) { Window()->setWindowTitle(caption); }

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  ApplyClientSize();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  // Any style other than bsDialog gives a plain window with the default decorations. bsDialog asks
  // for only a title and a close button.
  Qt::WindowFlags flags = Qt::Window;
  if (style == TFormBorderStyle::bsDialog) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  }
  Window()->setWindowFlags(flags);
  ApplyClientSize();
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  if (menuBar_ != nullptr) {
    // The old bar is hidden and unparented, not deleted.
    menuBar_->hide();
    menuBar_->setParent(nullptr);
    menuBar_ = nullptr;
  }
  if (menu != nullptr) {
    menuBar_ = menu->MenuBar();
    // The bar goes onto the window itself, above the client, not into the client.
    menuBar_->setParent(Window());
    menuBar_->show();
  }
  ApplyClientSize();
}

int TForm::MenuHeight() const {
  QWidget* bar = menuBar_.data();
  return bar != nullptr ? bar->sizeHint().height() : 0;
}

void TForm::ApplyClientSize() {
  const int menuHeight = MenuHeight();
  // The menu height is added so the client keeps the requested size. Example: a 400x300 client
  // with a 22-high bar gives a 400x322 window.
  const QSize size(clientWidth_, clientHeight_ + menuHeight);
  if (borderStyle_ == TFormBorderStyle::bsDialog) {
    Window()->setFixedSize(size);
  } else {
    // Styles other than bsDialog first drop any fixed limits left from an earlier dialog style,
    // then resize.
    Window()->setMinimumSize(0, 0);
    Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Window()->resize(size);
  }
  LayoutWindow();
}

void TForm::LayoutWindow() {
  const int menuHeight = MenuHeight();
  const QSize size = Window()->size();
  if (QWidget* bar = menuBar_.data()) bar->setGeometry(0, 0, size.width(), menuHeight);
  // The client fills the area below the bar, clamped to a height of 0 when the window is shorter
  // than the bar, and its children are then aligned again.
  client_->setGeometry(0, menuHeight, size.width(), std::max(0, size.height() - menuHeight));
  Realign();
}

void TForm::CenterOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = Window()->frameGeometry().size();
  // Centres the frame, decorations included, on the available area of the primary screen.
  Window()->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

bool TForm::Visible() const { return Window()->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void TForm::Show() {
  // When the window is already visible, or Show is re-entered from a hook or OnShow during
  // showing, the window is only raised.
  if (Window()->isVisible() || showing_) {
    Window()->raise();
    return;
  }
  // Centring happens only before the first show, so later shows keep the window where it was
  // moved.
  if (!shownOnce_ && position_ == TPosition::poScreenCenter) CenterOnScreen();
  // showing_ goes back to false when Show returns, even by an exception.
  const QScopedValueRollback<bool> showing(showing_, true);
  DoShowing();
  Window()->show();
  LayoutWindow();
  // Taken when the window becomes active.
  if (activeControl_ != nullptr && CanFocus(*activeControl_)) activeControl_->Widget()->setFocus();
}

void TForm::Hide() { Window()->hide(); }

void TForm::DoShowing() {
  // first is true only on the first show, even when the window is later hidden and shown again.
  const bool first = !shownOnce_;
  shownOnce_ = true;
  const std::vector<TFormHook*> hooks = hooks_;
  for (TFormHook* hook : hooks) hook->FormShowing(*this, first);
  if (OnShow) OnShow(this);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  // OnCloseQuery may set canClose to false. Hooks hear FormMayClose only when the close goes
  // ahead.
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (canClose) {
    const std::vector<TFormHook*> hooks = hooks_;
    for (TFormHook* hook : hooks) hook->FormMayClose(*this);
  }
  return canClose;
}

void TForm::Close() {
  // A modal form does not close directly: mrCancel ends the modal loop, and ShowModal then runs
  // the close checks.
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  // With the default caHide the form hides; closing the main form also ends the application.
  if (action == TCloseAction::caNone) return;
  Hide();
  TApplication* app = Application();
  if (app != nullptr && app->MainForm() == this) app->Terminate();
}

bool TForm::CloseModal() {
  // When OnCloseQuery or OnClose refuses, this returns false and resets the modal result to
  // mrNone, so ShowModal keeps waiting for another result.
  TCloseAction action = TCloseAction::caHide;
  if (CloseQuery()) {
    if (OnClose) OnClose(this, action);
  } else {
    action = TCloseAction::caNone;
  }
  if (action == TCloseAction::caNone) {
    modalResult_ = mrNone;
    return false;
  }
  return true;
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  // mrNone never ends the loop. Any other result quits it so that ShowModal can check the result.
  if (modalLoop_ != nullptr && result != mrNone) modalLoop_->quit();
}

int TForm::ShowModal() {
  if (Visible() || modal_) throw Exception("Cannot make a visible window modal");
  modal_ = true;
  modalResult_ = mrNone;
  // Whatever happens inside, the window ends hidden and no longer modal.
  struct Finish {
    TForm* form;
    ~Finish() {
      form->modal_ = false;
      form->modalLoop_ = nullptr;
      form->Hide();
      form->Window()->setWindowModality(Qt::NonModal);
    }
  } finish{this};

  if (g_script != nullptr) {
    Show();
    g_script->Run(*this);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;  // left open: as if closed by its close box
    CloseModal();
    return modalResult_;
  }

  // Application modality blocks input to other windows while the loop runs.
  Window()->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  for (;;) {
    // The loop returns once SetModalResult quits it. Example: a button sets mrOK, OnCloseQuery
    // refuses, the result goes back to mrNone and the loop runs again with the dialog still up.
    if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    if (modalResult_ != mrNone && CloseModal()) break;
  }
  return modalResult_;
}

// A hook added twice is notified twice. RemoveHook drops every copy of it.
void TForm::AddHook(TFormHook* hook) { hooks_.push_back(hook); }
void TForm::RemoveHook(TFormHook* hook) { hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end()); }

bool TForm::DialogKey(int key, Qt::KeyboardModifiers modifiers) {
  // Any of Shift, Ctrl, Alt or Meta leaves the key to normal handling.
  if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return false;
  }
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && key != Qt::Key_Escape) return false;
  // Enter looks for the default button and Esc for the cancel button; hidden or disabled buttons
  // are skipped.
  TButton* button = FindDialogButton(*this, !enter);
  if (button == nullptr) return false;
  SafeCall([button] { button->Click(); });
  return true;
}

}  // namespace vcl
