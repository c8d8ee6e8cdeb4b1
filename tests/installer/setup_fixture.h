#pragma once
// A setup medium in the test's sandbox ("Install.log" and the files it lists) and runs of
// setup's main block over it, with message boxes, the folder dialog and the shell scripted.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "installed_files.h"
#include "sandbox.h"
#include "scripted_services.h"

namespace testsupport {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;  // Name, Target

struct ShownWindow {
  QString title;
  QPoint position;  // of the frame's top-left corner
};

class SetupFixture : public ::testing::Test {
 protected:
  SetupFixture();
  ~SetupFixture() override;

  QString media() const { return box_.root() + "/media/"; }
  QString programs() const { return box_.root() + "/programs/"; }  // the machine's ProgramFilesDir
  QString destination() const { return programs() + "Velmora/"; }  // the default one, machine-wide
  QString desktop() const { return box_.home() + "/Desktop/"; }
  QString group() const { return box_.dataHome() + "/applications/Velmora Roduzura/"; }

  // Writes "Install.log" (the product, "Roduzura 1.0" unless named, folder
  // "C:\PROGRAMME\Velmora", group "Velmora Roduzura") listing `entries`, and each listed
  // file with its Name as contents; programs (no extension, ".exe" in the name, or ".sh")
  // can be run.
  void WriteMedium(const Entries& entries, const QByteArray& product = "Roduzura 1.0");

  // Runs the main block as `setup arguments...` from the medium; `whileShown` runs inside
  // its message loop once the wizard is up, and not at all when it never is.
  int RunSetup(const QStringList& arguments, const std::function<void()>& whileShown = {});

  // The windows shown since the fixture began, in order.
  std::vector<ShownWindow> shown;

  Sandbox box_;
  ScriptedMessageBoxes boxes_;
  RecordingShell shell_;
  ScriptedFileDialogs dialogs_;

 private:
  class ShowRecorder;
  ShowRecorder* recorder_;
};

}  // namespace testsupport
