/*
 * Converts between Windows-1252 bytes and UTF-16 through two tables that are built once, on first
 * use, by asking iconv about each of the 256 bytes. AnsiToUnicode reads the forward array byte by
 * byte, and UnicodeToAnsi looks each unit up in the reverse map.
 */
#include "platform/ansi_codepage.h"

#include <iconv.h>

#include <array>
#include <unordered_map>

namespace platform {
namespace {

// The code page as a table of 256 UTF-16 units, asked of iconv once, byte by byte.
struct CodePage {
  std::array<char16_t, 256> toUnicode{};
  std::unordered_map<char16_t, char> fromUnicode;

  CodePage() {
    iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    for (int b = 0; b < 256; ++b) {
      // If iconv cannot be opened, every byte keeps this value, so the whole table maps each byte
      // to the unit of the same number.
      char16_t unit = char16_t(b);  // undefined bytes keep their own value
      if (cd != iconv_t(-1)) {
        char in = char(b);
        char out[4] = {};
        char* inPtr = &in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // One byte gives one UTF-16LE unit, which is 2 of the 4 output bytes, so 2 bytes are left.
        // An error or any other length keeps the byte's own value.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2) {
          unit = char16_t(quint8(out[0]) | (quint8(out[1]) << 8));
        }
        // Resets the conversion state, so a failed byte leaves nothing behind for the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
      }
      toUnicode[size_t(b)] = unit;
      // emplace does not overwrite, so when two bytes give the same unit, the lower byte is the
      // one written back.
      fromUnicode.emplace(unit, char(b));
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
  }
};

const CodePage& Cp1252() {
  static const CodePage table;
  return table;
}

}  // namespace

QString AnsiToUnicode(const QByteArray& ansi) {
  const CodePage& cp = Cp1252();
  QString text(ansi.size(), Qt::Uninitialized);
  // One QChar per byte, so the text is as long as the byte array.
  for (qsizetype i = 0; i < ansi.size(); ++i) text[i] = QChar(cp.toUnicode[quint8(ansi[i])]);
  return text;
}

QByteArray UnicodeToAnsi(const QString& text) {
  const CodePage& cp = Cp1252();
  QByteArray ansi(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto it = cp.fromUnicode.find(text[i].unicode());
    ansi[i] = it == cp.fromUnicode.end() ? '?' : it->second;
  }
  return ansi;
}

}  // namespace platform
