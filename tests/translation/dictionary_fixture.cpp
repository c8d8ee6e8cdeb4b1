/*
 * Builds and decodes the dictionary file's byte layout for tests, and gives each DictionaryTest a
 * settings owner rooted in its sandbox. DictionaryBytes writes a column count, then a row count,
 * then each row's column texts as wide strings. DecodeDictionary reads that layout back and
 * reports short or trailing input as test failures. Load writes the bytes to the dictionary path
 * before calling LoadDictionary, so the file is in place before the engine reads it. TearDown
 * frees the dictionary while the settings installed in SetUp are still in use, and only then
 * clears them.
 */
#include "dictionary_fixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "common/byte_reader.h"
#include "settings/program_dir.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"

namespace translationtest {

QByteArray DictionaryBytes(qint32 columns, const Rows& rows) {
  // The header is the column count followed by the row count, each as Int32 bytes.
  QByteArray bytes = Int32(columns) + Int32(static_cast<qint32>(rows.size()));
  for (const auto& row : rows) {
    for (qint32 k = 0; k < columns; ++k) {
      // Short rows are padded with empty texts and extra entries are dropped: with columns 2, the
      // row {"a","b","c"} writes only "a" and "b".
      bytes += Element(static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : QString());
    }
  }
  return bytes;
}

DecodedFile DecodeDictionary(const QByteArray& bytes) {
  DecodedFile file;
  // A null array stands for a missing file, leaving exists false and columns -1; FileBytes turns
  // an empty file into a non-null empty array so it decodes as present.
  if (bytes.isNull()) return file;
  file.exists = true;
  common::ByteReader in(bytes);
  qint32 count = 0;
  EXPECT_TRUE(in.Int32(file.columns) && in.Int32(count)) << "a written dictionary without its counts";
  for (qint32 r = 0; r < count; ++r) {
    std::vector<QString> row;
    for (qint32 k = 0; k < file.columns; ++k) {
      QByteArrayView units;
      if (!in.WideStringUnits(units)) {
        ADD_FAILURE() << "a written dictionary ends inside row " << r;
        return file;
      }
      QString text;
      // Each pair of bytes is one little-endian UTF-16 code unit.
      for (qsizetype u = 0; u < units.size(); u += 2) text.append(QChar(qFromLittleEndian<quint16>(units.data() + u)));
      row.push_back(text);
    }
    file.rows.push_back(row);
  }
  EXPECT_TRUE(in.AtEnd()) << "trailing bytes in a written dictionary";
  return file;
}

void DictionaryTest::SetUp() {
  owner.progpath = box.root() + "/prog/";
  owner.language = 1;
  translation::UseSettings(&owner);
}

void DictionaryTest::TearDown() {
  translation::FreeDictionary();
  translation::UseSettings(nullptr);
}

QString DictionaryTest::DictionaryPath() const {
  return settings::GetProgramDir(owner.progpath, false) + translation::kDictionaryFile;
}

void DictionaryTest::WriteFile(const QByteArray& bytes) const {
  // The folder is made first because QFile does not create missing directories.
  QDir().mkpath(settings::GetProgramDir(owner.progpath, true));
  QFile file(DictionaryPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray DictionaryTest::FileBytes() const {
  QFile file(DictionaryPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  if (bytes.isNull()) bytes = QByteArray("");  // present but empty
  return bytes;
}

void DictionaryTest::Load(const QByteArray& bytes) {
  WriteFile(bytes);
  translation::LoadDictionary();
}

QString DictionaryTest::Column(std::uint32_t r, int k) const {
  return translation::WideString(translation::Dictionary->items(r)->columns[static_cast<std::size_t>(k)]);
}

translation::DictionaryEntry* DictionaryTest::RowAddress(std::uint32_t r) {
  // Treats poi as a contiguous DictionaryEntry array and offsets it by r.
  return static_cast<translation::DictionaryEntry*>(translation::Dictionary->poi) + r;
}

}  // namespace translationtest
