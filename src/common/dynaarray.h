#pragma once
// TDynaArray: fixed-size, zero-initialised records in one block that grows and
// shrinks in whole steps of `buffersize` records. The current record's address
// is mirrored into a pointer variable of the owner at every move, and owners
// mostly reach records through that variable.
#include <cstdint>
#include <span>
#include <type_traits>

class TDynaArray {
 public:
  // thesize: record size in bytes (>= 1). typpoi: address of the owner's cursor
  // pointer variable (a T* of any object type T), or nullptr.
  TDynaArray(std::uint32_t thesize, void* typpoi);
  virtual ~TDynaArray();
  TDynaArray(const TDynaArray&) = delete;
  TDynaArray& operator=(const TDynaArray&) = delete;

  void* const outeraobj;           // the owner's cursor variable, or nullptr
  void* aobj = nullptr;            // current record, nullptr when none
  void* poi = nullptr;             // the block, nullptr when there is none
  std::uint32_t count = 0;         // number of records
  std::int32_t aobjnr = -1;        // index of the current record; one past it inside a First/WhileNext walk
  std::uint32_t amemsize = 0;      // block size in bytes
  std::uint32_t buffersize = 100;  // growth step in records; change only while empty
  std::uint32_t size;              // record size in bytes

  // Makes record `index` current (index < count) and returns it.
  void* GetObject(std::uint32_t index);
  void* items(std::uint32_t index) { return GetObject(index); }

  // Fit the block to `count` after it was raised / lowered. AllocMoreMem returns
  // whether a new block was taken; when none can be had it shows the error box
  // and throws EOutOfMemory with the block unchanged.
  bool AllocMoreMem();
  void AllocLessMem();

  void* Add();
  void* Insert(std::int32_t nr);  // nullptr when nr is outside 0..count
  void Delete(std::int32_t nr);   // nothing when nr is outside 0..count-1
  void Clear();
  void Change(std::int32_t nr1, std::int32_t nr2);
  // Trades contents with `other` (same record size and step): each takes the other's
  // block, records and cursor, and each owner's variable follows its container's cursor.
  // Moves no record and allocates nothing.
  void Exchange(TDynaArray& other);
  void First();
  bool Next();
  bool WhileNext();

  // The size of the block that holds `records` (>= 1) records: whole steps of `buffersize`.
  std::uint64_t BlockSizeFor(std::uint32_t records) const;

 private:
  // Raises count by one and fits the block; on failure count is as it was.
  void GrowByOne();
  unsigned char* Record(std::uint32_t index) const;
  void SetCurrent(std::uint32_t index);
  void ClearCurrent();
  void PublishCursor();
};

// Typed front: the owner's cursor is a T*, and the operations hand out T*.
template <class T>
class TDynaArrayOf : public TDynaArray {
  static_assert(std::is_trivially_copyable_v<T>, "records are moved as plain bytes");

 public:
  explicit TDynaArrayOf(T** cursor) : TDynaArray(sizeof(T), cursor) {}

  T* GetObject(std::uint32_t index) { return static_cast<T*>(TDynaArray::GetObject(index)); }
  T* items(std::uint32_t index) { return GetObject(index); }
  T* Add() { return static_cast<T*>(TDynaArray::Add()); }
  T* Insert(std::int32_t nr) { return static_cast<T*>(TDynaArray::Insert(nr)); }
  T* current() const { return static_cast<T*>(aobj); }
  // The records in order, read without moving the cursor.
  std::span<const T> Records() const { return {static_cast<const T*>(poi), count}; }
};
