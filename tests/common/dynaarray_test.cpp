/*
 * Tests TDynaArrayOf, a container of fixed-size records in one block that grows and shrinks in
 * steps of buffersize records. It keeps a current record (aobj, numbered aobjnr) and copies it
 * into an owner's pointer on every move. The tests check the block size for each count, that each
 * new record is zeroed, that out-of-range numbers change nothing, and how walks and Exchange carry
 * the cursor. They also check the message box and exception that each failed allocation gives,
 * with allocations made to fail on demand.
 */
#include "common/dynaarray.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "common/errors.h"
#include "platform/memory.h"
#include "scripted_services.h"

namespace {

// Forty bytes, so one step of the default 100 records is a 4000-byte block.
struct Rec40 {
  std::array<unsigned char, 40> bytes;
};
static_assert(sizeof(Rec40) == 40);

bool IsZero(const Rec40* r) {
  for (unsigned char b : r->bytes) {
    if (b != 0) return false;
  }
  return true;
}

// cursor is the owner's pointer that the list publishes its current record into; boxes records
// each message box the list shows.
class DynaArrayTest : public ::testing::Test {
 protected:
  Rec40* cursor = nullptr;
  TDynaArrayOf<Rec40> list{&cursor};
  testsupport::ScriptedMessageBoxes boxes;

  // Tags run from 1 to 250 and are never 0, so a tagged record is never mistaken for a zeroed one.
  void Fill(std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) {
      Rec40* r = list.Add();
      std::memset(r->bytes.data(), static_cast<int>(i % 250 + 1), r->bytes.size());
    }
  }
  // Reads through items, which also makes record i current.
  unsigned char Tag(std::uint32_t i) { return static_cast<Rec40*>(list.items(i))->bytes[0]; }
};

TEST_F(DynaArrayTest, CreateSetsDefaultsWithoutTouchingOwner) {
  Rec40 sentinel{};
  cursor = &sentinel;
  TDynaArrayOf<Rec40> fresh(&cursor);
  EXPECT_EQ(fresh.count, 0u);
  EXPECT_EQ(fresh.size, 40u);
  EXPECT_EQ(fresh.buffersize, 100u);
  EXPECT_EQ(fresh.poi, nullptr);
  EXPECT_EQ(fresh.amemsize, 0u);
  EXPECT_EQ(fresh.aobj, nullptr);
  EXPECT_EQ(fresh.aobjnr, -1);
  EXPECT_EQ(cursor, &sentinel);
}

// With count set by hand, AllocMoreMem sizes the block for one record; Clear returns the list to
// empty before the real Add.
TEST_F(DynaArrayTest, FirstAddTakesOneStepAndPublishesCursor) {
  list.count = 1;
  EXPECT_TRUE(list.AllocMoreMem());   // no block yet: a new one
  EXPECT_FALSE(list.AllocMoreMem());  // right size already
  list.Clear();

  Rec40* r = list.Add();
  EXPECT_EQ(list.amemsize, 4000u);
  EXPECT_EQ(list.aobjnr, 0);
  EXPECT_EQ(cursor, r);
  EXPECT_EQ(list.aobj, r);
  EXPECT_TRUE(IsZero(r));
}

TEST_F(DynaArrayTest, GrowsAndShrinksInWholeSteps) {
  Fill(100);
  EXPECT_EQ(list.amemsize, 4000u);
  Fill(1);  // the 101st
  // The block is the count rounded up to whole steps: 101 records need two steps of 4000 bytes.
  EXPECT_EQ(list.amemsize, 8000u);
  for (std::uint32_t i = 0; i < 100; ++i) ASSERT_EQ(Tag(i), i % 250 + 1) << i;

  list.Delete(5);  // 101 -> 100: shrinks
  EXPECT_EQ(list.count, 100u);
  EXPECT_EQ(list.amemsize, 4000u);
  // Record 6, tagged 7, now sits at number 5.
  EXPECT_EQ(Tag(5), 7);  // later records moved down
  list.Delete(0);        // 100 -> 99: stays
  EXPECT_EQ(list.amemsize, 4000u);
}

TEST_F(DynaArrayTest, NewRecordIsZeroEvenInAReusedSlot) {
  Fill(3);
  list.Delete(2);  // block keeps the deleted bytes past the end
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(list.aobjnr, -1);
  // The slot past the end still held record 2's tag 3, yet the new record is zeroed.
  EXPECT_TRUE(IsZero(list.Add()));

  list.Clear();
  Fill(1);
  list.Delete(0);  // the only record: block freed
  EXPECT_EQ(list.poi, nullptr);
  EXPECT_EQ(list.amemsize, 0u);
  EXPECT_TRUE(IsZero(list.Add()));
  EXPECT_EQ(list.amemsize, 4000u);
}

