/*
 * Tests how GetProgramDir picks the settings folder: a fixed subfolder below XDG_DATA_HOME,
 * created only when the second argument is true, or the given program path when no absolute home
 * can be named. They also check that ProgramFileFolder names the running executable's folder. Each
 * test builds its own Sandbox, which restores the environment when the test ends.
 */
#include "settings/program_dir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include "sandbox.h"

namespace {

// Exactly one separator results, whether or not XDG_DATA_HOME already ends in one.
TEST(GetProgramDir, AppDataFolderWithOneSeparatorBeforeTheSubfolder) {
  testsupport::Sandbox box;
  const QString expected = box.dataHome() + "/Velmora/Kestrune/";
  EXPECT_EQ(settings::GetProgramDir("/opt/prog/", false), expected);

  box.setEnv("XDG_DATA_HOME", box.dataHome() + "/");  // already ends in a separator
  EXPECT_EQ(settings::GetProgramDir("/opt/prog/", false), expected);
}

// The false call only names the folder. The true call returns the same string and makes the
// folder.
TEST(GetProgramDir, OnlyWritersCreateTheFolder) {
  testsupport::Sandbox box;
  const QString dir = settings::GetProgramDir({}, false);
  EXPECT_FALSE(QFileInfo::exists(dir));
  EXPECT_EQ(settings::GetProgramDir({}, true), dir);
  EXPECT_TRUE(QFileInfo(dir).isDir());
}

TEST(GetProgramDir, ProgramFolderWhenNoAppDataFolderCanBeNamed) {
  // No HOME, or a relative one: a folder below wherever the program was started is none.
  for (const std::optional<QString>& home : {std::optional<QString>(), std::optional<QString>("rel/home")}) {
    SCOPED_TRACE(home.value_or("no HOME").toStdString());
    testsupport::Sandbox box;
    box.setEnv("XDG_DATA_HOME", std::nullopt);
    box.setEnv("HOME", home);
    const QString started = box.root() + "/started/";
    QDir().mkpath(started);
    // The working directory is restored afterwards because later tests in this process depend on
    // it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(started);
    const QString progpath = box.root() + "/prog/";
    EXPECT_EQ(settings::GetProgramDir(progpath, true), progpath);
    EXPECT_FALSE(QFileInfo::exists(progpath));  // nothing is created in its place
    // A relative HOME would resolve below the start folder, so this checks that nothing was made
    // there.
    EXPECT_TRUE(QDir(started).isEmpty());
    QDir::setCurrent(previous);
  }
}

// A failed creation still returns the folder's name.
TEST(GetProgramDir, UnmakeableFolderIsStillNamed) {
  testsupport::Sandbox box;
  QDir().mkpath(box.home() + "/.local");
  QFile blocker(box.dataHome());  // a file where the data folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(settings::GetProgramDir({}, true), box.dataHome() + "/Velmora/Kestrune/");
}

TEST(ProgramFileFolder, IsTheRunningProgramsFolderEndingInSeparator) {
  const QString folder = settings::ProgramFileFolder();
  EXPECT_TRUE(folder.endsWith('/'));
  const QFileInfo running(QStringLiteral("/proc/self/exe"));
  // Canonical paths on both sides keep symbolic links from causing a mismatch.
  EXPECT_EQ(QDir(folder).canonicalPath(), QFileInfo(running.canonicalFilePath()).absolutePath());
}

}  // namespace
