/*
 * Tests the folder helpers and the uninstall registry entry against a sandbox. They cover
 * DirExists and ForceDirs on real paths, the application data folder taken from XDG_DATA_HOME or
 * HOME, and the product's Uninstall key written through the registry, including when the machine
 * hive cannot be written.
 */
#include "installer/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "installer/install_state.h"
#include "installer/uninstall_entry.h"
#include "platform/registry.h"
#include "registry_error.h"
#include "sandbox.h"

using namespace installer;

namespace {

void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(Folders, DirExistsOnlyForFolders) {
  testsupport::Sandbox box;
  Touch(box.root() + "/file");
  EXPECT_TRUE(DirExists(box.root()));
  EXPECT_TRUE(DirExists(box.root() + "/"));
  EXPECT_FALSE(DirExists(box.root() + "/file"));
  EXPECT_FALSE(DirExists(box.root() + "/missing"));
  // An empty name counts as no folder, while an existing one still counts with a trailing slash.
  EXPECT_FALSE(DirExists(""));
}

TEST(Folders, ForceDirsCreatesTheWholeChain) {
  testsupport::Sandbox box;
  EXPECT_FALSE(ForceDirs(""));
  EXPECT_TRUE(ForceDirs("/"));
  EXPECT_TRUE(ForceDirs(box.root()));

  ASSERT_TRUE(ForceDirs(box.root() + "/a/b/"));
  EXPECT_TRUE(DirExists(box.root() + "/a"));
  EXPECT_TRUE(DirExists(box.root() + "/a/b"));
  EXPECT_TRUE(ForceDirs(box.root() + "/a/b"));  // already there

  Touch(box.root() + "/file");
  // A plain file on the way, or at the end, makes the call fail.
  EXPECT_FALSE(ForceDirs(box.root() + "/file/sub"));
  EXPECT_FALSE(ForceDirs(box.root() + "/file"));

  // Relative names count from the current folder; a single one that is missing fails.
  const QString old = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(box.root()));
  EXPECT_FALSE(ForceDirs("single"));
  EXPECT_FALSE(DirExists(box.root() + "/single"));
  EXPECT_TRUE(ForceDirs("a/c"));
  EXPECT_TRUE(DirExists(box.root() + "/a/c"));
  // Restores the working folder, which is process-wide and would change later tests' relative
  // paths.
  QDir::setCurrent(old);
}

TEST(Folders, AppDataFolderEndsWithOneSlash) {
  testsupport::Sandbox box;
  EXPECT_EQ(GetAppDataFolder(), box.dataHome() + "/");
  box.setEnv("XDG_DATA_HOME", box.root() + "/data/");
  EXPECT_EQ(GetAppDataFolder(), box.root() + "/data/");
  box.setEnv("XDG_DATA_HOME", std::nullopt);
  box.setEnv("HOME", std::nullopt);
  // With neither XDG_DATA_HOME nor HOME set there is no folder, and the result is empty rather
  // than a lone slash.
  EXPECT_EQ(GetAppDataFolder(), "");
}

TEST(UninstallEntry, WritesAndOverwritesTheProductsKey) {
  testsupport::Sandbox box;
  ResetInstallState();
  ProductFolder = "Velmora";
  WindowsDir = box.machineRoot() + "/windows/";
  WriteUninstallEntry("Old", "/old/");
  // The second call writes the same key, so its values must replace the first call's.
  WriteUninstallEntry("Deinst", "/opt/Velmora/");
  platform::Registry reg(platform::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora", false));
  EXPECT_EQ(reg.ReadString("DisplayName"), "Velmora");
  EXPECT_EQ(reg.ReadString("UninstallString"), box.machineRoot() + "/windows/Deinst \"/opt/Velmora/\"");
  // Two values only: the key holds the display name and the uninstall command and nothing more.
  EXPECT_EQ(reg.GetValueNames().size(), 2);
}

TEST(UninstallEntry, AMachineHiveThatCannotBeWrittenIsAnError) {
  testsupport::Sandbox box;
  // Blocking the machine root makes the machine hive unwritable, so the first value written fails.
  box.blockEnv("RODUZURA_MACHINE_ROOT");
  ResetInstallState();
  ProductFolder = "Velmora";
  EXPECT_EQ(testsupport::RegistryErrorOf([] { WriteUninstallEntry("Deinst", "/opt/Velmora/"); }),
            "Failed to set data for 'DisplayName'");
}