TEST_F(DynaArrayTest, OutOfRangeDeleteChangeInsertChangeNothing) {
  list.Delete(0);  // empty
  EXPECT_EQ(list.count, 0u);
  Fill(3);
  // Record 1 is made current so the checks below can show that it stays current.
  list.GetObject(1);
  Rec40* before = cursor;
  for (int nr : {-1, 3}) {
    list.Delete(nr);
    list.Change(nr, 0);
    list.Change(0, nr);
  }
  EXPECT_EQ(list.count, 3u);
  EXPECT_EQ(list.aobjnr, 1);
  EXPECT_EQ(cursor, before);
  EXPECT_EQ(list.Insert(4), nullptr);
  EXPECT_EQ(list.Insert(-1), nullptr);
  EXPECT_EQ(list.count, 3u);
}

TEST_F(DynaArrayTest, ChangeSwapsAndMakesSecondCurrent) {
  Fill(3);
  list.Change(0, 2);
  EXPECT_EQ(list.aobjnr, 2);
  EXPECT_EQ(cursor, list.aobj);
  // Records 0 and 2 traded tags 1 and 3, and record 2 became current.
  EXPECT_EQ(Tag(0), 3);
  EXPECT_EQ(Tag(2), 1);
  list.Change(1, 1);
  EXPECT_EQ(list.aobjnr, 1);
  EXPECT_EQ(Tag(1), 2);
}

TEST_F(DynaArrayTest, InsertMovesLaterRecordsUpAndAppendsAtCount) {
  Fill(3);
  // Inserting at 1 pushes tags 2 and 3 up to numbers 2 and 3 and gives a zeroed current record.
  Rec40* r = list.Insert(1);
  EXPECT_TRUE(IsZero(r));
  EXPECT_EQ(list.aobjnr, 1);
  EXPECT_EQ(cursor, r);
  EXPECT_EQ(list.count, 4u);
  EXPECT_EQ(Tag(0), 1);
  EXPECT_EQ(Tag(2), 2);
  EXPECT_EQ(Tag(3), 3);
  EXPECT_TRUE(IsZero(list.Insert(4)));
  EXPECT_EQ(list.count, 5u);
}

TEST_F(DynaArrayTest, WalkRunsOnePastTheVisitedRecord) {
  Fill(3);
  std::vector<int> seen;
  std::vector<unsigned char> tags;
  list.First();
  while (list.WhileNext()) {
    seen.push_back(list.aobjnr);
    tags.push_back(cursor->bytes[0]);
  }
  // aobjnr reads one higher than the record the cursor shows: record 0, tag 1, is seen with aobjnr
  // 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tags, (std::vector<unsigned char>{1, 2, 3}));
  EXPECT_EQ(list.aobjnr, 3);
  // Compared with the record's address, not items(2), which would move the cursor there itself.
  EXPECT_EQ(cursor, static_cast<Rec40*>(list.poi) + 2);
  EXPECT_EQ(list.aobj, cursor);

  TDynaArrayOf<Rec40> empty(&cursor);
  empty.First();
  EXPECT_FALSE(empty.WhileNext());
}

TEST_F(DynaArrayTest, NextStartsAtZeroAndStopsAtLast) {
  Fill(3);
  list.Delete(2);  // two records, no current one
  ASSERT_EQ(list.aobjnr, -1);
  // Next, starting from no current record, goes to record 0, and it returns false once it stands
  // on the last record.
  EXPECT_TRUE(list.Next());
  EXPECT_EQ(list.aobjnr, 0);
  EXPECT_EQ(cursor, list.aobj);
  EXPECT_TRUE(list.Next());
  EXPECT_FALSE(list.Next());
  EXPECT_EQ(list.aobjnr, 1);
}

TEST_F(DynaArrayTest, ReadingAnItemMovesTheCursor) {
  Fill(3);
  Rec40* r = list.items(2);
  EXPECT_EQ(list.aobjnr, 2);
  EXPECT_EQ(cursor, r);
}

