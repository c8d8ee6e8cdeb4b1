#include <random>
#include <string>
#include <utility>

#include "dictionary_fixture.h"
#include "key_orders.h"
#include "translation/dictionary.h"
#include "translation/translate_text.h"
#include "translation/wide_buffer.h"

using namespace translation;
using namespace translationtest;

namespace {

using DictionaryIndexTest = DictionaryTest;

std::vector<QString> BucketKeys(int b) {
  std::vector<QString> keys;
  auto& bucket = *Buckets[static_cast<std::size_t>(b)];
  for (std::uint32_t i = 0; i < bucket.count; ++i) {
    keys.push_back(WideString(bucket.items(i)->key));
  }
  return keys;
}

TEST_F(DictionaryIndexTest, BucketIsTheLowByteOfTheFirstUnitAndKeysSortByUnsignedUnits) {
  Load(Rows{{"Kz"}, {U(u"K\u00e4")}, {"Ka"}, {"K"}, {U(u"\u014Bx")}, {"\tKauf"}, {""}, {" Kauf"}});
  // U+014B shares bucket 0x4B with 'K'; U+00E4 sorts after 'z'; a key that begins
  // another sorts first.
  EXPECT_EQ(BucketKeys('K'), (std::vector<QString>{"K", "Ka", "Kz", U(u"K\u00e4"), U(u"\u014Bx")}));
  EXPECT_EQ(BucketKeys(9), std::vector<QString>{"\tKauf"});
  EXPECT_EQ(BucketKeys(' '), std::vector<QString>{" Kauf"});  // blanks kept in the index
  std::size_t entries = 0;
  for (int b = 0; b < kBucketCount; ++b) entries += BucketKeys(b).size();
  EXPECT_EQ(entries, 7u);  // the row with an empty column 0 has none
  EXPECT_EQ(Buckets[0x4B]->items(0)->row, 3);
}

TEST_F(DictionaryIndexTest, SameFirstByteDifferentUnitsShareABucketButNotAMatch) {
  Load(Rows{{"Apfel", "apple"}, {U(u"\u0141\u00f3d\u017a"), "Lodz"}, {U(u"\uFEFFKauf"), "bom"}});
  EXPECT_EQ(Buckets[0x41]->count, 2u);
  EXPECT_EQ(TranslateText(U(u"\uFEFFKauf")), "bom");  // a leading U+FEFF is a unit like any other
  EXPECT_EQ(Dictionary->count, 3u);
  EXPECT_EQ(TranslateText(U(u"\u0141\u00f3d\u017a")), "Lodz");
  EXPECT_EQ(TranslateText("Apfel"), "apple");
  EXPECT_EQ(TranslateText(U(u"\u0141pfel")), U(u"\u0141pfel"));  // added, not taken for Apfel
  EXPECT_EQ(Dictionary->count, 4u);
}

TEST_F(DictionaryIndexTest, RowWithLeadingBlankIsIndexedButNeverFound) {
  Load(Rows{{" Kauf", "Buy"}});
  EXPECT_EQ(Buckets[' ']->count, 1u);
  EXPECT_EQ(TranslateText(" Kauf"), " Kauf");
  EXPECT_EQ(Dictionary->count, 2u);  // "Kauf" was added
}

// The quicksort is not stable; which row of several with the same German text a
// lookup finds follows from it exactly.
TEST_F(DictionaryIndexTest, SortDecidesWhichOfEqualKeysIsFound) {
  const struct {
    Rows rows;
    QString found;
  } cases[] = {
      {{{"Kauf", "r0"}, {"Kauf", "r1"}}, "r1"},
      {{{"Kauf", "r0"}, {"Kauf", "r1"}, {"Kauf", "r2"}}, "r2"},
      {{{"Kauf", "r0"}, {"Kauf", "r1"}, {"Kauf", "r2"}, {"Kauf", "r3"}}, "r2"},
      {{{"Kauf", "r0"}, {"Kz", "z"}, {"Kauf", "r2"}, {"Ka", "a"}, {"Kauf", "r4"}}, "r4"},
      // the middle entry's key is the pivot: with the first entry's it would be r2
      {{{"Kz", "z"}, {"Kauf", "r1"}, {"Kauf", "r2"}, {"Ka", "a"}, {"Kauf", "r4"}, {"Kb", "b"}}, "r4"},
  };
  for (const auto& c : cases) {
    Load(c.rows);
    EXPECT_EQ(TranslateText("Kauf"), c.found) << c.rows.size() << " rows";
    FreeDictionary();
  }
}

// The quicksort as the lookup's winners were defined by, over (key, row) pairs.
void ReferenceSort(std::vector<std::pair<std::u16string, int>>& a, int lo, int hi) {
  int i = lo;
  int j = hi;
  const std::u16string pivot = a[static_cast<std::size_t>((lo + hi) / 2)].first;
  do {
    while (a[static_cast<std::size_t>(i)].first < pivot) ++i;
    while (a[static_cast<std::size_t>(j)].first > pivot) --j;
    if (i <= j) std::swap(a[static_cast<std::size_t>(i++)], a[static_cast<std::size_t>(j--)]);
  } while (i <= j);
  if (lo < j) ReferenceSort(a, lo, j);
  if (i < hi) ReferenceSort(a, i, hi);
}

// The index's sort takes O(n log² n) for any order (100000 keys against the middle pivot
// took 39 s), and leaves every bucket exactly as that quicksort does, so every lookup
// finds the row it found. Checked entry for entry on random buckets full of equal keys
// and on the order against the middle pivot with equal keys among it.
TEST_F(DictionaryIndexTest, FastSortLeavesEveryBucketAsTheQuicksortDid) {
  std::mt19937 random(5);
  std::vector<std::vector<std::u16string>> buckets;
  for (int trial = 0; trial < 300; ++trial) {
    const int size = 1 + static_cast<int>(random() % 200);
    const int distinct = 1 + static_cast<int>(random() % 12);
    std::vector<std::u16string> keys;
    for (int k = 0; k < size; ++k) {
      std::u16string key = u"K";
      key.append(random() % distinct, u'a');
      keys.push_back(key);
    }
    buckets.push_back(keys);
  }
  // Against the middle pivot, with some pairs of equal keys in it.
  std::vector<std::u16string> adversarial;
  for (const int v : testsupport::AgainstMiddlePivot(3000)) {
    adversarial.push_back(QString("K%1").arg(v % 300 == 1 ? v - 1 : v, 5, 10, QChar('0')).toStdU16String());
  }
  buckets.push_back(adversarial);

  for (const auto& keys : buckets) {
    Rows rows;
    std::vector<std::pair<std::u16string, int>> expected;
    for (std::size_t r = 0; r < keys.size(); ++r) {
      rows.push_back({QString::fromStdU16String(keys[r])});
      expected.emplace_back(keys[r], static_cast<int>(r));
    }
    ReferenceSort(expected, 0, static_cast<int>(expected.size()) - 1);
    Load(rows);
    auto& bucket = *Buckets['K'];
    ASSERT_EQ(bucket.count, keys.size());
    for (std::uint32_t k = 0; k < bucket.count; ++k) {
      ASSERT_EQ(bucket.items(k)->row, expected[k].second) << keys.size() << " keys, entry " << k;
    }
    FreeDictionary();
  }
}

TEST_F(DictionaryIndexTest, LargeBucketSortsWithoutDeepRecursion) {
  Rows rows;
  for (int i = 0; i < 20000; ++i) rows.push_back({QString("K%1").arg(i % 5000, 5, 10, QChar('0'))});
  Load(rows);
  const std::vector<QString> keys = BucketKeys('K');
  ASSERT_EQ(keys.size(), 20000u);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

// The editor deletes a row and builds the index anew; the old entries are released.
TEST_F(DictionaryIndexTest, RebuildFollowsTheRowsAsTheyAreNow) {
  Load(Rows{{"Kauf", "Buy"}, {"Put", "put"}});
  for (char16_t* column : Dictionary->items(0)->columns) FreeWideBuffer(column);
  Dictionary->Delete(0);
  IndexDictionary();
  EXPECT_EQ(Buckets['K']->count, 0u);
  ASSERT_EQ(Buckets['P']->count, 1u);
  EXPECT_EQ(Buckets['P']->items(0)->row, 0);
  EXPECT_EQ(TranslateText("Put"), "put");
}

TEST(CopyToWideBuffer, ZeroTerminatedCopyOfTheText) {
  char16_t* buffer = nullptr;
  CopyToWideBuffer(&buffer, u"abc");
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(std::u16string_view(buffer, 4), std::u16string_view(u"abc\0", 4));
  FreeWideBuffer(buffer);
  CopyToWideBuffer(&buffer, {});
  EXPECT_EQ(buffer[0], u'\0');
  FreeWideBuffer(buffer);
  EXPECT_TRUE(WideText(nullptr).empty());
}

}  // namespace
