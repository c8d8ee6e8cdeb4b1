/*
 * Tests ReadInstallLog and ParseInstallLog on description files written into a sandbox media
 * folder. A file has a fixed header line, an ignored line, the product name, the product folder,
 * the start-menu group, another ignored line and the entry count. A name line and a target line
 * follow for each entry, and something must follow the last target. The tests check what the
 * install-state globals hold after a good file, that a damaged file leaves them untouched, and how
 * the install mode and default destination follow from the registry.
 */
#include "installer/install_log.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "installer/install_state.h"
#include "platform/registry.h"
#include "registry_error.h"
#include "sandbox.h"

using namespace installer;

namespace {

const QByteArray kHeader = "Velmora Wendrel 2.0 - Install.log";

// A description file: the header, lines 2 to 7 as given, then the entry lines.
QByteArray Description(const QByteArray& count, const QList<QByteArray>& entries = {},
                       const QByteArray& folder = "C:\\PROGRAMME\\Velmora", const QByteArray& name = "Roduzura 1.0") {
  // For example, Description("1", {"a", "b"}) gives seven lines ending in the count 1, then a and
  // b, with no line break after b. Callers add whatever ending each case needs.
  QByteArray text =
      kHeader + "\r\nignored\r\n" + name + "\r\n" + folder + "\r\nVelmora Roduzura\r\nignored\r\n" + count;
  for (const QByteArray& line : entries) text += "\r\n" + line;
  return text;
}

class InstallLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(setupFolder())); }
  QString setupFolder() const { return box_.root() + "/media"; }

  // Writes the bytes as Install.log and reads them through a setup program path in the same
  // folder, so SetupDir becomes that folder with a trailing slash.
  bool Read(const QByteArray& bytes) {
    QFile file(setupFolder() + "/Install.log");
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    return ReadInstallLog(setupFolder() + "/setup");
  }

  testsupport::Sandbox box_;
};

}  // namespace

TEST_F(InstallLogTest, ReadsAWholeDescription) {
  // Three entry pairs, one with bytes above 127 and one whose target starts with APPDATA, followed
  // by the ending a last entry needs.
  const QByteArray text = Description("3", {"Roduzura", "Roduzura\xe9 \x80", "lang\\translate.dat",
                                            "APPDATA\\Velmora\\Kestrune\\", "Deinst", "DEINST!"}) +
                          "\r\n\r\n";
  ASSERT_TRUE(Read(text));
  EXPECT_EQ(SetupDir, setupFolder() + "/");
  EXPECT_EQ(ProductName, "Roduzura 1.0");
  EXPECT_EQ(ProductFolder, "Velmora");
  EXPECT_EQ(DefaultDestination, "/opt/Velmora");
  EXPECT_EQ(StartMenuGroup, "Velmora Roduzura");
  EXPECT_EQ(InstallMode, TInstallMode::MachineWide);
  ASSERT_EQ(FileCount, 3);
  EXPECT_EQ(InstallFileTable[0].Name, "Roduzura");
  EXPECT_EQ(InstallFileTable[0].TargetText(), "Roduzuraé €");
  EXPECT_EQ(InstallFileTable[1].NamePath(), "lang/translate.dat");
  EXPECT_TRUE(InstallFileTable[1].IsAppDataTarget());
  // The APPDATA part is dropped and backslashes become slashes.
  EXPECT_EQ(InstallFileTable[1].AppDataSubfolder(), "Velmora/Kestrune/");
  EXPECT_FALSE(InstallFileTable[2].IsAppDataTarget());
  EXPECT_EQ(InstallFileTable[2].Target, "DEINST!");
  // Slots past the count are empty.
  EXPECT_TRUE(InstallFileTable[3].Name.isEmpty());
}

TEST_F(InstallLogTest, HeaderMustMatchExactly) {
  const struct {
    QByteArray header;
    bool valid;
  } cases[] = {
      {kHeader, true},
      {"velmora wendrel 2.0 - install.log", false},
      {kHeader + " ", false},
      {" " + kHeader, false},
      {kHeader + QByteArray(1, '\0'), false},  // nothing after it, not even a zero byte
      {"\xef\xbb\xbf" + kHeader, false},       // a byte-order mark is part of the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    QByteArray text = Description("0");
    // Only the header bytes are swapped and the rest of the file stays valid, so the header alone
    // decides.
    text.replace(0, kHeader.size(), c.header);
    EXPECT_EQ(Read(text), c.valid);
  }
  // An empty file has no header at all.
  EXPECT_FALSE(Read(""));
}

