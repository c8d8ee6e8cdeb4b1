#pragma once
// A fresh settings folder, scripted message boxes and the language fields for
// each test, with helpers that write and decode "translate.dat" byte by byte.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>

#include <vector>

#include "byte_encoder.h"
#include "sandbox.h"
#include "scripted_services.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"

namespace translationtest {

using Rows = std::vector<std::vector<QString>>;

inline QString U(const char16_t* text) { return QStringView(text).toString(); }

inline QByteArray Int32(qint32 value) { return testsupport::Int32Bytes(value); }
inline QByteArray Element(const QString& text) { return testsupport::WideStringBytes(text); }
// A file of `columns` columns; each row is padded with empty texts to that width.
QByteArray DictionaryBytes(qint32 columns, const Rows& rows);

struct DecodedFile {
  qint32 columns = -1;
  Rows rows;  // empty when the file is missing
  bool exists = false;
};
// Decodes a file written by SaveDictionary (well-formed by construction).
DecodedFile DecodeDictionary(const QByteArray& bytes);

class DictionaryTest : public ::testing::Test {
 protected:
  testsupport::Sandbox box;
  testsupport::ScriptedMessageBoxes boxes;
  settings::LanguageSettings owner;

  void SetUp() override;
  void TearDown() override;

  QString DictionaryPath() const;
  void WriteFile(const QByteArray& bytes) const;
  QByteArray FileBytes() const;
  DecodedFile File() const { return DecodeDictionary(FileBytes()); }

  // Writes the file, then loads and indexes it.
  void Load(const QByteArray& bytes);
  void Load(const Rows& rows) { Load(DictionaryBytes(30, rows)); }

  // Column k of dictionary row r, as the engine holds it.
  QString Column(std::uint32_t r, int k) const;
  // The address of row r, without moving the dictionary's cursor (items() would).
  static translation::DictionaryEntry* RowAddress(std::uint32_t r);
};

}  // namespace translationtest
