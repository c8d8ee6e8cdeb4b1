// The dictionary the build writes, and how README command 1 places it for a new user.
#include "packaging/shipped_dictionary.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "packaging/dictionary_table.h"
#include "sandbox.h"
#include "scripted_services.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"
#include "translation/wide_buffer.h"

using packaging::Placement;
using packaging::PlaceShippedDictionary;

namespace {

const QString kShipped = QStringLiteral(RZ_SHIPPED_DICTIONARY);

// A file that can't be read gives a marker, not empty bytes, so a missing file never matches an
// empty one.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first. On failure, the ASSERT ends only this helper, so the test
// fails at its next check.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Each test gets a fresh sandbox, recorded message boxes and a settings object. TearDown frees the
// global dictionary and clears the settings pointer before these members are destroyed, so no
// state passes to the next test.
class ShippedDictionaryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    translation::FreeDictionary();
    translation::UseSettings(nullptr);
  }
  QString settingsFile() const { return box.dataHome() + "/Velmora/Kestrune/translate.dat"; }
  // The folder that placement falls back to when no application-data folder can be found. The
  // loader looks here through owner.progpath.
  QString programFolder() const { return box.root() + "/program/"; }

  testsupport::Sandbox box;
  testsupport::ScriptedMessageBoxes boxes;
  settings::LanguageSettings owner;
};

// The program reads the built file whole: every entry of the table in its order, German
// and English, the other 28 columns empty; and its own writer gives back the same bytes.
TEST_F(ShippedDictionaryTest, TheProgramReadsTheTableAndWritesTheSameBytes) {
  QFile tableFile(QStringLiteral(RZ_DICTIONARY_TABLE));
  ASSERT_TRUE(tableFile.open(QIODevice::ReadOnly));
  const packaging::DictionaryTable table = packaging::ParseDictionaryTable(tableFile.readAll());
  ASSERT_TRUE(table.errors.empty());

  // The built file is put where the program reads it, and English is chosen before UseSettings
  // hands owner to the loader.
  Write(settingsFile(), Bytes(kShipped));
  owner.language = settings::kLanguageEnglish;
  translation::UseSettings(&owner);
  translation::LoadDictionary();
  EXPECT_TRUE(boxes.shown().empty()) << "the damage message";
  ASSERT_EQ(translation::Dictionary->count, table.entries.size());
  for (std::uint32_t r = 0; r < translation::Dictionary->count; ++r) {
    const translation::DictionaryEntry& row = *translation::Dictionary->items(r);
    EXPECT_EQ(translation::WideString(row.columns[0]), table.entries[r].german);
    EXPECT_EQ(translation::WideString(row.columns[1]), table.entries[r].english);
    for (int k = 2; k < translation::kColumns; ++k) EXPECT_TRUE(translation::WideText(row.columns[k]).empty());
  }
  EXPECT_EQ(translation::TranslateText(QString::fromUtf8("Kurs des Basiswertes beim Kauf:")),
            "Underlying price at purchase:");
  EXPECT_EQ(Bytes(settingsFile()), Bytes(kShipped)) << "a lookup of a held text writes nothing";

  // Removing the file and saving from memory must recreate it byte for byte, which shows that the
  // reader, the writer and the build agree.
  QFile::remove(settingsFile());
  translation::SaveDictionary();
  EXPECT_EQ(Bytes(settingsFile()), Bytes(kShipped));
}

// Where README command 1 puts the file is where the program reads it, for each way the
// application-data folder is found or not.
TEST_F(ShippedDictionaryTest, PlacedWhereTheProgramReadsIt) {
  // A nullopt leaves the variable unset. A relative XDG_DATA_HOME is ignored like a missing one,
  // so the second and third cases expect the same path under HOME.
  const struct {
    const char* name;
    std::optional<QString> home, dataHome;
    QString expected;
  } cases[] = {
      {"XDG_DATA_HOME", box.home(), box.root() + "/data", box.root() + "/data/Velmora/Kestrune/translate.dat"},
      {"HOME only", box.home(), std::nullopt, box.home() + "/.local/share/Velmora/Kestrune/translate.dat"},
      {"relative XDG_DATA_HOME", box.home(), QString("data"),
       box.home() + "/.local/share/Velmora/Kestrune/translate.dat"},
      {"no application-data folder", std::nullopt, std::nullopt, programFolder() + "translate.dat"},
  };
  QDir().mkpath(programFolder());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box.setEnv("HOME", c.home);
    box.setEnv("XDG_DATA_HOME", c.dataHome);
    const packaging::PlacedDictionary placed = PlaceShippedDictionary(kShipped, programFolder());
    EXPECT_EQ(placed.placement, Placement::Placed);
    EXPECT_EQ(placed.path, c.expected);
    EXPECT_EQ(Bytes(c.expected), Bytes(kShipped));

    // progpath lets the loader find the copy in the program folder in the last case, where no
    // application-data folder exists.
    owner.progpath = programFolder();
    translation::UseSettings(&owner);
    translation::LoadDictionary();
    EXPECT_GT(translation::Dictionary->count, 100u);
    translation::FreeDictionary();
    // The second and third cases share one path. A file left there would be Kept instead of
    // Placed.
    QFile::remove(c.expected);
  }
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShippedDictionaryTest, ADictionaryTheUserHasIsKept) {
  // One the user edited; a link to one kept elsewhere, even when it leads nowhere; a folder.
  Write(settingsFile(), "edited");
  EXPECT_EQ(PlaceShippedDictionary(kShipped, programFolder()).placement, Placement::Kept);
  EXPECT_EQ(Bytes(settingsFile()), "edited");

  ASSERT_TRUE(QFile::remove(settingsFile()));
  // A dangling link counts as present. It is Kept, and placing doesn't write through it to create
  // its target.
  ASSERT_TRUE(QFile::link(box.root() + "/elsewhere.dat", settingsFile()));
  EXPECT_EQ(PlaceShippedDictionary(kShipped, programFolder()).placement, Placement::Kept);
  EXPECT_FALSE(QFileInfo::exists(box.root() + "/elsewhere.dat"));

  ASSERT_TRUE(QFile::remove(settingsFile()));
  // A folder at the file's path is also Kept, not replaced.
  ASSERT_TRUE(QDir().mkpath(settingsFile()));
  EXPECT_EQ(PlaceShippedDictionary(kShipped, programFolder()).placement, Placement::Kept);
  EXPECT_TRUE(QFileInfo(settingsFile()).isDir());
}

TEST_F(ShippedDictionaryTest, FailsWithoutTheShippedFileOrAPlaceToWrite) {
  // A missing source fails before any settings folder is made. A folder given as the source fails
  // as well.
  EXPECT_EQ(PlaceShippedDictionary(box.root() + "/none.dat", programFolder()).placement, Placement::Failed);
  EXPECT_FALSE(QFileInfo::exists(box.dataHome() + "/Velmora"));
  ASSERT_TRUE(QDir().mkpath(box.root() + "/a-folder"));
  EXPECT_EQ(PlaceShippedDictionary(box.root() + "/a-folder", programFolder()).placement, Placement::Failed);

  box.blockEnv("XDG_DATA_HOME");
  // With XDG_DATA_HOME blocked, the folder can't be made, yet the result still carries the path
  // that was tried.
  const packaging::PlacedDictionary placed = PlaceShippedDictionary(kShipped, programFolder());
  EXPECT_EQ(placed.placement, Placement::Failed);
  EXPECT_TRUE(placed.path.endsWith("/blocker/below/Velmora/Kestrune/translate.dat"));
}

}  // namespace
