// The translation editor's edit path and deletion, on the engine's dictionary and
// index, with "translate.dat" in the test's settings folder.
#include "translation/dictionary_edit.h"
#include "common/errors.h"
#include "dictionary_fixture.h"
#include "platform/memory.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"
#include "translation/wide_buffer.h"

using namespace translation;
using namespace translationtest;

namespace {

using DictionaryEditTest = DictionaryTest;

TEST_F(DictionaryEditTest, AnEditReplacesOneColumnOfTheGridRowsEntryAndNothingOutside) {
  Load(Rows{{"Kauf", "Buy"}, {"Verkauf", "Sell"}});
  EXPECT_TRUE(StoreEditedText(2, 1, u"Achat"));
  EXPECT_EQ(CurrentEntry, RowAddress(0));
  EXPECT_TRUE(StoreEditedText(29, 2, u"x"));
  EXPECT_TRUE(StoreEditedText(1, 2, u"Verkaufen"));
  EXPECT_EQ(Column(0, 2), "Achat");
  EXPECT_EQ(Column(1, 29), "x");
  EXPECT_EQ(Column(1, 1), "Verkaufen");
  // The heading row, rows past the entries and columns past 29 change nothing.
  const struct {
    int col;
    int row;
  } outside[] = {{1, 0}, {1, 3}, {-1, 1}, {30, 1}, {0, -5}};
  for (const auto& cell : outside) EXPECT_FALSE(StoreEditedText(cell.col, cell.row, u"neu"));
  EXPECT_EQ(Dictionary->count, 2u);
  EXPECT_EQ(Column(0, 0), "Kauf");
  EXPECT_EQ(Column(1, 0), "Verkauf");
}

TEST_F(DictionaryEditTest, AnEmptiedCellIsAnEmptyTextOfLengthZeroOnDisk) {
  Load(Rows{{"Kauf", "Buy", "Achat"}});
  ASSERT_TRUE(StoreEditedText(2, 1, u""));
  EXPECT_EQ(RowAddress(0)->columns[2], EmptyWideBuffer());  // a text, not a missing one
  SaveDictionary();
  const QByteArray bytes = FileBytes();
  // 30, 1, "Kauf", "Buy", then the emptied column with length 0.
  EXPECT_EQ(bytes.mid(8 + 4 + 8 + 4 + 6, 4), Int32(0));
  EXPECT_EQ(File().rows[0][2], "");
  EXPECT_EQ(File().rows[0][1], "Buy");
}

TEST_F(DictionaryEditTest, TextsAreReplacedByFreshBuffersAndAFailedOneKeepsTheOld) {
  Load(Rows{{"Kauf", "Buy"}});
  const char16_t* before = RowAddress(0)->columns[1];
  ASSERT_TRUE(StoreEditedText(1, 1, u"Buy"));
  EXPECT_NE(RowAddress(0)->columns[1], before);
  platform::FailNextAllocations();
  EXPECT_THROW(StoreEditedText(1, 1, u"Purchase"), EOutOfMemory);
  EXPECT_EQ(Column(0, 1), "Buy");
  // The empty text is shared: replacing it and replacing a text by it frees nothing shared.
  ASSERT_TRUE(StoreEditedText(5, 1, u"cinq"));
  ASSERT_TRUE(StoreEditedText(5, 1, u""));
  ASSERT_TRUE(StoreEditedText(6, 1, u""));
  EXPECT_EQ(WideText(EmptyWideBuffer()), u"");
}

TEST_F(DictionaryEditTest, AChangedGermanTextIsFoundUnderItsFormerTextUntilADeletionOrRestart) {
  Load(Rows{{"Kauf", "Buy"}, {"Put", "Put option"}, {"Verkauf", "Sell"}});
  ASSERT_TRUE(StoreEditedText(0, 1, u"Kaufen"));
  EXPECT_EQ(TranslateText("Kauf"), "Buy");
  EXPECT_EQ(TranslateText("Kaufen"), "Kaufen");  // the row is not found under it: added
  ASSERT_EQ(Dictionary->count, 4u);
  EXPECT_EQ(Column(3, 0), "Kaufen");
  EXPECT_EQ(Column(3, 1), "");

  DeleteEntry(3);  // the added row; the index is built from the rows
  EXPECT_EQ(TranslateText("Kaufen"), "Buy");
  EXPECT_EQ(TranslateText("Put"), "Put option");
  EXPECT_EQ(Dictionary->count, 3u);
  EXPECT_EQ(TranslateText("Kauf"), "Kauf");  // no row holds it any more: appended
  EXPECT_EQ(Dictionary->count, 4u);

  ASSERT_TRUE(StoreEditedText(0, 3, u"Verkaufen"));
  SaveDictionary();
  LoadDictionary();  // the next start
  EXPECT_EQ(TranslateText("Verkaufen"), "Sell");
  EXPECT_EQ(Dictionary->count, 4u);
}

TEST_F(DictionaryEditTest, AfterADeletionEveryLaterEntryIsFoundAndADeletedTextComesBackAtTheEnd) {
  Rows rows;
  for (int i = 0; i < 300; ++i) rows.push_back({QString("Text %1").arg(i), QString("text %1").arg(i)});
  Load(rows);
  DeleteEntry(0);
  DeleteEntry(150);  // "Text 151"
  DeleteEntry(297);  // the last, "Text 299"
  ASSERT_EQ(Dictionary->count, 297u);
  for (int i = 1; i < 299; ++i) {
    if (i == 151) continue;
    EXPECT_EQ(TranslateText(QString("Text %1").arg(i)), QString("text %1").arg(i));
  }
  for (int b = 0; b < kBucketCount; ++b) {
    for (std::uint32_t e = 0; e < Buckets[static_cast<std::size_t>(b)]->count; ++e) {
      const BucketEntry& entry = *Buckets[static_cast<std::size_t>(b)]->items(e);
      ASSERT_LT(static_cast<std::uint32_t>(entry.row), Dictionary->count);
      EXPECT_EQ(WideString(entry.key), Column(static_cast<std::uint32_t>(entry.row), 0));
    }
  }
  EXPECT_EQ(Dictionary->count, 297u);
  EXPECT_EQ(TranslateText("Text 151"), "Text 151");
  ASSERT_EQ(Dictionary->count, 298u);
  EXPECT_EQ(Column(297, 0), "Text 151");
  EXPECT_EQ(File().rows.size(), 298u);
}

TEST_F(DictionaryEditTest, DeletingTheOnlyEntryLeavesAnEmptyDictionaryAndIndex) {
  Load(Rows{{"Kauf", "Buy"}});
  ASSERT_TRUE(IsEntryRow(1));
  EXPECT_EQ(SourceText(0), "Kauf");
  DeleteEntry(0);
  EXPECT_EQ(Dictionary->count, 0u);
  EXPECT_FALSE(IsEntryRow(1));
  EXPECT_EQ(Buckets['K']->count, 0u);
  SaveDictionary();
  EXPECT_TRUE(File().rows.empty());
}

}  // namespace
