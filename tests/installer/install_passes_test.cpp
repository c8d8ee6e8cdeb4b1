// The passes of the install run over real files in the sandbox.
#include "installer/install_passes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "installed_files.h"
#include "installer/install_state.h"
#include "installer/progress_status.h"
#include "platform/registry.h"
#include "sandbox.h"
#include "scripted_services.h"

using namespace installer;
using testsupport::CopyErrorText;
using testsupport::FilesBelow;
using testsupport::ReadFile;

namespace {

// Each test gets a fresh sandbox with the global setup, Windows, product and group values pointed
// into it, and runs from an empty working folder that TearDown checks is still empty.
class InstallPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared install state is reset first, so globals changed by an earlier test (such as
    // InstallMode set to PerUser) do not carry over.
    ResetInstallState();
    // The trailing slashes matter because paths are built by plain concatenation, e.g.
    // dest("a.dat") gives root + "/dest/a.dat".
    SetupDir = box_.root() + "/media/";
    WindowsDir = box_.machineRoot() + "/windows/";
    ProductFolder = "Velmora";
    StartMenuGroup = "Velmora Roduzura";
    // SetupDir/bin is made here because List writes files but makes no folders, and
    // "bin\\tool.exe" needs it.
    ASSERT_TRUE(QDir().mkpath(SetupDir + "bin"));
    ASSERT_TRUE(QDir().mkpath(WindowsDir));
    ASSERT_TRUE(QDir().mkpath(cwd()));
    run_.DestinationDir = box_.root() + "/dest/";
    run_.AppDataDir = box_.dataHome() + "/";
    ASSERT_TRUE(QDir().mkpath(run_.DestinationDir));
    // The previous working folder is saved so TearDown can put it back; running inside cwd() makes
    // any relative target path land where TearDown looks.
    oldCwd_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd()));
  }
  void TearDown() override {
    QDir::setCurrent(oldCwd_);
    // Nothing is ever put where setup was started.
    EXPECT_EQ(FilesBelow(cwd()), QStringList());
  }

  QString cwd() const { return box_.root() + "/cwd"; }
  QString dest(const QString& name) const { return run_.DestinationDir + name; }

  // Lists the entries and gives each named file its own name as contents.
  void List(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    // Each call replaces the count, so a second List in the same test leaves the passes seeing
    // only the new entries.
    FileCount = std::uint16_t(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      InstallFileTable[i] = {entries[i].first, entries[i].second};
      // NamePath() gives the entry's path below SetupDir. An open that fails, for example because
      // a sub-folder is missing, just leaves the file absent;
      // AFailedCopyIsReportedAndThePassGoesOn relies on this and makes a/b/deep.dat itself
      // afterwards.
      QFile f(SetupDir + InstallFileTable[i].NamePath());
      // The contents are the raw name with backslashes, so the checks compare against the name
      // with '/' turned back into '\\'.
      if (f.open(QIODevice::WriteOnly)) f.write(entries[i].first);
    }
  }

  testsupport::Sandbox box_;
  testsupport::ScriptedMessageBoxes boxes_;
  testsupport::RecordingShell shell_;
  InstallChoices run_;
  QString oldCwd_;
};

}  // namespace

