/*
 * Exercises forms over Qt: modal showing through scripted or real event loops, modal results set
 * by buttons, Enter and Esc routed to the default and cancel buttons, initial focus, show hooks,
 * closing the main window, and laying out aligned children. Most tests build the Dialog fixture,
 * whose OK handler sets mrOk on the form while cancel only counts clicks. ScriptedModals feeds
 * queued scripts to ShowModal instead of a real loop. Tests without it use zero-delay timers that
 * fire inside ShowModal's own event loop.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include "scripted_modals.h"
#include "scripted_services.h"
#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/datetimepicker.h"
#include "vcl/form.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"

using namespace vcl;

namespace {

// A small dialog: an edit, a check box, OK (default, no modal result of its own)
// and a cancel button.
struct Dialog {
  // Declared first, so the form exists before the controls that take it as owner in their
  // initializers.
  TForm form{nullptr};
  TEdit* edit = new TEdit(&form);
  TCheckBox* check = new TCheckBox(&form);
  TButton* ok = new TButton(&form);
  TButton* cancel = new TButton(&form);
  TMemo* memo = new TMemo(&form);
  int okClicks = 0;
  int cancelClicks = 0;

  Dialog() {
    form.SetName("Dialog");
    // Ownership alone does not place a control on the form, so each one is parented here, with the
    // edit first.
    for (TControl* c : std::initializer_list<TControl*>{edit, check, ok, cancel, memo}) c->SetParent(&form);
    // OK is the default button, so Return passed on by a control clicks it; its handler sets mrOk
    // because the button carries no modal result of its own.
    ok->SetDefault(true);
    ok->OnClick = [this](TComponent*) {
      ++okClicks;
      form.SetModalResult(mrOk);
    };
    // Cancel has no modal result here, so Esc only counts a click; tests that need it to end a
    // modal run give it one.
    cancel->SetCancel(true);
    cancel->OnClick = [this](TComponent*) { ++cancelClicks; };
  }
};

}  // namespace

TEST(ModalForm, ScriptActsOnTheWindowAndClosesItWithAResult) {
  testsupport::ScriptedModals modals;
  Dialog d;
  // The script runs once the form is shown modally, receiving that form; its Click ends the run by
  // setting mrOk.
  modals.then([&](TForm& shown) {
    EXPECT_EQ(&shown, &d.form);
    EXPECT_TRUE(shown.Visible());
    d.edit->SetText("typed");
    d.ok->Click();
  });
  // ShowModal returns the modal result and hides the window again, while the edit keeps the
  // script's text.
  EXPECT_EQ(d.form.ShowModal(), mrOk);
  EXPECT_FALSE(d.form.Visible());
  EXPECT_EQ(d.edit->Text(), "typed");
  EXPECT_EQ(modals.shown(), std::vector<QString>{"Dialog"});

  // Without a script, or a script that leaves it open: as closed by its close box.
  EXPECT_EQ(d.form.ShowModal(), mrCancel);
  // Each then() serves one ShowModal: the earlier call found the first script used up and returned
  // mrCancel.
  modals.then([](TForm& shown) { shown.Close(); });
  EXPECT_EQ(d.form.ShowModal(), mrCancel);
}

TEST(ModalForm, ButtonModalResultIsSetBeforeItsClickHandlerRuns) {
  testsupport::ScriptedModals modals;
  Dialog d;
  d.cancel->SetModalResult(mrCancel);
  int seen = -1;
  // Reading the form's result inside the handler shows that the button's mrCancel reached the form
  // before OnClick ran.
  d.cancel->OnClick = [&](TComponent*) { seen = d.form.ModalResult(); };
  modals.then([&](TForm&) { d.cancel->Click(); });
  EXPECT_EQ(d.form.ShowModal(), mrCancel);
  EXPECT_EQ(seen, mrCancel);
}

TEST(ModalForm, RealEventLoopEndsWithTheResultOrTheCloseBox) {
  Dialog d;
  // No scripted modals here: the timer fires inside ShowModal's real loop, and Return on the edit
  // reaches the default OK button.
  QTimer::singleShot(0, [&] { QTest::keyClick(d.edit->Widget(), Qt::Key_Return); });
  EXPECT_EQ(d.form.ShowModal(), mrOk);
  EXPECT_FALSE(d.form.Visible());

  // Closing the Qt window directly acts like the close box and ends the loop with mrCancel.
  QTimer::singleShot(0, [&] { d.form.Window()->close(); });
  EXPECT_EQ(d.form.ShowModal(), mrCancel);

  // A close query that refuses keeps the window open until it allows.
  int asked = 0;
  // The first request sets asked to 1 and refuses; the second sets it to 2 and allows.
  d.form.OnCloseQuery = [&](TComponent*, bool& canClose) { canClose = ++asked >= 2; };
  // The second click is queued from inside the first, so it runs only after the refused close and
  // the loop carries on.
  QTimer::singleShot(0, [&] {
    d.ok->Click();
    QTimer::singleShot(0, [&] { d.ok->Click(); });
  });
  EXPECT_EQ(d.form.ShowModal(), mrOk);
  EXPECT_EQ(asked, 2);
}

TEST(ModalForm, AVisibleWindowCannotBeShownModally) {
  Dialog d;
  d.form.Show();
  EXPECT_THROW(d.form.ShowModal(), vcl::Exception);
}

TEST(Form, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  Dialog d;
  d.form.Show();
  // Focused controls that do not use the key pass it on to the window.
  QTest::keyClick(d.edit->Widget(), Qt::Key_Return);
  QTest::keyClick(d.check->Widget(), Qt::Key_Escape);
  QTest::keyClick(d.edit->Widget(), Qt::Key_Escape);
  QTest::keyClick(d.ok->Widget(), Qt::Key_Escape);
  // Esc from the check box, the edit and the OK button each reached cancel, giving three clicks;
  // only the edit's Return clicked OK.
  EXPECT_EQ(d.okClicks, 1);
  EXPECT_EQ(d.cancelClicks, 3);

  // Esc with a modifier, and Enter in a memo (which uses it), press nothing.
  QTest::keyClick(d.edit->Widget(), Qt::Key_Escape, Qt::ShiftModifier);
  QTest::keyClick(d.memo->Widget(), Qt::Key_Return);
  EXPECT_EQ(d.okClicks, 1);
  EXPECT_EQ(d.cancelClicks, 3);

  // Enter on a focused button presses that button.
  QTest::keyClick(d.cancel->Widget(), Qt::Key_Return);
  EXPECT_EQ(d.cancelClicks, 4);
  EXPECT_EQ(d.okClicks, 1);
}

TEST(Form, TheActiveControlHasTheFocusWhenTheWindowIsShown) {
  Dialog d;
  d.form.Show();
  // The window is activated by hand so that the focus widget can be read.
  QApplication::setActiveWindow(d.form.Window());
  EXPECT_EQ(QApplication::focusWidget(), d.edit->Widget()) << "the first control takes it";
  d.form.Hide();

  // Set while the form is hidden, the active control takes the focus at the next Show.
  d.form.SetActiveControl(d.cancel);
  d.form.Show();
  QApplication::setActiveWindow(d.form.Window());
  EXPECT_EQ(QApplication::focusWidget(), d.cancel->Widget());
  d.form.Hide();

  // One that cannot take the focus leaves it to the first that can.
  d.cancel->SetEnabled(false);
  // Drops the edit's earlier focus so the check sees only where this Show puts it.
  d.edit->Widget()->clearFocus();
  d.form.Show();
  QApplication::setActiveWindow(d.form.Window());
  EXPECT_NE(QApplication::focusWidget(), d.cancel->Widget());
}

TEST(Form, SpinEditsAndDatePickersPassEnterAndEscOn) {
  Dialog d;
  auto* spin = new TRxSpinEdit(&d.form);
  spin->SetParent(&d.form);
  auto* date = new TDateTimePicker(&d.form);
  date->SetParent(&d.form);
  d.form.Show();
  for (QWidget* w : {spin->Widget(), date->Widget()}) {
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
  }
  // Each widget got one Return and one Esc, so two clicks each mean neither control kept the keys.
  EXPECT_EQ(d.okClicks, 2);
  EXPECT_EQ(d.cancelClicks, 2);
}

TEST(Form, ACancelButtonOnAHiddenPageTakesNoEsc) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  auto* first = new TTabSheet(&form);
  first->SetPageControl(pages);
  auto* second = new TTabSheet(&form);
  second->SetPageControl(pages);
  auto* del = new TButton(&form);
  del->SetParent(first);
  del->SetCancel(true);
  int clicks = 0;
  del->OnClick = [&](TComponent*) { ++clicks; };
  auto* edit = new TEdit(&form);
  edit->SetParent(second);
  form.Show();
  pages->SetActivePage(second);
  QTest::keyClick(edit->Widget(), Qt::Key_Escape);
  // The cancel button sits on the hidden first page, so Esc from the second page's edit clicks
  // nothing.
  EXPECT_EQ(clicks, 0);
  pages->SetActivePage(first);
  QTest::keyClick(del->Widget(), Qt::Key_Escape);
  EXPECT_EQ(clicks, 1);
}

TEST(Form, ShowEventsAndHooksRunBeforeTheWindowAppears) {
  struct Recorder : TFormHook {
    std::vector<QString>& log;
    explicit Recorder(std::vector<QString>& l) : log(l) {}
    void FormShowing(TForm& form, bool first) override {
      log.push_back(first ? "hook first" : "hook again");
      EXPECT_FALSE(form.Visible());
    }
    void FormMayClose(TForm&) override { log.push_back("may close"); }
  };
  std::vector<QString> log;
  TForm form(nullptr);
  Recorder hook(log);
  form.AddHook(&hook);
  form.OnShow = [&](TComponent*) { log.push_back("OnShow"); };
  form.Show();
  form.Close();
  form.Show();
  form.RemoveHook(&hook);
  // Hooks run before OnShow; first is true only on the first Show, and Close calls FormMayClose.
  EXPECT_EQ(log, (std::vector<QString>{"hook first", "OnShow", "may close", "hook again", "OnShow"}));
}

TEST(Form, ClosingTheMainWindowEndsTheProgramUnlessTheCloseEventKeepsIt) {
  TApplication app;
  TForm* main = nullptr;
  app.CreateForm(main);
  main->Show();
  // caNone keeps the main window visible and the application running; with the handler cleared,
  // Close hides it and terminates.
  main->OnClose = [](TComponent*, TCloseAction& action) { action = TCloseAction::caNone; };
  main->Close();
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(app.Terminated());
  main->OnClose = nullptr;
  main->Close();
  EXPECT_FALSE(main->Visible());
  EXPECT_TRUE(app.Terminated());
}

TEST(Form, ClientSizeAndAlignedChildren) {
  TForm form(nullptr);
  form.SetClientSize(705, 453);
  auto* top = new TPanel(&form);
  top->SetParent(&form);
  top->SetHeight(35);
  top->SetAlign(TAlign::alTop);
  auto* bottom = new TStatusBar(&form);
  bottom->SetParent(&form);
  bottom->SetHeight(19);
  bottom->SetAlign(TAlign::alBottom);
  auto* rest = new TPanel(&form);
  rest->SetParent(&form);
  rest->SetAlign(TAlign::alClient);
  auto* second = new TPanel(&form);
  second->SetParent(&form);
  second->SetHeight(40);
  second->SetAlign(TAlign::alTop);

  EXPECT_EQ(form.ClientWidth(), 705);
  EXPECT_EQ(form.ClientHeight(), 453);
  // Aligned children are placed in parenting order: the tops stack at y 0 and 35, the status bar
  // takes rows 453 - 19 = 434 on, and the client panel fills 75 to 434, height 359.
  EXPECT_EQ(top->Widget()->geometry(), QRect(0, 0, 705, 35));
  EXPECT_EQ(second->Widget()->geometry(), QRect(0, 35, 705, 40));
  EXPECT_EQ(bottom->Widget()->geometry(), QRect(0, 434, 705, 19));
  EXPECT_EQ(rest->Widget()->geometry(), QRect(0, 75, 705, 359));

  form.Show();
  form.Window()->resize(800, 500);
  // After the resize the client panel spans the full width and 500 - 75 - 19 = 406 rows.
  EXPECT_EQ(rest->Widget()->geometry(), QRect(0, 75, 800, 406));
}
