#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/errors.h"
#include "dictionary_fixture.h"
#include "file_size_limit.h"
#include "platform/memory.h"
#include "settings/program_dir.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"

using namespace translation;
using namespace translationtest;

namespace {

using DictionaryFileTest = DictionaryTest;

TEST_F(DictionaryFileTest, NoFileIsAnEmptyDictionaryAndTheFirstAddedTextCreatesIt) {
  LoadDictionary();
  EXPECT_EQ(Dictionary->count, 0u);
  EXPECT_EQ(Dictionary->buffersize, 100000u);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_FALSE(QFileInfo::exists(settings::GetProgramDir(owner.progpath, false)));  // readers create nothing

  EXPECT_EQ(TranslateText("Kauf"), "Kauf");
  const DecodedFile file = File();
  EXPECT_EQ(file.columns, 30);
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_EQ(file.rows[0][0], "Kauf");
  for (int k = 1; k < 30; ++k) EXPECT_TRUE(file.rows[0][static_cast<std::size_t>(k)].isEmpty());
}

TEST_F(DictionaryFileTest, ColumnCountsOtherThanThirty) {
  Load(DictionaryBytes(2, {{"Kauf", "Buy"}, {"Put", "Put"}}));
  ASSERT_EQ(Dictionary->count, 2u);
  EXPECT_EQ(Column(0, 1), "Buy");
  for (int k = 2; k < 30; ++k) {
    EXPECT_NE(Dictionary->items(0)->columns[k], nullptr);  // an empty buffer, not none
    EXPECT_TRUE(Column(0, k).isEmpty());
  }
  FreeDictionary();

  std::vector<QString> wide(31);
  for (int k = 0; k < 31; ++k) wide[static_cast<std::size_t>(k)] = QString("t%1").arg(k);
  Load(DictionaryBytes(31, {wide, wide}));
  ASSERT_EQ(Dictionary->count, 2u);
  EXPECT_EQ(Column(1, 29), "t29");
  EXPECT_TRUE(boxes.shown().empty());
  TranslateText("Neu");  // rewrites the file
  const DecodedFile file = File();
  EXPECT_EQ(file.columns, 30);
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_EQ(file.rows[1][29], "t29");
}

TEST_F(DictionaryFileTest, EmptyAndTrailingBytesAreNoDamage) {
  const struct {
    const char* what;
    QByteArray bytes;
    std::uint32_t rows;
  } cases[] = {
      {"E = 0", Int32(30) + Int32(0), 0},
      {"E < 0", Int32(30) + Int32(-5), 0},
      {"C < 0 with E = 0", Int32(-1) + Int32(0), 0},
      {"bytes after the last row", DictionaryBytes(30, {{"Kauf"}}) + QByteArray("junk"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.bytes);
    EXPECT_EQ(Dictionary->count, c.rows);
    EXPECT_TRUE(boxes.shown().empty());
  }
}

TEST_F(DictionaryFileTest, DamagedFilesKeepTheRowsReadBeforeTheDamage) {
  const QByteArray good = Int32(3) + Int32(3) + Element("Kauf") + Element("Buy") + Element("x");
  const struct {
    const char* what;
    QByteArray bytes;
    std::uint32_t rows;
    QString partialColumn0;  // column 0 of the broken row, when there is one
  } cases[] = {
      {"empty file", QByteArray(""), 0, {}},
      {"five bytes", QByteArray("\x1E\x00\x00\x00\x01", 5), 0, {}},
      {"no row count", Int32(30), 0, {}},
      {"C < 0 with rows", Int32(-1) + Int32(1), 0, {}},
      {"C = 0 with rows", Int32(0) + Int32(1000000000), 0, {}},
      {"L = -1", Int32(30) + Int32(1) + Int32(-1), 1, ""},
      {"ends in the middle of a row", good + Element("Put"), 2, "Put"},
      {"L reaches past the end", good + Element("Put") + Int32(5) + QByteArray("ab"), 2, "Put"},
      {"length cut short", good + Int32(7).left(2), 2, ""},
      {"huge L", good + Int32(0x7FFFFFFF) + QByteArray(64, 'a'), 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    Load(c.bytes);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The file translation.dat has been corrupted.");
    EXPECT_EQ(boxes.shown()[0].caption, "");
    EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
    ASSERT_EQ(Dictionary->count, c.rows);
    if (c.rows >= 2) {
      EXPECT_EQ(Column(0, 1), "Buy");
    }
    if (c.rows >= 1) {
      const std::uint32_t broken = c.rows - 1;
      EXPECT_EQ(Column(broken, 0), c.partialColumn0);
      for (int k = 0; k < 30; ++k) EXPECT_NE(Dictionary->items(broken)->columns[k], nullptr);
    }
    FreeDictionary();
  }
}

TEST_F(DictionaryFileTest, DamagedRowsAreFoundAndTheNextSaveReplacesTheFile) {
  Load(DictionaryBytes(30, {{"Kauf", "Buy"}}) + Element("Verkauf"));  // claims 1 row, holds more: fine
  EXPECT_TRUE(boxes.shown().empty());
  FreeDictionary();

  QByteArray damaged = Int32(2) + Int32(2) + Element("Kauf") + Element("Buy") + Element("Verkauf");
  Load(damaged);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(TranslateText("Kauf"), "Buy");
  EXPECT_EQ(TranslateText("Neu"), "Neu");
  const DecodedFile file = File();
  ASSERT_EQ(file.rows.size(), 3u);  // Kauf, the broken Verkauf row, Neu
  EXPECT_EQ(file.rows[1][0], "Verkauf");
  EXPECT_EQ(file.rows[2][0], "Neu");
}

TEST_F(DictionaryFileTest, MemoryThatCannotBeHadEndsTheReadLikeDamage) {
  WriteFile(DictionaryBytes(30, {{"Kauf", "Buy"}}));
  platform::FailNextAllocations(1);  // the dictionary's first block
  LoadDictionary();
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_TRUE(boxes.shown()[0].text.startsWith("Error 1 while trying to allocate"));
  EXPECT_EQ(boxes.shown()[1].text, kDictionaryDamaged);
  EXPECT_EQ(Dictionary->count, 0u);
  FreeDictionary();

  CreateDictionary();
  Dictionary->Add();  // the block is there: the next allocation is the first text buffer
  platform::FailNextAllocations(1);
  EXPECT_FALSE(ParseDictionaryBytes(DictionaryBytes(30, {{"Kauf", "Buy"}})));
  EXPECT_EQ(Dictionary->count, 2u);
  EXPECT_TRUE(Column(1, 0).isEmpty());
  for (int k = 0; k < 30; ++k) EXPECT_NE(RowAddress(1)->columns[k], nullptr) << k;  // empty buffers, not none
}

TEST_F(DictionaryFileTest, ZeroUnitCutsTheText) {
  Load(DictionaryBytes(30, {{QString::fromUtf16(u"Ka\0uf", 5), QString::fromUtf16(u"B\0uy", 4)}}));
  EXPECT_EQ(Column(0, 0), "Ka");
  EXPECT_EQ(Column(0, 1), "B");
  EXPECT_EQ(TranslateText("Ka"), "B");
}

TEST_F(DictionaryFileTest, SaveWritesThirtyColumnsPerRowInRowOrder) {
  Load(DictionaryBytes(30, {{"Kauf", "Buy"}, {"Put"}}));
  SaveDictionary();
  EXPECT_EQ(FileBytes(), DictionaryBytes(30, {{"Kauf", "Buy"}, {"Put"}}));
  // The walk leaves the last row current, one past it in aobjnr.
  EXPECT_EQ(CurrentEntry, RowAddress(1));
  EXPECT_EQ(Dictionary->aobjnr, 2);
}

TEST_F(DictionaryFileTest, SaveThatCannotCreateTheFileIsSkippedQuietly) {
  LoadDictionary();
  QDir().mkpath(box.home() + "/.local");
  QFile blocker(box.dataHome());  // no settings folder can be made
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(TranslateText("Kauf"), "Kauf");
  EXPECT_EQ(Dictionary->count, 1u);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DictionaryFileTest, ProgramFolderWhenNoAppDataFolder) {
  box.setEnv("XDG_DATA_HOME", std::nullopt);
  box.setEnv("HOME", std::nullopt);
  QDir().mkpath(owner.progpath);
  LoadDictionary();
  TranslateText("Kauf");
  FreeDictionary();
  EXPECT_TRUE(QFileInfo::exists(owner.progpath + "translate.dat"));
  LoadDictionary();
  EXPECT_EQ(Dictionary->count, 1u);
}

// A write that fails after the file was created (here: past the process's file size
// limit): the error travels up, the file on disk stays as it was, and the row stays
// in memory for the next save. Small files must not be committed cut either.
TEST_F(DictionaryFileTest, FailedWriteRaisesAndKeepsThePreviousFile) {
  for (const int count : {2000, 3}) {
    SCOPED_TRACE(count);
    Rows rows;
    for (int i = 0; i < count; ++i) rows.push_back({QString("Text %1").arg(i), QString("text %1").arg(i)});
    Load(rows);
    const QByteArray before = FileBytes();

    {
      const testsupport::FileSizeLimit limit(before.size() / 2);
      EXPECT_THROW(TranslateText("Neu"), EInOutError);
    }

    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Dictionary->count, static_cast<std::uint32_t>(count + 1));
    EXPECT_EQ(TranslateText("Neu"), "Neu");  // found in memory: no second row
    SaveDictionary();
    EXPECT_EQ(File().rows.size(), static_cast<std::size_t>(count + 1));
    FreeDictionary();
  }
}

}  // namespace
