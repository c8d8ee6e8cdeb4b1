#pragma once
// A whole start of Roduzura, headless: a fresh sandbox, the four windows created
// as the main block creates them, the command line, then the main window's first
// showing. Message boxes, shell calls and modal windows are scripted.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "byte_encoder.h"
#include "sandbox.h"
#include "scripted_modals.h"
#include "scripted_services.h"
#include "vcl/application.h"

namespace workbenchtest {

class StartupTest : public ::testing::Test {
 protected:
  testsupport::Sandbox box;
  testsupport::ScriptedMessageBoxes boxes;
  testsupport::RecordingShell shell;
  testsupport::ScriptedFileDialogs dialogs;  // cancelled unless a test answers them
  testsupport::ScriptedModals modals;
  std::unique_ptr<vcl::TApplication> application;

  void TearDown() override;

  // Creates the windows and shows the main window for the first time.
  void Start(const QStringList& arguments);
  // Ends the run as closing the main window does, dropping unsaved changes, and
  // frees every window.
  void Stop();

  QString SettingsFolder() const;
  void WriteOptions(const QByteArray& bytes) const;
  std::optional<QByteArray> OptionsFile() const;
  // Rows of German source text and translations written as "translate.dat".
  void WriteDictionary(const std::vector<std::vector<QString>>& rows) const;
  // Column 0 of every dictionary row, in row order.
  QStringList DictionaryKeys() const;
};

using testsupport::Int32Bytes;

}  // namespace workbenchtest
