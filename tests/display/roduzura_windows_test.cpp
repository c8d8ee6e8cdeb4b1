// Roduzura's four windows and the message boxes each can show, on a real X server
// through the real Qt services: each window and box must be on the screen as the
// program paints it, and every label and number field must be readable.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "common/dynaarray.h"
#include "platform/datetime.h"
#include "sandbox.h"
#include "screen_checks.h"
#include "scripted_services.h"
#include "translation/dictionary.h"
#include "translation/windows/translate_form.h"
#include "vcl/application.h"
#include "workbench/project_file.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace displaytest {
namespace {

const platform::TDateTime kToday = platform::EncodeDateTime(QDate(2025, 6, 2), QTime(12, 0));

// Ten calls bought at a strike of almost nothing, ten sold at 110, looked at near 54:
// a loss with five digits before the point, wider than the profit field.
QByteArray LossProject() {
  OptionPosition* cursor = nullptr;
  TDynaArrayOf<OptionPosition> positions(&cursor);
  auto add = [&](bool buy, double strike, double price) {
    positions.Add();
    *cursor = OptionPosition{0, buy, 1, 10, strike, 100, price, 25, kToday, kToday + 45};
  };
  add(true, 0.0001, 99.9999);
  add(false, 110, -3.0427);
  return workbench::ProjectBytes(positions, {100, 54, 0});
}

class RoduzuraWindows : public ::testing::Test {
 protected:
  testsupport::Sandbox sandbox;
  testsupport::RecordingShell shell;  // nothing is opened in a browser
  std::unique_ptr<vcl::TApplication> application;

  void SetUp() override { platform::SetNowForTest(kToday); }

  void TearDown() override {
    if (application != nullptr && MainForm != nullptr && MainForm->Visible()) {
      MainForm->SetUnChanged();
      MainForm->Close();
    }
    application.reset();
    translation::FreeDictionary();
    platform::SetNowForTest(std::nullopt);
  }

  QString SettingsFolder() const { return sandbox.dataHome() + "/Velmora/Kestrune/"; }