// The project reader fills a second container and trades it in whole.
TEST_F(DynaArrayTest, ExchangeTradesRecordsAndCursors) {
  // 150 records fill two steps, 8000 bytes, which the other container takes over below.
  Fill(150);
  list.First();
  list.WhileNext();  // in a walk: record 0 current, aobjnr 1
  Rec40* otherCursor = nullptr;
  TDynaArrayOf<Rec40> other(&otherCursor);
  other.Add()->bytes[0] = 77;
  const void* block = list.poi;

  list.Exchange(other);
  EXPECT_EQ(list.count, 1u);
  EXPECT_EQ(list.amemsize, 4000u);
  EXPECT_EQ(cursor, list.poi);
  EXPECT_EQ(list.aobjnr, 0);
  EXPECT_EQ(cursor->bytes[0], 77);
  EXPECT_EQ(other.poi, block);
  EXPECT_EQ(other.count, 150u);
  EXPECT_EQ(other.amemsize, 8000u);
  EXPECT_EQ(otherCursor, other.poi);
  EXPECT_EQ(other.aobjnr, 1);
  EXPECT_TRUE(other.WhileNext());  // the walk goes on where it stood
  EXPECT_EQ(otherCursor->bytes[0], 2);

  Rec40* emptyCursor = nullptr;
  TDynaArrayOf<Rec40> empty(&emptyCursor);
  list.Exchange(empty);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.poi, nullptr);
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(list.aobjnr, -1);
  EXPECT_EQ(emptyCursor, empty.poi);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DynaArrayTest, FirstBlockFailureShowsError1AndLeavesListEmpty) {
  // Makes the next allocation fail, here the first block of 4000 bytes.
  platform::FailNextAllocations(1);
  EXPECT_THROW(list.Add(), EOutOfMemory);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Error 1 while trying to allocate 4000 bytes of RAM. Not enough memory.");
  EXPECT_EQ(boxes.shown()[0].caption, "");
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.poi, nullptr);
  EXPECT_EQ(list.amemsize, 0u);
  EXPECT_EQ(list.aobjnr, -1);
}

TEST_F(DynaArrayTest, GrowthFailureShowsError2WithLastErrorAndKeepsEverything) {
  Fill(100);
  list.GetObject(42);
  void* block = list.poi;
  platform::FailNextAllocations(1);
  EXPECT_THROW(list.Insert(0), EOutOfMemory);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(
      boxes.shown()[0].text,
      QString("Error 2 while trying to allocate 8000 bytes of RAM. Not enough memory.%1").arg(platform::LastError()));
  EXPECT_NE(platform::LastError(), 0u);
  EXPECT_EQ(list.count, 100u);
  // The failed growth keeps the old block, the count and the current record.
  EXPECT_EQ(list.poi, block);
  EXPECT_EQ(list.amemsize, 4000u);
  EXPECT_EQ(list.aobjnr, 42);
  EXPECT_EQ(cursor, list.aobj);
  EXPECT_EQ(Tag(99), 100);
}

TEST_F(DynaArrayTest, ShrinkFailureShowsError3AndKeepsTheLargerBlock) {
  Fill(101);
  platform::FailNextAllocations(1);
  list.Delete(100);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Error 3 while trying to allocate 4000 bytes of RAM. Not enough memory.");
  EXPECT_EQ(list.count, 100u);
  EXPECT_EQ(list.amemsize, 8000u);
  EXPECT_EQ(list.aobjnr, -1);  // the deletion ends normally: no current record
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(Tag(99), 100);
  // 101 records still fit the 8000-byte block, so no allocation is tried.
  list.Add();  // still fits the larger block
  EXPECT_EQ(list.amemsize, 8000u);
}

// Two failed shrinks leave a block two steps too large; the Add that fits it back to
// the records hands out a slot that still holds a deleted record's bytes.
TEST_F(DynaArrayTest, AddAfterFailedShrinksStillHandsOutAZeroRecord) {
  Fill(101);
  platform::FailNextAllocations(2);
  list.Delete(100);
  list.Delete(99);
  ASSERT_EQ(boxes.shown().size(), 2u);
  ASSERT_EQ(list.amemsize, 8000u);
  // With the count back at 100, Add fits the block back to 4000 bytes and still zeroes the reused
  // slot.
  EXPECT_TRUE(IsZero(list.Add()));
  EXPECT_EQ(list.count, 100u);
  EXPECT_EQ(list.amemsize, 4000u);
  EXPECT_EQ(Tag(98), 99);
}

TEST(DynaArrayLarge, BlockOf4GiBOrMoreFailsAsOutOfMemory) {
  testsupport::ScriptedMessageBoxes boxes;
  void* cursor = nullptr;
  // 16 records of 0x10000000 bytes make a step of 4294967296 bytes, one past the 32-bit range, and
  // it is reported as a failed first block.
  TDynaArray huge(0x10000000u, &cursor);  // 256 MiB records, 16 per block step
  huge.buffersize = 16;
  EXPECT_THROW(huge.Add(), EOutOfMemory);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Error 1 while trying to allocate 4294967296 bytes of RAM. Not enough memory.");
  EXPECT_EQ(huge.count, 0u);
}

}  // namespace