TEST_F(InstallPassesTest, CopiesEachKindOfEntryToItsPlace) {
  // This mixes plain targets, "APPDATA\\" targets, a lowercase "appdata\\" target, a nested name
  // and each marker, so one pass shows where each kind ends up.
  List({{"Roduzura.exe", "Roduzura"},
        {"settings.dat", "APPDATA\\"},
        {"translate.dat", "APPDATA\\Velmora\\Kestrune\\"},
        {"glued.dat", "APPDATA\\Velmora"},
        {"lower.dat", "appdata\\x\\"},
        {"bin\\tool.exe", "Tool"},
        {"Deinst", "DEINST!"},
        {"fix.sh", "EXEC!"},
        {"auto.dat", "AUTOSTART!"},
        {"no.dat", "NEIN!"},
        {"maybe.dat", "NEINIFNOTEXIST!"}});
  // The data home is made so the AppData targets have an existing folder to be copied into.
  ASSERT_TRUE(QDir().mkpath(box_.dataHome()));
  CopyPass(run_);
  EXPECT_TRUE(boxes_.shown().empty());
  // The marker entries and the lowercase "appdata\\x\\" entry are copied into the destination by
  // name, just like plain entries.
  for (const char* name : {"Roduzura.exe", "lower.dat", "bin/tool.exe", "fix.sh", "auto.dat", "no.dat", "maybe.dat"}) {
    EXPECT_EQ(ReadFile(dest(name)), QByteArray(name).replace('/', '\\')) << name;
  }
  EXPECT_EQ(ReadFile(run_.AppDataDir + "settings.dat"), "settings.dat");
  EXPECT_EQ(ReadFile(run_.AppDataDir + "Velmora/Kestrune/translate.dat"), "translate.dat");
  // The remainder after "APPDATA\\" is joined with no separator, so "Velmora" plus "glued.dat"
  // gives "Velmoraglued.dat".
  EXPECT_EQ(ReadFile(run_.AppDataDir + "Velmoraglued.dat"), "glued.dat");
  // Machine-wide: the uninstaller goes to the Windows folder and is registered.
  EXPECT_EQ(ReadFile(WindowsDir + "Deinst"), "Deinst");
  // In the machine-wide mode left by ResetInstallState, the Deinst file goes only to WindowsDir.
  EXPECT_FALSE(QFile::exists(dest("Deinst")));
  platform::Registry reg(platform::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora", false));
  // The uninstall string is the WindowsDir copy followed by the destination folder in double
  // quotes.
  EXPECT_EQ(reg.ReadString("UninstallString"), WindowsDir + "Deinst \"" + run_.DestinationDir + "\"");
  // After the pass, the status text still shows the last entry copied, with "\r" between its
  // parts.
  EXPECT_EQ(ProgressStatus.Text(), "Copy " + SetupDir + "maybe.dat\r to \r" + dest("maybe.dat") + "...");

  // Per-user: the uninstaller is a file of the destination, and nothing is registered.
  InstallMode = TInstallMode::PerUser;
  // The key is deleted first, so the check below proves the per-user pass did not write it again.
  reg.DeleteKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora");
  List({{"Deinst", "DEINST!"}});
  CopyPass(run_);
  EXPECT_EQ(ReadFile(dest("Deinst")), "Deinst");
  EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora"));
}

TEST_F(InstallPassesTest, AFailedCopyIsReportedAndThePassGoesOn) {
  List({{"first.dat", "First"}, {"a\\b\\deep.dat", "Deep"}, {"last.dat", "Last"}});
  // The folder and an empty source file are made after List, whose write failed for lack of a/b,
  // so only the destination side of this copy can fail.
  ASSERT_TRUE(QDir().mkpath(SetupDir + "a/b"));
  QFile deep(SetupDir + "a/b/deep.dat");
  ASSERT_TRUE(deep.open(QIODevice::WriteOnly));
  deep.close();
  // Removing the source makes the first copy fail on the source side.
  ASSERT_TRUE(QFile::remove(SetupDir + "first.dat"));
  CopyPass(run_);
  // Only one sub-folder level is made: "a/b/" does not exist below the destination.
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(SetupDir + "first.dat", dest("first.dat")));
  EXPECT_EQ(boxes_.shown()[1].text, CopyErrorText(SetupDir + "a/b/deep.dat", dest("a/b/deep.dat")));
  EXPECT_EQ(ReadFile(dest("last.dat")), "last.dat");
  // The failed deep copy leaves not even the "a" folder behind.
  EXPECT_FALSE(QDir(dest("a")).exists());
}

