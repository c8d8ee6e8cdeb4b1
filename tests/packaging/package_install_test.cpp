// The package as a new user installs it: `setup -silent` from the built package folder into
// a fresh home, then the installed Roduzura started on a display of its own.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "installed_files.h"
#include "sandbox.h"
#include "scripted_services.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/wide_buffer.h"
#include "virtual_display.h"
#include "wait_until.h"
#include "workbench/windows/about_box.h"

using testsupport::FilesBelow;
using testsupport::ReadFile;

namespace {

const QString kPackage = QStringLiteral(RZ_PACKAGE_DIR) + u'/';

TEST(PackageInstall, SilentInstallGivesAProgramThatStartsInEnglish) {
  testsupport::Sandbox box;
  // An ordinary user: the machine's registry cannot be written, so setup installs per user.
  box.blockEnv("RODUZURA_MACHINE_ROOT");
  ASSERT_TRUE(QDir().mkpath(box.home() + "/Desktop"));
  const QString cwd = box.root() + "/cwd";
  ASSERT_TRUE(QDir().mkpath(cwd));
  const QStringList packageFiles = FilesBelow(kPackage);
  ASSERT_EQ(packageFiles, QStringList({"Install.log", "README", "Roduzura", "Roduzura.png", "setup", "translate.dat"}));

  QProcess setup;
  setup.setWorkingDirectory(cwd);
  setup.start(kPackage + "setup", {"-silent"});
  ASSERT_TRUE(setup.waitForFinished(60000));
  EXPECT_EQ(setup.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();

  // The program in the default folder, the dictionary in the settings folder, two links.
  const QString destination = box.dataHome() + "/Roduzura/";
  EXPECT_EQ(FilesBelow(destination), QStringList({"Roduzura", "Roduzura.png"}));
  EXPECT_EQ(ReadFile(destination + "Roduzura.png"), ReadFile(kPackage + "Roduzura.png"));
  EXPECT_EQ(ReadFile(destination + "Roduzura"), ReadFile(kPackage + "Roduzura"));
  EXPECT_TRUE(QFileInfo(destination + "Roduzura").isExecutable());
  const QString settings = box.dataHome() + "/Velmora/Kestrune/";
  EXPECT_EQ(FilesBelow(settings), QStringList({"translate.dat"}));
  EXPECT_EQ(ReadFile(settings + "translate.dat"), ReadFile(kPackage + "translate.dat"));
  const QString group = box.dataHome() + "/applications/Velmora Roduzura/";
  EXPECT_EQ(FilesBelow(group), QStringList({"Roduzura.desktop"}));
  EXPECT_EQ(FilesBelow(box.home() + "/Desktop"), QStringList({"Roduzura.desktop"}));
  for (const QString& entry : {group + "Roduzura.desktop", box.home() + "/Desktop/Roduzura.desktop"}) {
    QString said;
    EXPECT_EQ(testsupport::ValidateDesktopEntry(entry, &said), 0) << entry.toStdString() << ": " << said.toStdString();
    EXPECT_TRUE(ReadFile(entry).contains("\nExec=" + destination.toUtf8() + "Roduzura\n")) << entry.toStdString();
    EXPECT_TRUE(ReadFile(entry).contains("\nIcon=" + destination.toUtf8() + "Roduzura.png\n")) << entry.toStdString();
  }
  // Nothing where setup was started or where it lies.
  EXPECT_EQ(FilesBelow(cwd), QStringList());
  EXPECT_EQ(FilesBelow(kPackage), packageFiles);

  // The installed program, as the desktop entry starts it.
  const testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  QProcess program;
  program.setProcessEnvironment(display.Environment());
  program.setWorkingDirectory(destination);
  program.start(destination + "Roduzura", {});
  ASSERT_TRUE(program.waitForStarted());
  // The start is over when the main window's caption gains the document's name, the last
  // thing the start does; a message box on the way stops it before that and shows instead.
  const QString starting = "Velmora Kestrune 1.0";
  QStringList titles;
  EXPECT_TRUE(testsupport::WaitUntil([&] {
    titles = display.VisibleTitles(program.processId());
    return program.state() != QProcess::Running ||
           std::any_of(titles.begin(), titles.end(), [&](const QString& title) { return title != starting; });
  })) << titles.join(u'\n').toStdString();
  // English, and nothing else on the screen: no damage message.
  EXPECT_EQ(titles.join(u'\n').toStdString(), "Velmora Kestrune 1.0 - [untitled.opr]")
      << program.readAllStandardError().toStdString();
  // Its window shows the program's icon, at every size the program carries.
  const QStringList windows = display.VisibleWindows(program.processId());
  ASSERT_EQ(windows.size(), 1);
  QList<QSize> sizes = display.IconSizes(windows[0]);
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(sizes, expected);
  program.terminate();
  program.waitForFinished(10000);

  // What the program found in the installed dictionary: every text it translates, in
  // English. It adds no text but the about box's year line, which no shipped file can hold.
  testsupport::ScriptedMessageBoxes boxes;
  settings::LanguageSettings owner;
  translation::UseSettings(&owner);
  translation::LoadDictionary();
  TAboutBox about(nullptr);
  about.FormCreate(nullptr);
  QStringList withoutEnglish;
  for (std::uint32_t r = 0; r < translation::Dictionary->count; ++r) {
    const translation::DictionaryEntry& row = *translation::Dictionary->items(r);
    if (translation::WideText(row.columns[1]).empty()) withoutEnglish += translation::WideString(row.columns[0]);
  }
  translation::FreeDictionary();
  translation::UseSettings(nullptr);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(withoutEnglish.isEmpty() || withoutEnglish == QStringList({about.Copyright->Caption()}))
      << withoutEnglish.join(u'\n').toStdString();
}

}  // namespace
