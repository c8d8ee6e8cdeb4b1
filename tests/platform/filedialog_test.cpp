/*
 * Tests the platform's file-dialog and message-box front ends. It covers turning filter strings of
 * name|pattern pairs into Qt name filters and the rule for adding a default extension. It checks
 * that the scripted dialog service records each request and answers in the order its answers were
 * queued. It also checks the fixed answers given when no window service is installed.
 */
#include "platform/filedialog.h"

#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "scripted_services.h"

using namespace platform;

TEST(FileDialog, FilterPairsBecomeQtNameFilters) {
  // A name that already shows its pattern in parentheses does not get it a second time.
  EXPECT_EQ(QtNameFilters("Options-Projekt (*.opr)|*.opr"), "Options-Projekt (*.opr)");
  // Patterns split on ';' are joined by spaces inside parentheses, and pairs are joined by ";;".
  EXPECT_EQ(QtNameFilters("Bilder|*.jpg;*.jpeg|Alle|*.*"), "Bilder (*.jpg *.jpeg);;Alle (*.*)");
  EXPECT_EQ(QtNameFilters(""), "");
}

TEST(FileDialog, DefaultExtensionOnlyWhenTheNameHasNone) {
  EXPECT_EQ(WithDefaultExt("/tmp/a", ".opr"), "/tmp/a.opr");
  EXPECT_EQ(WithDefaultExt("/tmp/a", "opr"), "/tmp/a.opr");
  EXPECT_EQ(WithDefaultExt("/tmp/a.txt", "opr"), "/tmp/a.txt");
  // Only the last path component counts, so the dot in "dir.d" is no extension.
  EXPECT_EQ(WithDefaultExt("/tmp/dir.d/a", "opr"), "/tmp/dir.d/a.opr");
  EXPECT_EQ(WithDefaultExt("/tmp/a", ""), "/tmp/a");
}

TEST(FileDialog, ScriptedServiceRecordsAndAnswers) {
  testsupport::ScriptedFileDialogs dialogs;
  dialogs.answer("/home/u/chart");
  dialogs.cancel();
  FileDialogRequest save;
  save.kind = FileDialogRequest::Save;
  save.defaultExt = "jpg";
  // The scripted answer "/home/u/chart" still gets the request's default extension, giving
  // "chart.jpg".
  EXPECT_EQ(ChooseFile(save), "/home/u/chart.jpg");
  EXPECT_EQ(ChooseFile(save), std::nullopt);
  EXPECT_EQ(ChooseFolder({"Ordner"}), std::nullopt);
  ASSERT_EQ(dialogs.files.size(), 2u);
  EXPECT_EQ(dialogs.files[0].kind, FileDialogRequest::Save);
  ASSERT_EQ(dialogs.folders.size(), 1u);
  EXPECT_EQ(dialogs.folders[0].title, "Ordner");
}

// Without the Qt defaults (core programs and tests) nobody can answer a box or a dialog.
TEST(WindowlessDefaults, BoxesCountAsClosedAndDialogsAsCancelled) {
  EXPECT_EQ(MessageBox("t", "", MB_OK | MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBox("t", "", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBox("t", "", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
  // A box without a Cancel button falls back to No instead of Cancel.
  EXPECT_EQ(MessageBox("t", "", MB_YESNO), IDNO);
  EXPECT_EQ(ChooseFile({}), std::nullopt);
  EXPECT_EQ(ChooseFolder({"Ordner"}), std::nullopt);
}

TEST(WindowlessDefaults, AnInstalledDefaultAnswersAgainWhenTheOverrideGoes) {
  testsupport::ScriptedMessageBoxes defaults;  // installs itself as the override
  // The scripted box installed itself as the override, so it is removed here before being made the
  // default.
  SetMessageBoxService(nullptr);
  SetDefaultMessageBoxService(&defaults);
  {
    testsupport::ScriptedMessageBoxes scripted;
    MessageBox("to the override", "", MB_OK);
    EXPECT_EQ(scripted.shown().size(), 1u);
  }
  // Once the scripted override is destroyed, the default answers again.
  MessageBox("to the default", "", MB_OK);
  // Resetting the default keeps later tests on the windowless answers.
  SetDefaultMessageBoxService(nullptr);
  ASSERT_EQ(defaults.shown().size(), 1u);
  EXPECT_EQ(defaults.shown()[0].text, "to the default");
}