TEST_F(InstallPassesTest, WithoutAnAppDataFolderItsEntriesAreFailedCopies) {
  // With an empty AppDataDir, the APPDATA targets reduce to bare relative paths; both copies fail,
  // and TearDown confirms nothing landed in the working folder.
  run_.AppDataDir.clear();
  List({{"settings.dat", "APPDATA\\"}, {"translate.dat", "APPDATA\\Velmora\\Kestrune\\"}, {"Roduzura", "Roduzura"}});
  CopyPass(run_);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(SetupDir + "settings.dat", "settings.dat"));
  EXPECT_EQ(boxes_.shown()[1].text, CopyErrorText(SetupDir + "translate.dat", "Velmora/Kestrune/translate.dat"));
  // The copy error is shown with an OK button, an information icon and task-modal flags.
  EXPECT_EQ(boxes_.shown()[1].flags, platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
  EXPECT_EQ(ReadFile(dest("Roduzura")), "Roduzura");
}

TEST_F(InstallPassesTest, TheGroupFolderIsMadeInTheProgramsFolder) {
  const QString programs = box_.dataHome() + "/applications/";
  ASSERT_FALSE(QDir(programs).exists());  // a fresh account: made with its parents
  // The group folder is created together with its missing parents and returned with a trailing
  // slash; the second call finds it existing and returns the same path.
  EXPECT_EQ(GroupFolder(), programs + "Velmora Roduzura/");
  EXPECT_TRUE(QDir(programs + "Velmora Roduzura").exists());
  EXPECT_EQ(GroupFolder(), programs + "Velmora Roduzura/");  // already there

  platform::Registry reg;
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false));
  // Each relative value of Programs (empty, "menu", "./menu/") gives "" instead of being resolved
  // against the working folder.
  for (const QString& relative : {QString(), QString("menu"), QString("./menu/")}) {
    reg.WriteString("Programs", relative);
    EXPECT_EQ(GroupFolder(), "") << relative.toStdString();
  }
  reg.DeleteValue("Programs");
  // After the Programs value is deleted, the result is "" as well.
  EXPECT_EQ(GroupFolder(), "");
}

TEST_F(InstallPassesTest, TheDesktopFolderOnlyWhenItExists) {
  // DesktopFolder gives "" until home/Desktop exists, and then that path with a trailing slash.
  EXPECT_EQ(DesktopFolder(), "");
  ASSERT_TRUE(QDir().mkpath(box_.home() + "/Desktop"));
  EXPECT_EQ(DesktopFolder(), box_.home() + "/Desktop/");
}

TEST_F(InstallPassesTest, LinksAndTheProgramToStart) {
  List({{"Roduzura.exe", "Roduzura"},
        {"readme.txt", ""},
        {"helper.exe1", "Helper"},
        {"lower.exe", "appdata\\x\\"},
        {"bin\\tool.exe", "Tool"},
        {"marker.exe", "AUTOSTART!"},
        {"data.exe", "APPDATA\\"},
        {"Deinst", "DEINST!"},
        {"fix.sh", "EXEC!"}});
  const QString group = box_.root() + "/menu/Velmora Roduzura/";
  const QString desktop = box_.home() + "/Desktop/";
  ASSERT_TRUE(QDir().mkpath(group));
  ASSERT_TRUE(QDir().mkpath(desktop));
  // The returned program is the destination path of the tool entry, not its path on the medium.
  EXPECT_EQ(ShortcutPass(run_, group, desktop), dest("bin/tool.exe"));
  // readme.txt's empty caption becomes a group link named ".desktop". Only program entries with a
  // plain caption get links; the lowercase appdata, AUTOSTART!, APPDATA, Deinst and EXEC! entries
  // get none.
  EXPECT_EQ(FilesBelow(group), QStringList({".desktop", "Helper.desktop", "Roduzura.desktop", "Tool.desktop"}));
  EXPECT_EQ(FilesBelow(desktop), QStringList({"Helper.desktop", "Roduzura.desktop", "Tool.desktop"}));
  // A link names the caption, runs the installed file and starts in the destination folder.
  EXPECT_EQ(ReadFile(group + "Tool.desktop"),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Tool\nExec=" + dest("bin/tool.exe").toUtf8() +
                "\nPath=" + run_.DestinationDir.toUtf8() + "\nTerminal=false\n");
  EXPECT_EQ(ReadFile(desktop + "Tool.desktop"), ReadFile(group + "Tool.desktop"));

  // Per-user: the uninstaller gets its start-menu link; no desktop links when not chosen.
  InstallMode = TInstallMode::PerUser;
  run_.desktopChoice = false;
  // The desktop is emptied so the check below sees only what this pass writes.
  QDir(desktop).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(desktop));
  EXPECT_EQ(ShortcutPass(run_, group, desktop), dest("bin/tool.exe"));
  // Only per-user mode adds an Uninstall link, and it points at the Deinst file in the
  // destination.
  EXPECT_TRUE(ReadFile(group + "Uninstall.desktop").contains("Exec=" + dest("Deinst").toUtf8() + "\n"));
  EXPECT_EQ(FilesBelow(desktop), QStringList());

  // No group or desktop folder: no links anywhere, the program to start all the same.
  run_.desktopChoice = true;
  // With both folders empty, no links are written, but the program to start is still returned.
  EXPECT_EQ(ShortcutPass(run_, "", ""), dest("bin/tool.exe"));

  List({{"Roduzura", "Roduzura"}, {"x.exe", "NEIN!"}});
  // The NEIN! entry and the "Roduzura" file List wrote without run permission leave no program to
  // start.
  EXPECT_EQ(ShortcutPass(run_, group, desktop), "");
  // ShortcutPass only names the program to start; no pass here has asked the shell to run
  // anything.
  EXPECT_TRUE(shell_.requests.empty());
}

