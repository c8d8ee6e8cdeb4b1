/*
 * Tests for reading and writing options.dat, whose first four little-endian bytes hold a language
 * number. The fixture gives a LanguageSettings owner whose two check callbacks log each mark,
 * together with whether dontchlang was set at that moment. Each case writes raw bytes into the
 * folder that GetProgramDir names, then calls LoadOptions or SaveOptions. It then compares
 * languagesetto, language, the logged marks and the file's bytes. A Sandbox gives every fixture
 * its own HOME and data folders, so files land in a private tree.
 */
#include "settings/options_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#include "sandbox.h"
#include "settings/program_dir.h"

namespace {

// The window's fields with check marks that behave like two radio menu items and
// a log of every mark set, with the state of dontchlang at that moment.
class OptionsTest : public ::testing::Test {
 protected:
  // Constructed before the other members, so HOME and the data folders point into its private tree
  // for the whole test.
  testsupport::Sandbox box;
  settings::LanguageSettings owner;
  bool deutsch = true;  // the stored design has Deutsch1 checked
  bool english = false;
  // Each entry is "D" or "E", with "(held)" added when dontchlang was true as the mark was set.
  std::vector<std::string> marks;

  // progpath ends in a separator because file names are joined straight onto it, as in the
  // program-folder test.
  void SetUp() override {
    owner.progpath = box.root() + "/prog/";
    owner.checkDeutsch1 = [this] {
      deutsch = true;
      english = false;
      marks.push_back(owner.dontchlang ? "D(held)" : "D");
    };
    owner.checkEnglish1 = [this] {
      english = true;
      deutsch = false;
      marks.push_back(owner.dontchlang ? "E(held)" : "E");
    };
  }

  // Passing false only names the folder, so asking for the path never creates anything on disk.
  QString OptionsPath() const { return settings::GetProgramDir(owner.progpath, false) + "options.dat"; }