TEST_F(InstallLogTest, SomethingMustFollowTheLastEntryLine) {
  const QByteArray body = Description("1", {"Roduzura", "Roduzura"});
  // One line break after the last target is not enough, but a second line, empty or not, is.
  // Announcing two entries but giving only one pair fails too.
  const struct {
    QByteArray text;
    bool valid;
  } cases[] = {
      {body, false},
      {body + "\r\n", false},
      {body + "\n", false},
      {body + "\r\n\r\n", true},
      {body + "\n\n", true},
      {body + "\r\nmore", true},
      {body + "\r\n\x1a"
              "ignored\r\n",
       false},                                           // Ctrl-Z ends the file
      {Description("1", {"Roduzura"}) + "\r\n", false},  // the target line is missing
      {Description("0"), true},                          // nothing after line 7 is read at all
      {Description("0") + "\r\n", true},
      {Description("2", {"a", "b"}) + "\r\n\r\n", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Read(cases[i].text), cases[i].valid);
  }
}

TEST_F(InstallLogTest, CountForms) {
  // Decimal is accepted, and so is hexadecimal with $, 0x or x in either case: $C8 is 12 * 16 + 8
  // = 200. The count 201 asks for more pairs than are written. A tab, a trailing blank, an
  // exponent, a lone prefix and numbers too large all fail.
  const struct {
    QByteArray line;
    int count;  // -1: the file is damaged
  } cases[] = {
      {"200", 200},      {"$C8", 200},
      {"0xc8", 200},     {"0XC8", 200},
      {"xC8", 200},      {"XC8", 200},
      {" 12", 12},       {"+12", 12},
      {"012", 12},       {"-0", 0},
      {"0", 0},          {"201", -1},
      {"-1", -1},        {"1e2", -1},
      {"", -1},          {"12 ", -1},
      {"$", -1},         {"0x", -1},
      {"+", -1},         {"12a", -1},
      {"\t12", -1},      {"99999999999999999999", -1},
      {"$FFFFFFFF", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    QList<QByteArray> entries;
    // Two hundred pairs are always written, so only the count line decides how many are read.
    for (int i = 0; i < 200; ++i) entries << "file" + QByteArray::number(i) << "NEIN!";
    const bool valid = Read(Description(c.line, entries) + "\r\n\r\n");
    EXPECT_EQ(valid, c.count >= 0);
    if (valid) {
      EXPECT_EQ(FileCount, c.count);
      if (c.count > 0) {
        // The last counted entry was read and the slot after it is still empty, so no extra pair
        // was taken.
        EXPECT_EQ(InstallFileTable[size_t(c.count - 1)].Name, "file" + QByteArray::number(c.count - 1));
      }
      if (c.count < 200) {
        EXPECT_TRUE(InstallFileTable[size_t(c.count)].Name.isEmpty());
      }
    }
  }
}

TEST_F(InstallLogTest, LinesOneToSevenAreReadEvenWhereTheFileEndsEarly) {
  EXPECT_FALSE(Read(kHeader));
  EXPECT_FALSE(Read(kHeader + "\r\n2\r\n3\r\n4\r\n5\r\n6"));  // no count line
  // Six bare line feeds: empty lines two to six still form a valid file with a count of zero.
  ASSERT_TRUE(Read(kHeader + "\n\n\n\n\n\n0"));
  EXPECT_EQ(ProductName, "");
  EXPECT_EQ(ProductFolder, "");
  // An empty product folder leaves the destination as just the base folder with its slash.
  EXPECT_EQ(DefaultDestination, "/opt/");
}

TEST_F(InstallLogTest, ProductFolderLosesOnlyAnExactProgrammePrefix) {
  const struct {
    QByteArray line;
    QString folder;
  } cases[] = {
      {"c:\\programme\\Foo", "Foo"},
      {"C:\\PROGRAMME\\Foo", "Foo"},
      {"C:\\Programme", "C:\\Programme"},
      {"D:\\Programme\\Foo", "D:\\Programme\\Foo"},
      {"C:\\PROGRAMME\\", ""},
      {"Foo", "Foo"},
      {"C:\\PROGRAMME\\Velmora\\Sub", "Velmora\\Sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    ASSERT_TRUE(Read(Description("0", {}, c.line)));
    EXPECT_EQ(ProductFolder, c.folder);
    // The destination is /opt/ joined with the folder after LocalSeparators.
    EXPECT_EQ(DefaultDestination, "/opt/" + LocalSeparators(c.folder));
  }
}

TEST_F(InstallLogTest, LongTextsAreCut) {
  const QByteArray longLine(150, 'n');
  const QByteArray longTarget(120, 't');
  ASSERT_TRUE(Read(Description("1", {longLine, longTarget}, QByteArray(140, 'f'), QByteArray(200, 'p')) + "\n\n"));
  // Names and targets keep their first 99 bytes, and the product name its first 127 characters.
  EXPECT_EQ(InstallFileTable[0].Name, QByteArray(99, 'n'));
  EXPECT_EQ(InstallFileTable[0].Target, QByteArray(99, 't'));
  EXPECT_EQ(ProductName, QString(127, 'p'));
  EXPECT_EQ(ProductFolder, QString(140, 'f'));
  // A path is kept whole: cut, it would name another folder.
  EXPECT_EQ(DefaultDestination, "/opt/" + QString(140, 'f'));

  // A lone carriage return inside a line does not end the line.
  ASSERT_TRUE(Read(Description("1", {"a\rb", "c"}) + "\n\n"));
  EXPECT_EQ(InstallFileTable[0].Name, "a\rb");
}

// The texts that become parts of paths (the product folder, the start-menu group, each
// Name and Target) must keep below their folders: a ".." part would put a file or a link
// anywhere, e.g. into the home folder or a desktop's autostart folder.
TEST_F(InstallLogTest, ATextThatClimbsOutOfItsFolderMakesTheFileDamaged) {
  const struct {
    QByteArray folder, group, name, target;
    bool valid;
  } cases[] = {
      {"Velmora", "Velmora Roduzura", "Roduzura", "Roduzura", true},
      {"Velmora", "Velmora Roduzura", "..\\Roduzura", "Roduzura", false},
      {"Velmora", "Velmora Roduzura", "bin/../../x", "Roduzura", false},
      {"Velmora", "Velmora Roduzura", "..", "NEIN!", false},
      {"Velmora", "Velmora Roduzura", "Roduzura", "..\\..\\.config\\autostart\\x", false},
      {"Velmora", "Velmora Roduzura", "Roduzura", "APPDATA\\..\\..\\", false},
      {"Velmora", "Velmora Roduzura", "Roduzura", "appdata\\..", false},
      {"Velmora", "..\\..\\.config\\autostart", "Roduzura", "Roduzura", false},
      {"Velmora", "Group/..", "Roduzura", "Roduzura", false},
      {"C:\\PROGRAMME\\..", "Velmora Roduzura", "Roduzura", "Roduzura", false},
      {"Velmora\\..\\..\\etc", "Velmora Roduzura", "Roduzura", "Roduzura", false},
      // Names that only look alike, and absolute ones, which are joined below their folders.
      {"Velmora...", "..Group", "...", "a..b", true},
      {"\\Velmora", "/Group", "\\etc\\x", "..x\\y..\\.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.folder + " | " + c.group + " | " + c.name + " | " + c.target).toStdString());
    QByteArray text = Description("1", {c.name, c.target}, c.folder) + "\r\n\r\n";
    // Swaps in the case's group for the start-menu group line.
    text.replace("\r\nVelmora Roduzura\r\n", "\r\n" + c.group + "\r\n");
    EXPECT_EQ(Read(text), c.valid);
  }
}

TEST_F(InstallLogTest, ADamagedDescriptionChangesNothingOfTheInstallState) {
  ASSERT_TRUE(Read(Description("1", {"Roduzura", "Roduzura"}) + "\r\n\r\n"));
  const auto base = [] { return QStringLiteral("/home/u/"); };
  const QByteArray damaged[] = {
      Description("2", {"Other", "Other", "Second", "Second"}, "C:\\PROGRAMME\\Other", "Other 2.0"),  // last entry
      Description("201", {}, "Other", "Other 2.0"),                                                   // count
  };
  for (const QByteArray& bytes : damaged) {
    // After each failure the globals still hold what the first, good read set, even though the
    // damaged files carry another name, folder and count.
    EXPECT_FALSE(ParseInstallLog(bytes, base));
    EXPECT_EQ(ProductName, "Roduzura 1.0");
    EXPECT_EQ(ProductFolder, "Velmora");
    EXPECT_EQ(DefaultDestination, "/opt/Velmora");
    EXPECT_EQ(StartMenuGroup, "Velmora Roduzura");
    ASSERT_EQ(FileCount, 1);
    EXPECT_EQ(InstallFileTable[0].Name, "Roduzura");
    EXPECT_TRUE(InstallFileTable[1].Name.isEmpty());
  }
}

TEST_F(InstallLogTest, AMissingFileCannotBeRead) {
  EXPECT_FALSE(ReadInstallLog(setupFolder() + "/setup"));
  // SetupDir is set from the path even when the file cannot be opened.
  EXPECT_EQ(SetupDir, setupFolder() + "/");
}

TEST_F(InstallLogTest, KeepsTheWindowsDirectorySetBeforeIt) {
  WindowsDir = "/var/lib/roduzura/windows/";
  ASSERT_TRUE(Read(Description("0")));
  // Reading a description does not reset WindowsDir.
  EXPECT_EQ(WindowsDir, "/var/lib/roduzura/windows/");
}

// The install mode follows which registry key opens with full access.
class InstallModeTest : public InstallLogTest {
 protected:
  // Opens the machine's CurrentVersion key and lets the test change its ProgramFilesDir value.
  void SetProgramFilesDir(const std::function<void(platform::Registry&)>& change) {
    platform::Registry reg(platform::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
    change(reg);
  }
};

TEST_F(InstallModeTest, MachineWideTakesProgramFilesDir) {
  // A trailing slash is not doubled, and an empty value leaves the folder alone, without a base.
  const struct {
    QString value;
    QString destination;
  } cases[] = {{"/srv/apps", "/srv/apps/Velmora"}, {"/srv/apps/", "/srv/apps/Velmora"}, {"", "Velmora"}};
  for (const auto& c : cases) {
    SetProgramFilesDir([&](platform::Registry& reg) { reg.WriteString("ProgramFilesDir", c.value); });
    ASSERT_TRUE(Read(Description("0")));
    EXPECT_EQ(InstallMode, TInstallMode::MachineWide);
    EXPECT_EQ(DefaultDestination, c.destination);
  }
  // A missing value gives the same result as an empty one.
  SetProgramFilesDir([](platform::Registry& reg) { reg.DeleteValue("ProgramFilesDir"); });
  ASSERT_TRUE(Read(Description("0")));
  EXPECT_EQ(DefaultDestination, "Velmora");
}

TEST_F(InstallModeTest, PerUserWhenTheMachineHiveCannotBeWritten) {
  // With the machine hive unwritable, the mode is per-user and the destination lies under the data
  // home.
  box_.blockEnv("RODUZURA_MACHINE_ROOT");
  ASSERT_TRUE(Read(Description("0")));
  EXPECT_EQ(InstallMode, TInstallMode::PerUser);
  EXPECT_EQ(DefaultDestination, box_.dataHome() + "/Velmora");
}

TEST_F(InstallModeTest, NeitherKeyOpens) {
  box_.blockEnv("RODUZURA_MACHINE_ROOT");
  box_.blockEnv("XDG_CONFIG_HOME");
  ASSERT_TRUE(Read(Description("0")));
  EXPECT_EQ(InstallMode, TInstallMode::MachineWide);
  // With neither key opening, the mode stays machine-wide and the fixed fallback base is used.
  EXPECT_EQ(DefaultDestination, kFallbackBaseFolder + "Velmora");
  InstallMode = TInstallMode::PerUser;
  EXPECT_EQ(GetProgramBaseFolder(), kFallbackBaseFolder);
  EXPECT_EQ(InstallMode, TInstallMode::PerUser);  // left as it was
}

TEST_F(InstallModeTest, AProgramFilesDirThatIsNoTextIsAnError) {
  SetProgramFilesDir([](platform::Registry& reg) { reg.WriteInteger("ProgramFilesDir", 1); });
  // A number where text is expected is reported as a registry error naming the value.
  EXPECT_EQ(testsupport::RegistryErrorOf([&] { Read(Description("0")); }), "Invalid data type for 'ProgramFilesDir'");
}