// Programs here carry no extension: a file without one that the medium holds as a program
// is one, like a name with "EXE"; a script is not, nor a file that cannot be run.
TEST_F(InstallPassesTest, AProgramWithoutExtensionGetsItsDesktopLinkAndIsStarted) {
  List({{"Roduzura", "Roduzura"}, {"tool.sh", "Tool"}, {"README", "Read me"}});
  // Only Roduzura and tool.sh get run permission; README keeps the permissions List gave it.
  const QFile::Permissions run = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  for (const char* name : {"Roduzura", "tool.sh"}) {
    ASSERT_TRUE(QFile::setPermissions(SetupDir + name, QFile::permissions(SetupDir + name) | run));
  }
  const QString group = box_.root() + "/menu/Velmora Roduzura/";
  const QString desktop = box_.home() + "/Desktop/";
  ASSERT_TRUE(QDir().mkpath(group));
  ASSERT_TRUE(QDir().mkpath(desktop));
  // The runnable file without an extension is the program, while the runnable tool.sh script is
  // not.
  EXPECT_EQ(ShortcutPass(run_, group, desktop), dest("Roduzura"));
  // Every entry with a caption gets a group link, but only the program gets a desktop link.
  EXPECT_EQ(FilesBelow(group), QStringList({"Read me.desktop", "Roduzura.desktop", "Tool.desktop"}));
  EXPECT_EQ(FilesBelow(desktop), QStringList({"Roduzura.desktop"}));
}

TEST_F(InstallPassesTest, ExecEntriesAreStartedInTableOrder) {
  // "exec!" differs in case and Roduzura is a plain entry, so only the two "EXEC!" entries are
  // started.
  List({{"one.sh", "EXEC!"}, {"Roduzura", "Roduzura"}, {"bin\\two.sh", "EXEC!"}, {"three.sh", "exec!"}});
  ExecPass(run_);
  ASSERT_EQ(shell_.requests.size(), 2u);
  // Each start is an "open" request with no parameters and no working folder, issued in table
  // order.
  EXPECT_EQ(shell_.requests[0].operation, "open");
  EXPECT_EQ(shell_.requests[0].file, dest("one.sh"));
  EXPECT_EQ(shell_.requests[0].parameters, "");
  EXPECT_EQ(shell_.requests[0].directory, "");
  EXPECT_EQ(shell_.requests[1].file, dest("bin/two.sh"));
}
