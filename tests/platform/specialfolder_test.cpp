#include "platform/specialfolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "platform/registry.h"
#include "sandbox.h"

using namespace platform;

TEST(SpecialFolder, AppDataFollowsXdgDataHomeThenHome) {
  testsupport::Sandbox box;
  QString path;
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_EQ(path, box.dataHome());

  box.setEnv("XDG_DATA_HOME", std::nullopt);
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_EQ(path, box.home() + "/.local/share");

  box.setEnv("HOME", std::nullopt);
  EXPECT_FALSE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_TRUE(path.isEmpty());
}

// A relative XDG folder is invalid: it would put the files wherever the program was started.
TEST(SpecialFolder, RelativeXdgFoldersCountAsUnset) {
  testsupport::Sandbox box;
  box.setEnv("XDG_DATA_HOME", "data");
  box.setEnv("XDG_CONFIG_HOME", "config");
  QString path;
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_EQ(path, box.home() + "/.local/share");
  EXPECT_EQ(UserConfigFolder(), box.home() + "/.config");

  box.setEnv("XDG_CONFIG_HOME", box.root() + "/cfg");
  EXPECT_EQ(UserConfigFolder(), box.root() + "/cfg");
  box.setEnv("XDG_CONFIG_HOME", std::nullopt);
  box.setEnv("HOME", std::nullopt);
  EXPECT_TRUE(UserConfigFolder().isEmpty());
}

// A relative HOME would name folders below wherever the program was started (a settings
// folder, a registry hive and a desktop of their own in each): it counts as unset.
TEST(SpecialFolder, ARelativeHomeNamesNoFolder) {
  testsupport::Sandbox box;
  box.setEnv("XDG_DATA_HOME", std::nullopt);
  box.setEnv("XDG_CONFIG_HOME", std::nullopt);
  box.setEnv("HOME", "home");
  const QString startFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(box.root()));
  ASSERT_TRUE(QDir().mkpath("home/Desktop"));
  QString path = "x";
  EXPECT_FALSE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_TRUE(path.isEmpty());
  EXPECT_FALSE(SpecialFolderLocation(CSIDL_DESKTOPDIRECTORY, path));
  EXPECT_TRUE(UserConfigFolder().isEmpty());
  EXPECT_TRUE(HiveFile(HKEY_CURRENT_USER).isEmpty());
  QDir::setCurrent(startFolder);
}

TEST(SpecialFolder, DesktopFromUserDirsElseHomeDesktop) {
  testsupport::Sandbox box;
  ASSERT_TRUE(QDir().mkpath(box.home() + "/Desktop"));
  QString path;
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_DESKTOPDIRECTORY, path));
  EXPECT_EQ(path, box.home() + "/Desktop");

  QDir().mkpath(box.configHome());
  QFile dirs(box.configHome() + "/user-dirs.dirs");
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch/\"\n");
  dirs.close();
  ASSERT_TRUE(QDir().mkpath(box.home() + "/Schreibtisch"));
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_DESKTOPDIRECTORY, path));
  EXPECT_EQ(path, box.home() + "/Schreibtisch");
}

// Nothing may be put on a desktop that is not there: a missing folder, or a file of that
// name, is not found. The application-data folder is named whether it exists or not.
TEST(SpecialFolder, DesktopThatDoesNotExistIsNotFound) {
  testsupport::Sandbox box;
  QString path = "x";
  EXPECT_FALSE(SpecialFolderLocation(CSIDL_DESKTOPDIRECTORY, path));
  EXPECT_TRUE(path.isEmpty());
  QFile file(box.home() + "/Desktop");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_FALSE(SpecialFolderLocation(CSIDL_DESKTOPDIRECTORY, path));

  box.setEnv("XDG_DATA_HOME", box.root() + "/not-yet");
  ASSERT_TRUE(SpecialFolderLocation(CSIDL_APPDATA, path));
  EXPECT_EQ(path, box.root() + "/not-yet");
}

TEST(SpecialFolder, UnknownFolderIsNotFound) {
  QString path = "x";
  EXPECT_FALSE(SpecialFolderLocation(5, path));
  EXPECT_TRUE(path.isEmpty());
}