  // Starts as a user does who opens the loss project in `language` (0 German, 1 English,
  // with the shipped dictionary), and waits for the main window on the screen.
  void Start(int language) {
    QDir().mkpath(SettingsFolder());
    QFile options(SettingsFolder() + "options.dat");
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write(QByteArray(1, char(language)) + QByteArray(3, '\0'));
    options.close();
    if (language != 0) {
      ASSERT_TRUE(QFile::copy(RZ_SHIPPED_DICTIONARY, SettingsFolder() + "translate.dat"));
    }
    QFile project(sandbox.root() + "/loss.opr");
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(LossProject());
    project.close();

    application = std::make_unique<vcl::TApplication>();
    workbench::CreateWindows(*application);
    MainForm->commandline = QStringList{project.fileName()};
    MainForm->Show();
    ASSERT_EQ(ShownAsPainted(MainForm->Window(), language == 0 ? "main window, German" : "main window, English")
                  .toStdString(),
              "");
  }
};

TEST_F(RoduzuraWindows, MainWindowShowsTheLossAndItsWholeTotalsInGerman) {
  Start(0);
  ASSERT_TRUE(MainForm->gewinnEd->Value() < -10000) << MainForm->gewinnEd->Text().toStdString();
  EXPECT_EQ(HiddenTexts(MainForm->Window()).join('\n').toStdString(), "");
  MainForm->PageControl1->SetActivePage(MainForm->TabSheet2);
  EXPECT_EQ(ShownAsPainted(MainForm->Window(), "main window, settings").toStdString(), "");
  EXPECT_EQ(HiddenTexts(MainForm->Window()).join('\n').toStdString(), "");
  MainForm->PageControl1->SetActivePage(MainForm->TabSheet1);

  // Delete asks before it deletes the selected position.
  const WhenShown box(NewMessageBox(), [](QWidget* b) { CheckAndAnswer(b, "main window box", QMessageBox::Cancel); });
  MainForm->DelBtn->Click();
  EXPECT_TRUE(box.ran());
}

TEST_F(RoduzuraWindows, MainWindowShowsItsWholeTotalsInEnglish) {
  Start(1);
  EXPECT_EQ(HiddenTexts(MainForm->Window()).join('\n').toStdString(), "");
}

TEST_F(RoduzuraWindows, OptionDialogShowsTheStartOfEveryNumberAndItsBox) {
  Start(0);
  const WhenShown dialog(Window(EditOptionForm->Window()), [](QWidget* window) {
    EXPECT_EQ(ShownAsPainted(window, "option dialog").toStdString(), "");
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Values too wide for their fields, set as the commands set them ...
    EditOptionForm->StrikeEd->SetValue(123456789.1234);
    EditOptionForm->KursEd->SetValue(98765432109.8765);
    EditOptionForm->ShortCheck->SetChecked(true);
    EditOptionForm->OptionPriceEd->SetValue(1234567.8912);
    // ... and one typed, then left.
    QWidget* volatility = EditOptionForm->VolEd->Widget();
    volatility->setFocus();
    QTest::keyClick(volatility, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(volatility, "-123456789.1234");
    EditOptionForm->AnzahlEd->Widget()->setFocus();
    EXPECT_EQ(ShownAsPainted(window, "option dialog, wide numbers").toStdString(), "");
    EXPECT_EQ(HiddenTexts(window).join('\n').toStdString(), "");

    // A positive price of a sold option is refused with a box.
    const WhenShown box(NewMessageBox(), [](QWidget* b) { CheckAndAnswer(b, "option dialog box", QMessageBox::Ok); });
    EditOptionForm->BitBtn1->Click();
    EXPECT_TRUE(box.ran());
    EditOptionForm->Close();
  });
  MainForm->AddOptionBtn->Click();
  EXPECT_TRUE(dialog.ran());
}

TEST_F(RoduzuraWindows, AboutBoxClosesWithEnterOnItsOkButton) {
  Start(0);
  int result = -1;
  const WhenShown about(Window(AboutBox->Window()), [](QWidget* window) {
    EXPECT_EQ(ShownAsPainted(window, "about box").toStdString(), "");
    EXPECT_EQ(HiddenTexts(window).join('\n').toStdString(), "");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window, Qt::Key_Return);
    if (AboutBox->ModalResult() == vcl::mrNone) {
      ADD_FAILURE() << "Enter left the about box open";
      AboutBox->Close();
    }
  });
  result = AboutBox->ShowModal();
  EXPECT_TRUE(about.ran());
  EXPECT_EQ(result, vcl::mrOk);
  EXPECT_TRUE(shell.requests.empty()) << "Enter opened the web address";
}

TEST_F(RoduzuraWindows, TranslationEditorAndEachOfItsBoxes) {
  Start(0);
  std::unique_ptr<WhenShown> notice;
  const WhenShown editor(Window(TranslateForm->Window()), [&notice](QWidget* window) {
    EXPECT_EQ(ShownAsPainted(window, "translation editor").toStdString(), "");
    EXPECT_EQ(HiddenTexts(window).join('\n').toStdString(), "");

    TranslateForm->FilterEdit->SetText("Suchen");
    const WhenShown search(NewMessageBox(),
                           [](QWidget* b) { CheckAndAnswer(b, "translation editor, search", QMessageBox::No); });
    TranslateForm->FilterBtn->Click();
    EXPECT_TRUE(search.ran());

    const WhenShown remove(
        NewMessageBox(), [](QWidget* b) { CheckAndAnswer(b, "translation editor, delete row", QMessageBox::Cancel); });
    TranslateForm->DeleteRowBtn->Click();
    EXPECT_TRUE(remove.ran());

    const WhenShown escape(NewMessageBox(), [](QWidget* b) {
      CheckAndAnswer(b, "translation editor, Esc in the grid", QMessageBox::Cancel);
    });
    TranslateForm->StringGrid1->Widget()->setFocus();
    QTest::keyClick(TranslateForm->StringGrid1->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(escape.ran());

    // The restart notice follows when the editor has closed.
    notice = std::make_unique<WhenShown>(NewMessageBox(),
                                         [](QWidget* b) { CheckAndAnswer(b, "restart notice", QMessageBox::Ok); });
    TranslateForm->BackBtn->Click();
  });
  MainForm->bersetzen1Click(nullptr);
  EXPECT_TRUE(editor.ran());
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->ran());
}

}  // namespace
}  // namespace displaytest
