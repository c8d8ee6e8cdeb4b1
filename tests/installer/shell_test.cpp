/*
 * Tests the installer's shell helpers inside a sandboxed home: reading the Programs folder from
 * the registry, resolving special folders by id, writing shell links as desktop entries, and
 * nesting COM starts. ScriptedMessageBoxes records boxes instead of showing them, so tests can
 * require that none or exactly one appeared.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "installer/shell_folders.h"
#include "installer/shell_link.h"
#include "platform/com.h"
#include "platform/registry.h"
#include "platform/shell_allocator.h"
#include "platform/shelllink.h"
#include "platform/specialfolder.h"
#include "registry_error.h"
#include "sandbox.h"
#include "scripted_services.h"

using namespace installer;
using testsupport::RegistryErrorOf;

namespace {

const QString kShellFolders = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// An unreadable file gives an empty string.
QString Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// The stored string comes back unchanged, with its trailing slash. A missing value or a missing
// key reads as empty. A value of the wrong type raises a registry error that names the value.
TEST(ReadProgramsFolder, ReturnsTheValueAsStored) {
  testsupport::Sandbox box;
  EXPECT_EQ(ReadProgramsFolder(), box.dataHome() + "/applications");

  platform::Registry reg;
  ASSERT_TRUE(reg.OpenKey(kShellFolders, false));
  reg.WriteString("Programs", "/srv/menu/");
  EXPECT_EQ(ReadProgramsFolder(), "/srv/menu/");
  reg.DeleteValue("Programs");
  EXPECT_EQ(ReadProgramsFolder(), "");
  reg.WriteInteger("Programs", 3);
  EXPECT_EQ(RegistryErrorOf([] { ReadProgramsFolder(); }), "Invalid data type for 'Programs'");
  reg.DeleteKey("\\" + kShellFolders);
  EXPECT_EQ(ReadProgramsFolder(), "");
}

// With XDG_CONFIG_HOME blocked, the read gives an empty string instead of the sandbox default or
// an error.
TEST(ReadProgramsFolder, NeedsFullAccessToTheUserHive) {
  testsupport::Sandbox box;
  box.blockEnv("XDG_CONFIG_HOME");
  EXPECT_EQ(ReadProgramsFolder(), "");
}

// An empty string comes back when the folder doesn't exist on disk, when the id is unknown, or
// when HOME is unset. None of these cases shows a box.
TEST(GetShellFolder, NamesTheDesktopWithoutAFinalSlash) {
  testsupport::Sandbox box;
  testsupport::ScriptedMessageBoxes boxes;
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY), "");  // not there yet
  ASSERT_TRUE(QDir().mkpath(box.home() + "/Desktop"));
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY), box.home() + "/Desktop");
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_APPDATA), box.dataHome());
  EXPECT_EQ(GetShellFolder(nullptr, 0x0B), "");  // a folder this system does not have
  box.setEnv("HOME", std::nullopt);
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY), "");
  EXPECT_TRUE(boxes.shown().empty());
}

TEST(GetShellFolder, WithoutTheShellAllocatorShowsItsErrorBox) {
  testsupport::Sandbox box;
  testsupport::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(QDir().mkpath(box.home() + "/Desktop"));
  // Only the next allocator request fails. The call returns empty and shows one error box, and the
  // repeated call at the end succeeds.
  platform::FailNextShellAllocator();
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY), "");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Couldn't get pointer to IMalloc interface.");
  EXPECT_EQ(boxes.shown()[0].caption, "SHGetMalloc(pMalloc)");
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_EQ(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY), box.home() + "/Desktop");
}

TEST(CreateShellLink, WritesTheInstallRunsLinkAsAValidDesktopEntry) {
  testsupport::Sandbox box;
  ComLibraryUnit com;
  const QString group = box.dataHome() + "/applications/Velmora Roduzura/";
  ASSERT_TRUE(QDir().mkpath(group));
  // A .desktop file with the .lnk path's base name is written beside it, and no .lnk is created.
  // An empty description, argument string or working folder leaves out its Comment line, its
  // argument text or its Path line.
  ASSERT_TRUE(CreateShellLink(group + "Roduzura.lnk", "", "/opt/Velmora/Roduzura", "", "/opt/Velmora/", "", 0,
                              platform::SW_SHOW, 0));
  const QString file = group + "Roduzura.desktop";
  EXPECT_EQ(Read(file),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Roduzura\nExec=/opt/Velmora/Roduzura\n"
            "Path=/opt/Velmora/\nTerminal=false\n");
  QProcess validate;
  validate.start("desktop-file-validate", {file});
  // desktop-file-validate must be on the PATH. Its output is printed if it rejects the entry.
  ASSERT_TRUE(validate.waitForFinished(10000));
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
  EXPECT_FALSE(QFile::exists(group + "Roduzura.lnk"));

  // This call overwrites the same file. The arguments follow the target after one space, and the
  // icon path becomes an Icon line.
  ASSERT_TRUE(CreateShellLink(group + "Roduzura.lnk", "Options", "/opt/Velmora/Roduzura", "-noconfig", "",
                              "/opt/Velmora/icon.png", 0, platform::SW_SHOW, 0x0352));
  EXPECT_EQ(Read(file),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Roduzura\nComment=Options\n"
            "Exec=/opt/Velmora/Roduzura -noconfig\nIcon=/opt/Velmora/icon.png\nTerminal=false\n");

  // A link into a missing folder fails without creating that folder.
  EXPECT_FALSE(CreateShellLink(box.root() + "/missing/Uninstall.lnk", "", "/opt/Velmora/Deinst", "", "", "", 0,
                               platform::SW_SHOW, 0));
  EXPECT_FALSE(QDir(box.root() + "/missing").exists());
}

// While the library is started, a further CoInitialize only nests and returns S_FALSE. After
// DoneComLibrary, it starts afresh and returns S_OK. Each direct call is paired with
// CoUninitialize.
TEST(ComLibrary, StartsOnceAndNests) {
  InitComLibrary();
  EXPECT_EQ(platform::CoInitialize(), platform::S_FALSE);
  platform::CoUninitialize();
  DoneComLibrary();
  EXPECT_EQ(platform::CoInitialize(), platform::S_OK);
  platform::CoUninitialize();
}
