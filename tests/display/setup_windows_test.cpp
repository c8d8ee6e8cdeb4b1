// setup's two windows and the message box each shows, on a real X server through the
// real Qt services: each window and box must be on the screen as the program paints
// it, and every text readable, the longest product name the banner takes included.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "installer/windows/progress_window.h"
#include "installer/windows/setup_main.h"
#include "installer/windows/wizard_window.h"
#include "platform/registry.h"
#include "sandbox.h"
#include "screen_checks.h"
#include "scripted_services.h"

namespace displaytest {
namespace {

// 87 characters: the longest product name the banner holds.
const QByteArray kLongestProductName =
    "Velmora Roduzura Options Workbench with Black-Scholes Pricing, Charts and Translations.";

class SetupWindows : public ::testing::Test {
 protected:
  testsupport::Sandbox sandbox;
  testsupport::RecordingShell shell;  // the installed program is not started

  QString Media() const { return sandbox.root() + "/media/"; }

  // A medium whose "Install.log" lists one program, with the longest product name.
  void SetUp() override {
    ASSERT_EQ(kLongestProductName.size(), 87);
    QDir().mkpath(Media());
    QDir().mkpath(sandbox.root() + "/programs");
    QDir().mkpath(sandbox.home() + "/Desktop");
    platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
    if (machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false)) {
      machine.WriteString("ProgramFilesDir", sandbox.root() + "/programs");
    }
    QFile program(Media() + "Roduzura");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    QFile log(Media() + "Install.log");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("Velmora Wendrel 2.0 - Install.log\r\nignored\r\n" + kLongestProductName +
              "\r\nC:\\PROGRAMME\\Velmora\r\nVelmora Roduzura\r\nignored\r\n1\r\nRoduzura\r\nRoduzura\r\n\r\n");
  }
};

QWidget* ShownWizard() {
  QWidget* w = installer::WizardWindow;
  return w != nullptr && w->isVisible() ? w : nullptr;
}

TEST_F(SetupWindows, WizardProgressWindowAndTheirBoxes) {
  const WhenShown wizard(ShownWizard, [](QWidget* window) {
    EXPECT_EQ(ShownAsPainted(window, "setup wizard").toStdString(), "");
    EXPECT_EQ(HiddenTexts(window).join('\n').toStdString(), "");

    const WhenShown quit(NewMessageBox(), [](QWidget* b) { CheckAndAnswer(b, "setup wizard box", QMessageBox::No); });
    static_cast<QAbstractButton*>(installer::CancelButton)->click();
    EXPECT_TRUE(quit.ran());

    // The finish message comes while the progress window is still up.
    const WhenShown finish(NewMessageBox(), [](QWidget* b) {
      QWidget* progress = installer::ProgressWindow;
      ASSERT_NE(progress, nullptr);
      EXPECT_EQ(ShownAsPainted(progress, "setup progress window").toStdString(), "");
      EXPECT_EQ(HiddenTexts(progress).join('\n').toStdString(), "");
      CheckAndAnswer(b, "setup progress window box", QMessageBox::Ok);
    });
    static_cast<QAbstractButton*>(installer::NextButton)->click();
    EXPECT_TRUE(finish.ran());
  });
  EXPECT_EQ(installer::SetupMain({}, Media() + "setup"), 0);
  EXPECT_TRUE(wizard.ran());
}

}  // namespace
}  // namespace displaytest
