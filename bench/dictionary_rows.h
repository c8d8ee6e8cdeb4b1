#pragma once
// Dictionary files for the benchmarks, in the sandbox's settings folder: the engine
// in English, and rows of German-looking keys with all 30 columns filled.
#include <QByteArray>
#include <QFile>
#include <QString>

#include "byte_encoder.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"

namespace bench {

inline settings::LanguageSettings& Owner() {
  static settings::LanguageSettings owner;
  owner.language = 1;
  translation::UseSettings(&owner);
  return owner;
}

// Keys that start with letters spread like a real word list.
inline QString Key(int row) {
  static const char16_t kFirst[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöü";
  const QChar first(kFirst[row % (sizeof kFirst / sizeof kFirst[0] - 1)]);
  return QString(first) + QStringLiteral("ext der Zeile %1").arg(row);
}

inline void WriteDictionaryFile(const QByteArray& bytes) {
  QFile file(translation::SettingsFolder(true) + translation::kDictionaryFile);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

// Writes a dictionary of `rows` rows with all 30 columns filled.
inline void WriteDictionary(int rows) {
  QByteArray out = testsupport::Int32Bytes(translation::kColumns) + testsupport::Int32Bytes(rows);
  for (int r = 0; r < rows; ++r) {
    out += testsupport::WideStringBytes(Key(r));
    for (int k = 1; k < translation::kColumns; ++k)
      out += testsupport::WideStringBytes(QStringLiteral("Sprache %1 Zeile %2").arg(k).arg(r));
  }
  WriteDictionaryFile(out);
}

// The engine in English with such a dictionary of `rows` rows loaded.
inline void LoadDictionaryRows(int rows) {
  Owner();
  WriteDictionary(rows);
  translation::LoadDictionary();
}

}  // namespace bench
