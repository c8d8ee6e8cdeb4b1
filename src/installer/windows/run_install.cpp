/*
 * Runs the install once the destination field holds an absolute path: reads the wizard's choices,
 * swaps the wizard for the progress window and runs the copy, shortcut and exec passes in order.
 * Then it either posts the quit message at once or reports, starts and opens what was asked, and
 * tears the progress window down. Everything runs on the GUI thread, so the windows update only
 * through the event passes and the status text's own repaint.
 */
#include "installer/windows/run_install.h"

#include <QCoreApplication>
#include <QWidget>

#include "installer/destination.h"
#include "installer/finish_message.h"
#include "installer/folders.h"
#include "installer/install_passes.h"
#include "installer/install_state.h"
#include "installer/signup_address.h"
#include "installer/windows/controls.h"
#include "installer/windows/message_loop.h"
#include "installer/windows/progress_window.h"
#include "installer/windows/window_class.h"
#include "installer/windows/wizard_window.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

namespace installer {
namespace {

// Lets the newly shown progress window paint before the blocking passes start.
constexpr int kMessagePasses = 30;
bool g_started = false;

void Open(const QString& file, const QString& directory) {
  platform::ShellExecute({QStringLiteral("open"), file, QString(), directory});
}

}  // namespace

void RunInstall(bool silent) {
  // A click that was still queued reaches this again from the message passes below.
  if (g_started) return;
  InstallChoices run;
  run.desktopChoice = IsButtonChecked(DesktopLinkCheck);
  run.startChoice = IsButtonChecked(StartProgramCheck);
  // The folders are read whole: cut to a 256-unit buffer, a longer path names another folder.
  const QString destination = GetWindowText(DestinationEdit, kWholeText);
  // g_started stays false here, so the user can correct the field and press Next again.
  if (!IsAbsoluteFolder(destination)) {
    platform::MessageBox(kDestinationNeededText, kInstallTitle, platform::MB_OK | platform::MB_ICONINFORMATION);
    return;
  }
  g_started = true;

  WizardWindow->hide();
  RegisterWindowClass(kProgressClass, FaceBrush);
  CreateProgressWindow();

  SetupDir = WithFinalSlash(GetWindowText(SourceEdit, kWholeText));
  run.DestinationDir = WithFinalSlash(destination);
  run.EmailAddress = GetWindowText(EmailEdit);
  run.AppDataDir = GetAppDataFolder();
  // Made without the final slash: "C:/Tool/" becomes "C:/Tool".
  ForceDirs(run.DestinationDir.chopped(1));

  ProgressWindow->show();
  for (int pass = 0; pass < kMessagePasses; ++pass) QCoreApplication::processEvents();

  CopyPass(run);
  const QString groupFolder = GroupFolder();
  const QString desktopFolder = DesktopFolder();
  const QString programToStart = ShortcutPass(run, groupFolder, desktopFolder);
  ExecPass(run);

  if (silent) {
    // The progress window is left for the end of the program run to forget.
    PostQuitMessage(0);
    return;
  }
  platform::MessageBox(FinishText(run.desktopChoice, run.startChoice), kFinishCaption,
                       platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
  // Only when the shortcut pass named a program and its box was checked.
  if (!programToStart.isEmpty() && run.startChoice) Open(programToStart, FolderPart(programToStart));
  if (!run.EmailAddress.isEmpty()) Open(SignUpAddress(run.EmailAddress), QString());
  DestroyProgressWindow();
  UnregisterWindowClass(kProgressClass);
  // This replaces the quit message that DestroyProgressWindow posted; both carry 0.
  PostQuitMessage(0);
}

void ResetInstallRun() { g_started = false; }

}  // namespace installer
