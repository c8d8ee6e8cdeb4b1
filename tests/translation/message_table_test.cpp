/*
 * Checks the fixed German message table and how its texts meet the dictionary. Index 0 is unused,
 * entries 1 to 33 hold 27 non-empty texts, RegisterMessages adds each of those once, and
 * GetMessageText returns the German or the translated text according to the active language.
 */
#include "translation/message_table.h"
#include "dictionary_fixture.h"
#include "translation/dictionary.h"

using namespace translation;
using namespace translationtest;

namespace {

using MessageTableTest = DictionaryTest;

TEST(MessageTable, ThirtyThreeEntriesWithTheEmptyOnesWhereExpected) {
  ASSERT_EQ(MessageTable.size(), 34u);
  for (int n = 1; n <= 33; ++n) {
    const bool empty = n == 7 || n == 16 || n == 17 || n == 23 || n == 27 || n == 28;
    EXPECT_EQ(MessageTable[static_cast<std::size_t>(n)].isEmpty(), empty) << n;
  }
  EXPECT_EQ(MessageTable[1], u"Bitte schließen Sie das Programm und starten Sie es erneut!");
  EXPECT_EQ(MessageTable[2], u"Übersetzen");
  EXPECT_TRUE(MessageTable[3].startsWith(u"https://"));
  EXPECT_EQ(MessageTable[21], u"unbenannt.opr");
  EXPECT_EQ(MessageTable[33], u"Gesamt Gamma:");
}

TEST_F(MessageTableTest, RegisterAddsEveryNonEmptyMessageOnce) {
  LoadDictionary();
  RegisterMessages();
  // 33 entries less the six empty ones give 27 rows, and the second call below adds none.
  EXPECT_EQ(Dictionary->count, 27u);
  EXPECT_EQ(File().rows.size(), 27u);
  EXPECT_EQ(File().rows[0][0], MessageTable[1].toString());
  RegisterMessages();
  EXPECT_EQ(Dictionary->count, 27u);
}

TEST_F(MessageTableTest, GetMessageTextFollowsTheActiveLanguage) {
  Load(Rows{{"Kauf", "Buy"}});
  EXPECT_EQ(GetMessageText(12), "Buy");
  owner.language = 0;
  EXPECT_EQ(GetMessageText(12), "Kauf");
  // Out-of-range numbers and empty entries give an empty text and add no row, as the count of 1
  // afterwards shows.
  for (int n : {0, 34, -1, 7, 28}) EXPECT_EQ(GetMessageText(n), QString()) << n;
  EXPECT_EQ(Dictionary->count, 1u);
}

}  // namespace