  // The folder is made first. Opening WriteOnly truncates, so each call replaces the whole
  // previous content.
  void WriteOptions(const QByteArray& bytes) {
    QDir().mkpath(settings::GetProgramDir(owner.progpath, true));
    QFile file(OptionsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // "<missing>" keeps an absent file apart from an empty one when results are compared.
  QByteArray ReadOptions() const {
    QFile file(OptionsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

// Accepted values run from 0 to 29. Fewer than four bytes gives nothing, and bytes after the
// fourth are ignored, so the eight-byte case reads 1.
TEST(ReadOptionsValue, FirstFourBytesWhenTheyNameALanguage) {
  const struct {
    QByteArray bytes;
    std::optional<std::int32_t> value;
  } cases[] = {
      {QByteArray("\x00\x00\x00\x00", 4), 0},
      {QByteArray("\x05\x00\x00\x00", 4), 5},
      {QByteArray("\x1D\x00\x00\x00", 4), 29},
      {QByteArray("\x1E\x00\x00\x00", 4), std::nullopt},
      {QByteArray("\xFF\xFF\xFF\xFF", 4), std::nullopt},
      {QByteArray("\x00\x00\x00\x01", 4), std::nullopt},  // little-endian: a huge value
      {QByteArray("\x01\x00", 2), std::nullopt},
      {QByteArray(), std::nullopt},
      {QByteArray("\x01\x00\x00\x00\x07\x00\x00\x00", 8), 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings::ReadOptionsValue(c.bytes), c.value) << c.bytes.toHex().toStdString();
  }
}

// Without a file, the owner ends with language 1 and English marked once while dontchlang was
// held, and dontchlang is cleared again afterwards.
TEST_F(OptionsTest, NoFileLeavesEnglishWithoutCreatingAnything) {
  owner.language = 7;
  settings::LoadOptions(owner, {});
  EXPECT_EQ(owner.languagesetto, 1);
  EXPECT_EQ(owner.language, 1);
  EXPECT_TRUE(english);
  EXPECT_FALSE(deutsch);
  EXPECT_EQ(marks, (std::vector<std::string>{"E(held)"}));
  EXPECT_FALSE(owner.dontchlang);
  EXPECT_FALSE(QFileInfo::exists(settings::GetProgramDir(owner.progpath, false)));
}

TEST_F(OptionsTest, StoredValueSetsLanguageForThisRunAndMarks) {
  const struct {
    QByteArray bytes;
    int languagesetto;
    bool deutsch;
    std::vector<std::string> marks;
  } cases[] = {
      {QByteArray("\x00\x00\x00\x00", 4), 0, true, {"E(held)", "D(held)"}},
      {QByteArray("\x01\x00\x00\x00", 4), 1, false, {"E(held)", "E(held)"}},
      {QByteArray("\x05\x00\x00\x00", 4), 5, false, {"E(held)"}},  // English1 keeps its mark
      {QByteArray("\x1E\x00\x00\x00", 4), 1, false, {"E(held)"}},  // 30: absent
      {QByteArray("\xFF\xFF\xFF\xFF", 4), 1, false, {"E(held)"}},  // -1: absent
      {QByteArray("\x00\x00", 2), 1, false, {"E(held)"}},          // short: absent
      {QByteArray("\x01\x00\x00\x00\x07\x00\x00\x00", 8), 1, false, {"E(held)", "E(held)"}},
  };
  // Only marks is cleared between cases. The deutsch and english flags carry over, which is
  // harmless because every load marks English first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    marks.clear();
    WriteOptions(c.bytes);
    settings::LoadOptions(owner, {});
    EXPECT_EQ(owner.languagesetto, c.languagesetto);
    EXPECT_EQ(owner.language, 1);  // the first showing sets it, not the reader
    EXPECT_EQ(deutsch, c.deutsch);
    EXPECT_EQ(english, !c.deutsch);
    EXPECT_EQ(marks, c.marks);
    EXPECT_FALSE(owner.dontchlang);
  }
}

// The file is written once and serves every case. Only a first argument exactly equal to
// "-noconfig" skips it and gives 1: other case, a trailing space or a later position all still
// read the stored 0.
TEST_F(OptionsTest, NoconfigOnlyAsExactFirstArgument) {
  WriteOptions(QByteArray("\x00\x00\x00\x00", 4));
  const struct {
    QStringList arguments;
    int languagesetto;
  } cases[] = {
      {{"-noconfig"}, 1},  {{"-noconfig", "language", "0"}, 1},
      {{"-NOCONFIG"}, 0},  {{"project.opr", "-noconfig"}, 0},
      {{"-noconfig "}, 0}, {{}, 0},
  };
  for (const auto& c : cases) {
    settings::LoadOptions(owner, c.arguments);
    EXPECT_EQ(owner.languagesetto, c.languagesetto) << c.arguments.join(' ').toStdString();
  }
}

// A save writes exactly four bytes, and 29, the highest accepted value, survives the round trip.
TEST_F(OptionsTest, SaveWritesLanguageAndCreatesTheFolder) {
  owner.language = 0;
  settings::SaveOptions(owner);
  EXPECT_EQ(ReadOptions(), QByteArray("\x00\x00\x00\x00", 4));

  WriteOptions(QByteArray("\x01\x00\x00\x00\x07\x00\x00\x00", 8));
  owner.language = 29;
  settings::SaveOptions(owner);
  EXPECT_EQ(ReadOptions(), QByteArray("\x1D\x00\x00\x00", 4));  // the old tail is gone

  settings::LoadOptions(owner, {});
  EXPECT_EQ(owner.languagesetto, 29);
}

// With both variables unset, the file goes into progpath itself and is read back from there.
// progpath is made beforehand so the write has a folder.
TEST_F(OptionsTest, ProgramFolderServesBothWaysWhenNoAppDataFolder) {
  box.setEnv("XDG_DATA_HOME", std::nullopt);
  box.setEnv("HOME", std::nullopt);
  QDir().mkpath(owner.progpath);
  owner.language = 0;
  settings::SaveOptions(owner);
  EXPECT_TRUE(QFileInfo::exists(owner.progpath + "options.dat"));
  settings::LoadOptions(owner, {});
  EXPECT_EQ(owner.languagesetto, 0);
  EXPECT_FALSE(QFileInfo::exists(box.dataHome()));
}

// A plain file standing where the data folder belongs blocks the folder. The save fails without
// failing the test, and the load then finds nothing and gives 1.
TEST_F(OptionsTest, SaveIntoAnUnmakeableFolderIsSkippedQuietly) {
  QDir().mkpath(box.home() + "/.local");
  QFile blocker(box.dataHome());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  owner.language = 0;
  settings::SaveOptions(owner);
  settings::LoadOptions(owner, {});
  EXPECT_EQ(owner.languagesetto, 1);
}

// Root is skipped because it could write the file despite its permissions.
TEST_F(OptionsTest, FileThisUserMayNotWriteCountsAsAbsent) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  WriteOptions(QByteArray("\x00\x00\x00\x00", 4));
  QFile::setPermissions(OptionsPath(), QFileDevice::ReadOwner);
  settings::LoadOptions(owner, {});
  EXPECT_EQ(owner.languagesetto, 1);
}

}  // namespace
