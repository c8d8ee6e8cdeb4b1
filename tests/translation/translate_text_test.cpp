/*
 * Checks how TranslateText uses the dictionary that the DictionaryTest fixture loads. Each test
 * fills rows with Load or LoadDictionary, sets owner.language to pick a column, calls
 * TranslateText, and then checks the returned text, Dictionary->count, the bucket counters, the
 * current-entry pointers and the rows written to the dictionary file.
 */
#include <QFileInfo>

#include "dictionary_fixture.h"
#include "translation/dictionary.h"
#include "translation/translate_text.h"

using namespace translation;
using namespace translationtest;

namespace {

using TranslateTextTest = DictionaryTest;

// The text is matched without its outer blanks, and the translation found is trimmed too. The
// text's own outer blanks are then put back around it: "  Kauf " gives "  Buy ". An empty
// translation, or language 0 (column 0 is the key itself), returns the text unchanged. The
// emptiness test comes before trimming, so a translation of "   " still counts and " Kauf" gives
// just its leading " ".
TEST_F(TranslateTextTest, OuterBlanksOfTheTextAreKeptAroundTheTrimmedTranslation) {
  const struct {
    QString english;  // column 1 of the row "Kauf"
    int language;
    QString text;
    QString result;
  } cases[] = {
      {"Buy", 1, "Kauf", "Buy"},
      {"Buy", 1, "  Kauf ", "  Buy "},
      {" Buy\t", 1, "Kauf", "Buy"},
      {"\r\n Buy \x01", 1, " Kauf", " Buy"},
      {U(u"\u00a0Buy"), 1, "Kauf", U(u"\u00a0Buy")},  // only units up to U+0020 are trimmed
      {"", 1, "Kauf", "Kauf"},                        // no translation yet
      {"", 1, "  Kauf ", "  Kauf "},
      {"Buy", 0, "  Kauf ", "  Kauf "},
      {"Buy", 2, "Kauf", "Kauf"},
      {"   ", 1, " Kauf", " "},  // a translation of blanks alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.text + " -> " + c.result).toStdString());
    // Each case loads a fresh one-row dictionary and frees it afterwards, so no case sees rows or
    // state left by another.
    Load(Rows{{"Kauf", c.english}});
    owner.language = c.language;
    EXPECT_EQ(TranslateText(c.text), c.result);
    // A text that is found adds no row.
    EXPECT_EQ(Dictionary->count, 1u);
    FreeDictionary();
  }
}

// Empty and blank texts are neither looked up nor stored, so the dictionary stays empty and no
// file is created.
TEST_F(TranslateTextTest, EmptyAndBlankTextsPassWithoutBeingAdded) {
  LoadDictionary();
  for (const QString& text : {QString(), QString(""), QString("   "), QString(" ")}) {
    EXPECT_EQ(TranslateText(text), text);
  }
  EXPECT_EQ(Dictionary->count, 0u);
  EXPECT_FALSE(QFileInfo::exists(DictionaryPath()));
}

// An unknown text is returned unchanged and appended as a new row, with its trimmed form as column
// 0. It is filed in the bucket of that key's first character code: a tab gives bucket 9.
TEST_F(TranslateTextTest, EveryNewTextAddsOneRowOnDiskAndIsFoundNext) {
  Load(Rows{{"Kauf", "Buy"}});
  const struct {
    QString text;
    QString column0;
    int bucket;
  } added[] = {
      {"kauf", "kauf", 'k'},            // case counts
      {"  Verkauf  ", "Verkauf", 'V'},  // stored without its outer blanks
      {"\tKauf", "\tKauf", 9},          // a tab is part of the key
      {"Kauf\n", "Kauf\n", 'K'},
  };
  std::uint32_t rows = 1;
  for (const auto& a : added) {
    SCOPED_TRACE(a.text.toStdString());
    // Read the bucket's size before the lookup, so the check below proves exactly one entry was
    // added.
    const std::uint32_t inBucket = Buckets[static_cast<std::size_t>(a.bucket)]->count;
    EXPECT_EQ(TranslateText(a.text), a.text);
    ++rows;
    EXPECT_EQ(Dictionary->count, rows);
    EXPECT_EQ(Column(rows - 1, 0), a.column0);
    EXPECT_EQ(Buckets[static_cast<std::size_t>(a.bucket)]->count, inBucket + 1);
    // The bucket's current entry is left on the row just appended.
    EXPECT_EQ(CurrentBucketEntry->row, static_cast<std::int32_t>(rows - 1));
    const DecodedFile file = File();
    ASSERT_EQ(file.rows.size(), rows);
    EXPECT_EQ(file.rows.back()[0], a.column0);

    EXPECT_EQ(TranslateText(a.text), a.text);  // found now
    EXPECT_EQ(Dictionary->count, rows);
  }
  // The rows appended afterwards leave the first row reachable, and the current entry points back
  // at row 0.
  EXPECT_EQ(TranslateText("Kauf"), "Buy");
  EXPECT_EQ(CurrentEntry, RowAddress(0));
}

TEST_F(TranslateTextTest, TextsAreAddedWhateverTheLanguage) {
  LoadDictionary();
  owner.language = 0;
  EXPECT_EQ(TranslateText("Kauf"), "Kauf");
  EXPECT_EQ(File().rows.size(), 1u);
}

// The language is read anew at each call, so changing it between lookups takes effect at once; 29
// reaches the last of the 30 columns.
TEST_F(TranslateTextTest, LanguageIsReadAtEveryLookup) {
  std::vector<QString> row(30);
  for (int k = 0; k < 30; ++k) row[static_cast<std::size_t>(k)] = QString("L%1").arg(k);
  row[0] = "Kauf";
  Load(Rows{row});
  for (int language : {1, 0, 29, 5}) {
    owner.language = language;
    EXPECT_EQ(TranslateText("Kauf"), language == 0 ? QString("Kauf") : QString("L%1").arg(language));
  }
}

}  // namespace
