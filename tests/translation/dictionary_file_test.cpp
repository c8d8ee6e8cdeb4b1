#include <sys/wait.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "address_space_limit.h"
#include "common/errors.h"
#include "dictionary_fixture.h"
#include "file_size_limit.h"
#include "platform/memory.h"
#include "settings/program_dir.h"
#include "syscall_fault.h"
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
  // The damaged file was kept beside it before that first write, for a rescue by hand;
  // a later damaged file gets a name of its own.
  const auto read = [](const QString& path) {
    QFile kept(path);
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray("<none>");
  };
  EXPECT_EQ(read(DictionaryPath() + ".damaged"), damaged);
  FreeDictionary();
  const QByteArray other = damaged + Int32(-1);
  Load(other);
  TranslateText("Neu");
  TranslateText("Neuer");
  EXPECT_EQ(read(DictionaryPath() + ".damaged"), damaged);
  EXPECT_EQ(read(DictionaryPath() + ".damaged-2"), other);
  EXPECT_EQ(QDir(QFileInfo(DictionaryPath()).absolutePath()).entryList(QDir::Files).size(), 3);
}

TEST_F(DictionaryFileTest, MemoryThatCannotBeHadEndsTheReadWithTheOutOfMemoryBox) {
  WriteFile(DictionaryBytes(30, {{"Kauf", "Buy"}}));
  const QByteArray before = FileBytes();
  platform::FailNextAllocations(1);  // the dictionary's first block
  LoadDictionary();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].text.startsWith("Error 1 while trying to allocate 24000000 bytes"));
  EXPECT_EQ(Dictionary->count, 0u);
  EXPECT_EQ(TranslateText("Neu"), "Neu");
  SaveDictionary();
  EXPECT_EQ(FileBytes(), before);  // never the part that was read
  FreeDictionary();
  boxes.clear();

  CreateDictionary();
  Dictionary->Add();  // the block is there: the next allocation is the first text buffer
  platform::FailNextAllocations(1);
  std::uint64_t unreported = 0;
  EXPECT_EQ(ReadDictionaryBytes(DictionaryBytes(30, {{"Kauf", "Buy"}}), &unreported), DictionaryRead::OutOfMemory);
  EXPECT_EQ(unreported, 10u);  // "Kauf" and its zero: the file reader shows that box once the bytes are gone
  EXPECT_EQ(Dictionary->count, 2u);
  EXPECT_TRUE(Column(1, 0).isEmpty());
  for (int k = 0; k < 30; ++k) EXPECT_NE(RowAddress(1)->columns[k], nullptr) << k;  // empty buffers, not none
}

// The index copies every German text as its key; memory that cannot be had there is told
// like any other, and the partial index keeps the file from being written over.
TEST_F(DictionaryFileTest, MemoryThatCannotBeHadForAnIndexKeyShowsTheOutOfMemoryBox) {
  WriteFile(DictionaryBytes(30, {{"Kauf", "Buy"}}));
  const QByteArray before = FileBytes();
  CreateDictionary();
  ASSERT_EQ(ReadDictionaryBytes(before), DictionaryRead::Whole);
  platform::FailNextAllocations(1, 1);  // the bucket's block is had, the key "Kauf" is not
  EXPECT_THROW(IndexDictionary(), EOutOfMemory);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].text.startsWith("Error 1 while trying to allocate 10 bytes"));
  EXPECT_EQ(Buckets['K']->count, 0u);
  EXPECT_EQ(TranslateText("Neu"), "Neu");
  SaveDictionary();
  EXPECT_EQ(FileBytes(), before);
}

// Found under a memory limit: the read stopped part-way, the box said the whole file was
// damaged, and the first new text wrote the partial dictionary over it (100000 rows cut to
// 108). Running out of memory is no damage: it says so, the run goes on with the rows it
// has, and the file is not written over in this run.
TEST_F(DictionaryFileTest, MemoryRunningOutWhileReadingIsNoDamageAndTheFileIsNotWrittenOver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
  constexpr int kRows = 20000;
  Rows rows;
  for (int r = 0; r < kRows; ++r) {
    rows.emplace_back();
    for (int k = 0; k < 30; ++k) rows.back().push_back(QString("z%1s%2").arg(r).arg(k));
  }
  WriteFile(DictionaryBytes(30, rows));
  const QByteArray before = FileBytes();
  enum Outcome { kDamageBox = 1, kNoMemoryBox = 2, kReadWhole = 4, kEscaped = 8 };
  const int status = testsupport::RunInChild([&] {
    // Room for the file, the dictionary's first block (100000 rows) and part of its texts.
    const std::uint64_t texts = std::uint64_t(kRows) * 30 * 32;
    int outcome = 0;
    {
      const testsupport::AddressSpaceLimit limit(std::uint64_t(before.size()) + 100000 * sizeof(DictionaryEntry) +
                                                 texts / 4);
      try {
        LoadDictionary();
      } catch (...) {
        outcome |= kEscaped;
      }
    }
    for (const auto& shown : boxes.shown()) {
      if (shown.text == kDictionaryDamaged) outcome |= kDamageBox;
    }
    if (boxes.shown().empty() || !boxes.shown()[0].text.contains("Not enough memory.")) outcome |= kNoMemoryBox;
    if (Dictionary->count == kRows) outcome |= kReadWhole;
    try {
      TranslateText("Neu");
      SaveDictionary();
    } catch (...) {
      outcome |= kEscaped;
    }
    return outcome;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(FileBytes(), before);
}

// Memory follows the file: a 4 MB file of a million one-column rows of empty texts took
// 1.2 GB (a buffer for every empty text, and 30 a row). Now it fits in its rows' block.
TEST_F(DictionaryFileTest, EmptyTextsTakeNoMemoryOfTheirOwn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
  constexpr qint32 kRows = 1000000;
  WriteFile(Int32(1) + Int32(kRows) + QByteArray(qsizetype(kRows) * 4, '\0'));
  const int status = testsupport::RunInChild([&] {
    // The file, the block of a million rows (twice, for its last growth) and some room.
    const testsupport::AddressSpaceLimit limit(4 * kRows + 2 * std::uint64_t(kRows) * sizeof(DictionaryEntry) +
                                               (64 << 20));
    LoadDictionary();
    return Dictionary->count == kRows && boxes.shown().empty() ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Load(DictionaryBytes(1, {{""}, {"Kauf"}}));
  EXPECT_EQ(RowAddress(0)->columns[0], RowAddress(1)->columns[5]);  // one shared empty text
  EXPECT_NE(RowAddress(0)->columns[0], nullptr);                    // not a missing one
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
