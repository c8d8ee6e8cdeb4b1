/*
 * Builds one headless start of the program per test and takes it down again. Start makes a fresh
 * application object, has CreateWindows build the windows, hands the command line to the main
 * window and then shows it; Stop closes the main window and frees the application. The other
 * helpers read and write the options file and the dictionary file under the sandbox's data folder.
 * TearDown stops any run, frees the dictionary and clears the test clock, so a test that loads a
 * dictionary or fixes the time leaves nothing behind for the next one.
 */
#include "startup_fixture.h"

#include <QDir>
#include <QFile>

#include "platform/datetime.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace workbenchtest {

void StartupTest::TearDown() {
  // Stop comes first: it may still close the main window, and that can reach the dictionary before
  // it is freed.
  Stop();
  translation::FreeDictionary();
  // Clears a time a test fixed, so the next test sees the real clock again.
  platform::SetNowForTest(std::nullopt);
}

void StartupTest::Start(const QStringList& arguments) {
  application = std::make_unique<vcl::TApplication>();
  workbench::CreateWindows(*application);
  // The command line goes in before the first Show, because that showing is where start-up reads
  // it.
  MainForm->commandline = arguments;
  MainForm->Show();
}

void StartupTest::Stop() {
  // Does nothing when no run is going, so TearDown after a test that already called Stop ends
  // quietly.
  if (application == nullptr) return;
  if (MainForm != nullptr && MainForm->Visible()) {
    // Closing with unsaved changes asks a question. A queued No lets the close go on and drop the
    // changes instead of waiting for an answer.
    if (MainForm->changed) boxes.answer(platform::IDNO);
    MainForm->Close();
  }
  application.reset();
}

QString StartupTest::SettingsFolder() const { return box.dataHome() + QStringLiteral("/Velmora/Kestrune/"); }

void StartupTest::WriteOptions(const QByteArray& bytes) const {
  QDir().mkpath(SettingsFolder());
  QFile file(SettingsFolder() + QStringLiteral("options.dat"));
  // A failed ASSERT here leaves only this helper, not the calling test.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

std::optional<QByteArray> StartupTest::OptionsFile() const {
  QFile file(SettingsFolder() + QStringLiteral("options.dat"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

void StartupTest::WriteDictionary(const std::vector<std::vector<QString>>& rows) const {
  translation::CreateDictionary();
  for (const auto& row : rows) {
    translation::Dictionary->Add();
    for (int k = 0; k < translation::kColumns; ++k) {
      // Missing columns are written as empty text and extra entries are ignored. Example: with
      // kColumns 3, the row {"A", "B"} gives "A", "B", "".
      const QString text = k < static_cast<int>(row.size()) ? row[static_cast<size_t>(k)] : QString();
      translation::CopyToWideBuffer(&translation::CurrentEntry->columns[k], text);
    }
  }
  // Saving and then freeing leaves only the file, so the program reads the dictionary from disk
  // when it starts.
  translation::SaveDictionary();
  translation::FreeDictionary();
}

QStringList StartupTest::DictionaryKeys() const {
  QStringList keys;
  // With no dictionary loaded the list is empty.
  if (translation::Dictionary == nullptr) return keys;
  for (std::uint32_t r = 0; r < translation::Dictionary->count; ++r) {
    keys.push_back(translation::WideString(translation::Dictionary->items(r)->columns[0]));
  }
  return keys;
}

}  // namespace workbenchtest
