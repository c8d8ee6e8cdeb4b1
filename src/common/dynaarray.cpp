#include "common/dynaarray.h"

#include <QString>
#include <algorithm>
#include <cassert>
#include <cstring>

#include "common/errors.h"
#include "common/out_of_memory.h"
#include "platform/memory.h"

namespace {

constexpr std::uint64_t kMaxBlock = 0xFFFFFFFFull;

}  // namespace

TDynaArray::TDynaArray(std::uint32_t thesize, void* typpoi) : outeraobj(typpoi), size(thesize) {}

TDynaArray::~TDynaArray() {
  if (poi != nullptr) platform::FreeBlock(poi);
  poi = nullptr;
  aobj = nullptr;
  aobjnr = -1;
}

std::uint64_t TDynaArray::BlockSizeFor(std::uint32_t records) const {
  const std::uint64_t steps = (static_cast<std::uint64_t>(records) - 1) / buffersize + 1;
  return steps * buffersize * size;
}

unsigned char* TDynaArray::Record(std::uint32_t index) const {
  return static_cast<unsigned char*>(poi) + static_cast<std::size_t>(index) * size;
}

void TDynaArray::PublishCursor() {
  // The owner's variable is a T*; copying the representation writes it without
  // going through a void** alias.
  if (outeraobj != nullptr) std::memcpy(outeraobj, &aobj, sizeof aobj);
}

void TDynaArray::SetCurrent(std::uint32_t index) {
  aobjnr = static_cast<std::int32_t>(index);
  aobj = Record(index);
  PublishCursor();
}

void TDynaArray::ClearCurrent() {
  aobjnr = -1;
  aobj = nullptr;
  PublishCursor();
}

void* TDynaArray::GetObject(std::uint32_t index) {
  assert(index < count);
  SetCurrent(index);
  return aobj;
}

bool TDynaArray::AllocMoreMem() {
  const std::uint64_t wanted = BlockSizeFor(count);
  if (wanted == amemsize && poi != nullptr) return false;
  const bool first = (poi == nullptr);
  // A block of 4 GiB or more cannot be described by the 32-bit sizes: fail as out of memory.
  void* block = nullptr;
  if (wanted <= kMaxBlock) {
    const auto bytes = static_cast<std::uint32_t>(wanted);
    // Growing keeps the old bytes and zero-fills the rest, so the new record is zero.
    block = first ? platform::AllocZeroBlock(bytes) : platform::ResizeZeroBlock(poi, amemsize, bytes);
  }
  if (block == nullptr) {
    if (first) {
      common::ShowAllocationError(1, wanted);
    } else {
      common::ShowAllocationError(2, wanted, QString::number(platform::LastError()));
    }
    throw EOutOfMemory("Out of memory: a block of " + std::to_string(wanted) + " bytes could not be allocated", wanted);
  }
  poi = block;
  amemsize = static_cast<std::uint32_t>(wanted);
  return true;
}

void TDynaArray::AllocLessMem() {
  if (count == 0) {
    if (poi != nullptr) platform::FreeBlock(poi);
    poi = nullptr;
    amemsize = 0;
    return;
  }
  const std::uint64_t wanted = BlockSizeFor(count);
  if (wanted == amemsize) return;
  void* block = platform::ResizeZeroBlock(poi, amemsize, static_cast<std::uint32_t>(wanted));
  if (block == nullptr) {
    // The larger block stays in use; the records still fit in it.
    common::ShowAllocationError(3, wanted);
    return;
  }
  poi = block;
  amemsize = static_cast<std::uint32_t>(wanted);
}

void TDynaArray::GrowByOne() {
  ++count;
  try {
    AllocMoreMem();
  } catch (...) {
    --count;
    throw;
  }
}

void* TDynaArray::Add() {
  GrowByOne();
  // Only bytes past the old block come zero-filled. The new slot may lie inside it and
  // still hold a deleted record's bytes: when the block kept its size, and also when
  // failed shrinks had left it larger and this Add fits it back down.
  std::memset(Record(count - 1), 0, size);
  return GetObject(count - 1);
}

void* TDynaArray::Insert(std::int32_t nr) {
  if (nr < 0 || static_cast<std::uint32_t>(nr) > count) return nullptr;
  GrowByOne();
  const auto at = static_cast<std::uint32_t>(nr);
  std::memmove(Record(at + 1), Record(at), static_cast<std::size_t>(count - at - 1) * size);
  std::memset(Record(at), 0, size);
  SetCurrent(at);
  return aobj;
}

void TDynaArray::Delete(std::int32_t nr) {
  if (nr < 0 || static_cast<std::uint32_t>(nr) >= count) return;
  for (auto i = static_cast<std::uint32_t>(nr) + 1; i < count; ++i) {
    std::memcpy(Record(i - 1), Record(i), size);
  }
  --count;
  AllocLessMem();
  ClearCurrent();
}

void TDynaArray::Clear() {
  count = 0;
  if (poi != nullptr) platform::FreeBlock(poi);
  poi = nullptr;
  amemsize = 0;
  ClearCurrent();
}

void TDynaArray::Change(std::int32_t nr1, std::int32_t nr2) {
  if (nr1 < 0 || nr2 < 0 || static_cast<std::uint32_t>(nr1) >= count || static_cast<std::uint32_t>(nr2) >= count) {
    return;
  }
  if (nr1 != nr2) {
    unsigned char* a = Record(static_cast<std::uint32_t>(nr1));
    std::swap_ranges(a, a + size, Record(static_cast<std::uint32_t>(nr2)));
  }
  SetCurrent(static_cast<std::uint32_t>(nr2));
}

void TDynaArray::Exchange(TDynaArray& other) {
  assert(size == other.size && buffersize == other.buffersize);
  std::swap(poi, other.poi);
  std::swap(count, other.count);
  std::swap(amemsize, other.amemsize);
  std::swap(aobj, other.aobj);
  std::swap(aobjnr, other.aobjnr);
  PublishCursor();
  other.PublishCursor();
}

void TDynaArray::First() {
  if (count >= 1) SetCurrent(0);
}

bool TDynaArray::Next() {
  if (count >= 1 && aobjnr >= -1 && aobjnr < static_cast<std::int64_t>(count) - 1) {
    SetCurrent(static_cast<std::uint32_t>(aobjnr + 1));
    return true;
  }
  return false;
}

bool TDynaArray::WhileNext() {
  if (count >= 1 && aobjnr >= 0 && static_cast<std::uint32_t>(aobjnr) <= count - 1) {
    SetCurrent(static_cast<std::uint32_t>(aobjnr));
    ++aobjnr;
    return true;
  }
  return false;
}
