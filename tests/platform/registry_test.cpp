/*
 * Tests the Registry emulation. Each hive is a text file under the user's config folder or a
 * machine root, which a Sandbox points at a temporary place for every test. Well-known Windows
 * keys are answered with this platform's folders without being stored. Other keys and values of
 * each type round-trip through the file, case-insensitively. Failed reads and writes raise errors
 * whose messages RegistryErrorOf captures. Lines that do not parse, or keys that break the name or
 * depth limits, are dropped on load. A rewrite that fails leaves both the file and the in-memory
 * values as they were.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "file_size_limit.h"
#include "platform/machine_folder.h"
#include "registry_error.h"
#include "sandbox.h"

using namespace platform;
using testsupport::RegistryErrorOf;

namespace {

const QString kCurrentVersion = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
const QString kShellFolders = kCurrentVersion + QStringLiteral("\\Explorer\\Shell Folders");

// Creates the parent folders first, so a hand-written hive can be placed before any Registry has
// saved one.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Returns an empty array when the file cannot be opened, so content comparisons still work for a
// missing hive.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Registry, HivesLiveInTheUserConfigAndMachineFolders) {
  testsupport::Sandbox box;
  EXPECT_EQ(HiveFile(HKEY_CURRENT_USER), box.configHome() + "/roduzura/HKEY_CURRENT_USER.reg");
  EXPECT_EQ(HiveFile(HKEY_LOCAL_MACHINE), box.machineRoot() + "/HKEY_LOCAL_MACHINE.reg");
  EXPECT_EQ(WindowsDirectory(), box.machineRoot() + "/windows");
  EXPECT_TRUE(QFileInfo(WindowsDirectory()).isDir());

  // Without XDG_CONFIG_HOME the user hive falls back to HOME/.config.
  box.setEnv("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(HiveFile(HKEY_CURRENT_USER), box.home() + "/.config/roduzura/HKEY_CURRENT_USER.reg");
  box.setEnv("HOME", std::nullopt);
  // With HOME also unset there is no hive path, so creating a key fails instead of writing
  // somewhere else.
  EXPECT_TRUE(HiveFile(HKEY_CURRENT_USER).isEmpty());
  Registry reg(HKEY_CURRENT_USER);
  EXPECT_FALSE(reg.OpenKey("Software\\Roduzura", true));
}

TEST(Registry, WellKnownKeysAnswerWithThisPlatformsFolders) {
  testsupport::Sandbox box;
  Registry machine(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey(kCurrentVersion, false));
  // This value is answered although no hive file exists.
  EXPECT_EQ(machine.ReadString("ProgramFilesDir"), "/opt");

  Registry user(HKEY_CURRENT_USER);
  ASSERT_TRUE(user.OpenKey("Volatile Environment", false));
  EXPECT_EQ(user.ReadString("APPDATA"), box.dataHome());
  // A leading backslash starts from the hive root, and the lower-cased path still matches.
  ASSERT_TRUE(user.OpenKey("\\" + kShellFolders.toLower(), false));  // keys ignore case
  EXPECT_EQ(user.ReadString("programs"), box.dataHome() + "/applications");
  // Answering them writes nothing.
  EXPECT_FALSE(QFile::exists(HiveFile(HKEY_CURRENT_USER)));
  EXPECT_FALSE(QFile::exists(HiveFile(HKEY_LOCAL_MACHINE)));
}

TEST(Registry, ValuesOfEveryTypeSurviveInTheFile) {
  testsupport::Sandbox box;
  // The text mixes quotes, a backslash, a newline, a tab, a lone surrogate and non-ASCII letters,
  // and it is used both as a value name and as its data.
  const QString odd = QStringLiteral("a \"quoted\" C:\\path\nline\ttab ") + QChar(0xD800) + QStringLiteral("€ ü");
  {
    Registry reg;
    // Without the create flag, opening a key that does not exist fails.
    EXPECT_FALSE(reg.OpenKey("Software\\Roduzura\\TMainForm", false));
    ASSERT_TRUE(reg.OpenKey("Software\\Roduzura\\TMainForm", true));
    reg.WriteString("ZinsEd_Value", "1.5");
    reg.WriteString(odd, odd);
    reg.WriteExpandString("Expand", "%HOME%");
    reg.WriteInteger("Flags", -7);
    reg.WriteFloat("Rate", 0.1);
    reg.WriteBinaryData("Blob", QByteArray("\x00\xff\x10", 3));
    reg.WriteBinaryData("Empty", QByteArray());
    reg.WriteString("ZinsEd_Value", "2.5");  // replaced, not added
  }
  // A fresh default Registry reads what the destroyed one saved, which shows the values reached
  // the file.
  Registry reg;
  EXPECT_TRUE(reg.KeyExists("Software\\Roduzura"));
  ASSERT_TRUE(reg.OpenKey("software", false));
  // Without a leading backslash the path is taken relative to the key opened just before.
  ASSERT_TRUE(reg.OpenKey("roduzura\\tmainform", false));  // relative to the open key
  EXPECT_EQ(reg.ReadString("zinsed_value"), "2.5");
  EXPECT_EQ(reg.ReadString(odd), odd);
  EXPECT_EQ(reg.ReadString("Expand"), "%HOME%");
  EXPECT_EQ(reg.GetDataType("Expand"), RegDataType::ExpandString);
  EXPECT_EQ(reg.ReadInteger("Flags"), -7);
  EXPECT_EQ(reg.ReadFloat("Rate"), 0.1);
  EXPECT_EQ(reg.ReadBinaryData("Blob"), QByteArray("\x00\xff\x10", 3));
  EXPECT_EQ(reg.ReadBinaryData("Empty"), QByteArray());
  // The seven names are ZinsEd_Value, the odd name, Expand, Flags, Rate, Blob and Empty; the
  // rewrite of ZinsEd_Value added none.
  EXPECT_EQ(reg.GetValueNames().size(), 7);
  EXPECT_TRUE(reg.ValueExists("Flags"));
  EXPECT_FALSE(reg.ValueExists("Missing"));
  // A missing string reads as empty without error, unlike a missing integer below.
  EXPECT_EQ(reg.ReadString("Missing"), "");

  reg.WriteString("WithZero", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
  // The stored string is cut at the embedded NUL.
  EXPECT_EQ(reg.ReadString("WithZero"), "ab");

  ASSERT_TRUE(reg.OpenKey("\\Software", false));
  // The Microsoft key comes from the well-known Shell Folders path under SOFTWARE.
  EXPECT_EQ(reg.GetKeyNames(), (QStringList{"Microsoft", "Roduzura"}));
}

TEST(Registry, TheRegistryClassErrors) {
  testsupport::Sandbox box;
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
  reg.WriteInteger("Number", 1);
  reg.WriteString("Text", "x");
  // Reading a value as the wrong type raises an error naming the value.
  EXPECT_EQ(RegistryErrorOf([&] { reg.ReadString("Number"); }), "Invalid data type for 'Number'");
  EXPECT_EQ(RegistryErrorOf([&] { reg.ReadInteger("Text"); }), "Invalid data type for 'Text'");
  EXPECT_EQ(RegistryErrorOf([&] { reg.ReadFloat("Number"); }), "Invalid data type for 'Number'");
  EXPECT_EQ(RegistryErrorOf([&] { reg.ReadInteger("Missing"); }), "Failed to get data for 'Missing'");

  Registry closed(HKEY_LOCAL_MACHINE);
  // No key has been opened here, so the write fails.
  EXPECT_EQ(RegistryErrorOf([&] { closed.WriteString("DisplayName", "x"); }), "Failed to set data for 'DisplayName'");

  Registry readOnly;
  ASSERT_TRUE(readOnly.OpenKeyReadOnly("Software\\Test"));
  EXPECT_EQ(readOnly.ReadString("Text"), "x");
  EXPECT_EQ(RegistryErrorOf([&] { readOnly.WriteString("Text", "y"); }), "Failed to set data for 'Text'");
  // A read-only key refuses deletion by returning false, not by raising an error.
  EXPECT_FALSE(readOnly.DeleteValue("Text"));
}

TEST(Registry, FullAccessNeedsAWritableHive) {
  testsupport::Sandbox box;
  // With this variable blocked, the machine hive is reported as not writable.
  box.blockEnv("RODUZURA_MACHINE_ROOT");
  EXPECT_FALSE(HiveWritable(HKEY_LOCAL_MACHINE));
  Registry full(HKEY_LOCAL_MACHINE);
  // Full access fails even on a well-known key, while KEY_READ below opens it.
  EXPECT_FALSE(full.OpenKey(kCurrentVersion, false));
  EXPECT_FALSE(full.OpenKey("SOFTWARE\\New", true));
  EXPECT_EQ(RegistryErrorOf([&] { full.WriteString("DisplayName", "x"); }), "Failed to set data for 'DisplayName'");

  Registry reader(HKEY_LOCAL_MACHINE, KEY_READ);
  ASSERT_TRUE(reader.OpenKey(kCurrentVersion, false));
  EXPECT_EQ(reader.ReadString("ProgramFilesDir"), "/opt");
  EXPECT_TRUE(HiveWritable(HKEY_CURRENT_USER));
}

TEST(Registry, DeletedWellKnownKeysAndValuesStayDeleted) {
  testsupport::Sandbox box;
  {
    Registry machine(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey(kCurrentVersion, false));
    EXPECT_TRUE(machine.DeleteValue("ProgramFilesDir"));
    // Deleting the same value a second time reports that nothing was there.
    EXPECT_FALSE(machine.DeleteValue("ProgramFilesDir"));
  }
  // A new object confirms that the deletion was saved.
  Registry machine(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey(kCurrentVersion, false));
  EXPECT_FALSE(machine.ValueExists("ProgramFilesDir"));

  Registry user;
  EXPECT_TRUE(user.DeleteKey("Volatile Environment"));
  EXPECT_FALSE(user.OpenKey("Volatile Environment", false));
  // Deleting SOFTWARE\Microsoft takes the Shell Folders key below it too.
  EXPECT_TRUE(user.DeleteKey("SOFTWARE\\Microsoft"));
  EXPECT_FALSE(user.KeyExists(kShellFolders));
  // Created again, a well-known key comes back empty.
  ASSERT_TRUE(user.OpenKey("-Dash", true));  // a key whose name looks like a deletion marker
  EXPECT_TRUE(Registry().KeyExists("-Dash"));
  // After closing, a relative path starts from the hive root again.
  user.CloseKey();
  ASSERT_TRUE(user.OpenKey("Volatile Environment", true));
  // A recreated well-known key starts empty, and its old answers do not come back.
  EXPECT_FALSE(user.ValueExists("APPDATA"));
  user.WriteString("APPDATA", "/elsewhere");
  EXPECT_EQ(user.ReadString("APPDATA"), "/elsewhere");
}

TEST(Registry, ADamagedHiveFileKeepsWhatCanBeRead) {
  testsupport::Sandbox box;
  const QString file = HiveFile(HKEY_CURRENT_USER);
  const char raw[] = "\xff\xfe\x00garbage\n[\n]\n\"x\"=sz:\"open\n\"y\"=dword:12\n\"z\"=hex:1,zz\n";
  // Subtracting one drops only the terminator, so the bytes after the embedded NUL are kept.
  const QByteArray junk(raw, sizeof raw - 1);
  // The value with an unknown type and the unterminated key header are dropped, while the lines
  // between them survive.
  WriteFile(file, junk + "[Software\\Kept]\n\"Good\"=sz:\"yes\"\n\"Bad\"=what:1\n[Software\\Cut");
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Kept", false));
  EXPECT_EQ(reg.GetValueNames(), QStringList{"Good"});
  EXPECT_EQ(reg.ReadString("Good"), "yes");
  EXPECT_FALSE(reg.KeyExists("\\Software\\Cut"));
  ASSERT_TRUE(reg.OpenKey("\\Volatile Environment", false));
  // Well-known keys are still answered when the hive file is damaged.
  EXPECT_EQ(reg.ReadString("APPDATA"), box.dataHome());

  ASSERT_TRUE(reg.OpenKey("\\Software\\Kept", false));
  // Writing after a damaged load saves the parts that were read along with the new value.
  reg.WriteInteger("Added", 3);
  Registry again;
  ASSERT_TRUE(again.OpenKey("Software\\Kept", false));
  EXPECT_EQ(again.ReadInteger("Added"), 3);
  EXPECT_EQ(again.ReadString("Good"), "yes");
}

TEST(Registry, AFailedWriteLeavesTheFileAsItWas) {
  testsupport::Sandbox box;
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
  reg.WriteString("Kept", "1");
  const QByteArray before = ReadFile(HiveFile(HKEY_CURRENT_USER));
  // No file of this process may grow beyond the current hive's size: the rewrite fails.
  QString error;
  {
    // With this limit no file can grow past the current hive's size, so saving the longer hive
    // fails.
    const testsupport::FileSizeLimit limit(before.size());
    error = RegistryErrorOf([&] { reg.WriteString("New", QString(100, 'x')); });
  }
  EXPECT_EQ(error, "Failed to set data for 'New'");
  EXPECT_EQ(ReadFile(HiveFile(HKEY_CURRENT_USER)), before);
  // No temporary file is left beside the hive.
  EXPECT_EQ(QDir(box.configHome() + "/roduzura").entryList(QDir::Files), QStringList{"HKEY_CURRENT_USER.reg"});
  EXPECT_EQ(reg.ReadString("Kept"), "1");
  // The value whose write failed is absent in memory too, not just in the file.
  EXPECT_FALSE(reg.ValueExists("New"));
}

// A key 512 levels deep with names of 255 characters is the most the hive holds;
// one level more, or a longer name, is skipped with its values like a line that
// does not parse. Saving writes each stored key once, not every key above it too,
// so a saved hive stays as large as what it holds (it was the square of the depth).
TEST(Registry, KeyNamesAndDepthAreBoundedAndSavingStaysLinear) {
  testsupport::Sandbox box;
  // Builds a path of the given depth, each name repeating one letter that cycles through a to z by
  // level.
  const auto path = [](int levels, int nameLength) {
    QStringList names;
    for (int i = 0; i < levels; ++i) names.append(QString(nameLength, QChar('a' + i % 26)));
    return names.join('\\');
  };
  // 512 levels of 255 characters, plus 511 backslashes, make 131071 characters: the largest path
  // accepted.
  const QString deepest = path(512, 255);
  const QString tooDeep = path(513, 1);
  const QString tooLong = "Software\\" + QString(256, 'n');
  WriteFile(HiveFile(HKEY_CURRENT_USER), ("[" + deepest + "]\n\"v\"=sz:\"deep\"\n[" + tooDeep + "]\n\"v\"=sz:\"x\"\n[" +
                                          tooLong + "]\n\"v\"=sz:\"x\"\n")
                                             .toUtf8());
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(deepest, false));
  EXPECT_EQ(reg.ReadString("v"), "deep");
  EXPECT_FALSE(reg.KeyExists("\\" + tooDeep));
  EXPECT_FALSE(reg.KeyExists("\\" + tooLong));
  // The deepest key has no subkeys, because the 513-level key was dropped.
  EXPECT_EQ(reg.GetKeyNames(), QStringList());
  EXPECT_FALSE(reg.OpenKey("x", true));  // one level below the deepest
  EXPECT_FALSE(reg.OpenKey("\\" + tooLong, true));
  Registry software;
  ASSERT_TRUE(software.OpenKey("Software", false));
  // The too-long name under Software was dropped, so only the well-known Microsoft key remains.
  EXPECT_EQ(software.GetKeyNames(), QStringList{"Microsoft"});

  reg.WriteString("w", "saved");
  const QByteArray saved = ReadFile(HiveFile(HKEY_CURRENT_USER));
  // Writing each ancestor's full header would sum roughly 256 times 512 times 513 over 2, about
  // 33.6 million characters. Staying under twice the path length shows each key is written once.
  EXPECT_LT(saved.size(), 2 * deepest.size());
  Registry again;
  ASSERT_TRUE(again.OpenKey(deepest, false));
  EXPECT_EQ(again.ReadString("v"), "deep");
  EXPECT_EQ(again.ReadString("w"), "saved");
  ASSERT_TRUE(again.OpenKey("\\" + path(511, 255), false));
  // The name at level 512 uses letter index 511 % 26 = 17, which is r.
  EXPECT_EQ(again.GetKeyNames(), QStringList{QString(255, QChar('a' + 511 % 26))});
}
