#pragma once
// Zero-terminated UTF-16 text buffers, one per dictionary text, owned by
// whoever stores their address (the engine's rows and keys, the editor). Every
// empty text is the one shared empty buffer, which is never freed (a dictionary
// of empty columns would otherwise take a block for each); none is written into.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace translation {

// Allocates a zero-filled buffer of text.size() + 1 code units, copies the text
// into it and stores its address at *place; an empty text gets the shared empty
// buffer. What stood at *place is overwritten, not freed. Throws EOutOfMemory when
// no buffer can be had (*place unchanged).
void CopyToWideBuffer(char16_t** place, QStringView text);

// The same from `units` UTF-16 little-endian code units as they lie in a file.
void CopyLittleEndianToWideBuffer(char16_t** place, const void* bytes, std::size_t units);

// Frees a buffer made by CopyToWideBuffer; nullptr and the shared empty buffer are
// left alone.
void FreeWideBuffer(char16_t* buffer);

// Puts a fresh buffer holding `text` at *place and frees the one that stood there.
// The new buffer is made first: when none can be had (EOutOfMemory), *place keeps
// the old text.
void ReplaceWideBuffer(char16_t** place, QStringView text);

// The shared empty buffer.
char16_t* EmptyWideBuffer();

// The text of a buffer, up to its first zero unit; a missing buffer reads as empty.
inline std::u16string_view WideText(const char16_t* buffer) {
  return buffer != nullptr ? std::u16string_view(buffer) : std::u16string_view();
}
inline QStringView WideView(const char16_t* buffer) {
  const std::u16string_view text = WideText(buffer);
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}
// As a QString, unit for unit (QString::fromUtf16 would take a leading U+FEFF or
// U+FFFE for a byte-order mark).
inline QString WideString(const char16_t* buffer) { return WideView(buffer).toString(); }

}  // namespace translation
