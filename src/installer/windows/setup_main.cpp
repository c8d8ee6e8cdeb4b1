/*
 * Drives a whole setup run: Run does the steps in order, and CleanUp resets every global it
 * touched however Run ended, since any error below is first turned into an exit code by EndCode.
 * Run reads Install.log, records the desktop size and the face brush, builds the wizard, then
 * installs silently or waits in the message loop.
 */
#include "installer/windows/setup_main.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "installer/command_line.h"
#include "installer/folders.h"
#include "installer/install_log.h"
#include "installer/install_state.h"
#include "installer/shell_link.h"
#include "installer/windows/message_loop.h"
#include "installer/windows/progress_window.h"
#include "installer/windows/run_install.h"
#include "installer/windows/window_class.h"
#include "installer/windows/wizard_window.h"
#include "platform/machine_folder.h"
#include "platform/messagebox.h"

namespace installer {
namespace {

int Run(const QStringList& arguments, const QString& programFile) {
  ComLibraryUnit com;
  // Given a final slash because other paths are appended to it directly.
  WindowsDir = WithFinalSlash(platform::WindowsDirectory());
  if (!ReadInstallLog(programFile)) {
    platform::MessageBox(QStringLiteral("The file Install.log is corrupted! The installation can not be done!"),
                         QStringLiteral("Installation canceled!"), platform::MB_ICONINFORMATION);
    return 0;
  }
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  // The right and bottom edges of the primary screen, by which the progress window is placed.
  DesktopWidth = std::uint16_t(desktop.x() + desktop.width());
  DesktopHeight = std::uint16_t(desktop.y() + desktop.height());
  FaceBrush = QApplication::palette().brush(QPalette::Button);
  // Before the wizard is made, since its window takes the class's background.
  RegisterWindowClass(kWizardClass, FaceBrush);
  CreateWizardWindow(desktop.width(), desktop.height());
  if (IsSilentRun(arguments)) {
    RunInstall(true);
    return 0;
  }
  WizardWindow->show();
  return RunMessageLoop();
}

// What the end of the process takes with it: the windows, the classes, the fonts and brush.
void CleanUp() {
  // Before the wizard goes: the progress window is its child, and deleting the wizard first would
  // leave ProgressWindow pointing at a freed widget.
  ForgetProgressWindow();
  DestroyWizardWindow();
  UnregisterAllWindowClasses();
  ResetInstallRun();
  ResetMessageLoop();
  TitleFont = QFont();
  TextFont = QFont();
  FaceBrush = QBrush();
}

}  // namespace

int SetupMain(const QStringList& arguments, const QString& programFile) {
  // The progress window may be the last one open while the install still runs.
  QApplication::setQuitOnLastWindowClosed(false);
  int code = 0;
  try {
    code = Run(arguments, programFile);
  } catch (...) {
    code = EndCode(std::current_exception());
  }
  CleanUp();
  return code;
}

}  // namespace installer
