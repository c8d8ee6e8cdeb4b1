#include "dictionary_fixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "settings/program_dir.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"

namespace translationtest {

QByteArray Element(const QString& text) {
  QByteArray bytes = Int32(static_cast<qint32>(text.size()));
  for (QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

QByteArray DictionaryBytes(qint32 columns, const Rows& rows) {
  QByteArray bytes = Int32(columns) + Int32(static_cast<qint32>(rows.size()));
  for (const auto& row : rows) {
    for (qint32 k = 0; k < columns; ++k) {
      bytes += Element(static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : QString());
    }
  }
  return bytes;
}

DecodedFile DecodeDictionary(const QByteArray& bytes) {
  DecodedFile file;
  if (bytes.isNull()) return file;
  file.exists = true;
  qsizetype at = 0;
  auto next = [&] {
    const auto v = qFromLittleEndian<qint32>(bytes.constData() + at);
    at += 4;
    return v;
  };
  file.columns = next();
  const qint32 count = next();
  for (qint32 r = 0; r < count; ++r) {
    std::vector<QString> row;
    for (qint32 k = 0; k < file.columns; ++k) {
      const qint32 units = next();
      QString text;
      for (qint32 u = 0; u < units; ++u) text.append(QChar(qFromLittleEndian<quint16>(bytes.constData() + at + 2 * u)));
      at += 2 * units;
      row.push_back(text);
    }
    file.rows.push_back(row);
  }
  EXPECT_EQ(at, bytes.size()) << "trailing bytes in a written dictionary";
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
  return static_cast<translation::DictionaryEntry*>(translation::Dictionary->poi) + r;
}

}  // namespace translationtest
