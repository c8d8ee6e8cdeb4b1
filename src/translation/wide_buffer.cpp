/*
 * Allocates, fills and frees the zero-terminated UTF-16 buffers. Both copy functions get their
 * block from AllocWideBuffer and hand out the shared constant for an empty text. FreeWideBuffer
 * recognises that constant by its address.
 */
#include "translation/wide_buffer.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>

#include "common/errors.h"
#include "platform/memory.h"

namespace translation {
namespace {

// Constant, so a stray write into it faults at once instead of changing every empty text.
const char16_t kEmptyText[1] = {u'\0'};

char16_t* AllocWideBuffer(std::size_t units) {
  // The size is counted in 64 bits, with one extra unit for the terminator, so 3 units need 8
  // bytes. A size beyond 32 bits is refused like a failed allocation.
  const std::uint64_t bytes = (static_cast<std::uint64_t>(units) + 1) * sizeof(char16_t);
  void* block = bytes <= UINT32_MAX ? platform::AllocZeroBlock(static_cast<std::uint32_t>(bytes)) : nullptr;
  if (block == nullptr) {
    throw EOutOfMemory("Out of memory: no buffer for a text of " + std::to_string(units) + " units", bytes);
  }
  return static_cast<char16_t*>(block);
}

}  // namespace

char16_t* EmptyWideBuffer() { return const_cast<char16_t*>(kEmptyText); }

void CopyToWideBuffer(char16_t** place, QStringView text) {
  const auto units = static_cast<std::size_t>(text.size());
  if (units == 0) {
    *place = EmptyWideBuffer();
    return;
  }
  char16_t* buffer = AllocWideBuffer(units);
  // Only the text's units are copied, so the last unit of the zero-filled block stays the
  // terminator.
  std::memcpy(buffer, text.utf16(), units * sizeof(char16_t));
  *place = buffer;
}

void CopyLittleEndianToWideBuffer(char16_t** place, const void* bytes, std::size_t units) {
  if (units == 0) {
    *place = EmptyWideBuffer();
    return;
  }
  char16_t* buffer = AllocWideBuffer(units);
  // Converts each unit from the file's byte order to the host's, reading the source bytes without
  // any alignment demand.
  qFromLittleEndian<quint16>(bytes, static_cast<qsizetype>(units), buffer);
  *place = buffer;
}

void FreeWideBuffer(char16_t* buffer) {
  if (buffer != EmptyWideBuffer()) platform::FreeBlock(buffer);
}

void ReplaceWideBuffer(char16_t** place, QStringView text) {
  char16_t* fresh = nullptr;
  CopyToWideBuffer(&fresh, text);
  FreeWideBuffer(*place);
  *place = fresh;
}

}  // namespace translation
