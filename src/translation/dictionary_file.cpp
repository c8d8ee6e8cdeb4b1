#include "translation/dictionary_file.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <new>

#include "common/byte_reader.h"
#include "common/errors.h"
#include "common/widestring.h"
#include "platform/messagebox.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"
#include "translation/dictionary.h"
#include "translation/wide_buffer.h"

namespace translation {
namespace {

// Reads the C text elements of one row into `row`; false at damage.
bool ParseRow(common::ByteReader& in, qint32 columnCount, DictionaryEntry& row) {
  for (qint32 k = 0; k < columnCount; ++k) {
    QByteArrayView units;
    if (!in.WideStringUnits(units)) return false;
    // Columns from 30 on are read and dropped.
    if (k < kColumns) {
      CopyLittleEndianToWideBuffer(&row.columns[k], units.data(), static_cast<std::size_t>(units.size() / 2));
    }
  }
  return true;
}

void FillMissingColumns(DictionaryEntry& row) {
  for (char16_t*& column : row.columns) {
    if (column == nullptr) CopyToWideBuffer(&column, {});
  }
}

}  // namespace

bool ParseDictionaryBytes(QByteArrayView bytes) {
  common::ByteReader in(bytes);
  qint32 columnCount = 0;
  qint32 rowCount = 0;
  if (!in.Int32(columnCount) || !in.Int32(rowCount)) return false;
  // Rows without columns take no bytes, so nothing would bound their count.
  if (rowCount > 0 && columnCount <= 0) return false;
  for (qint32 r = 0; r < rowCount; ++r) {
    bool whole = false;
    try {
      DictionaryEntry& row = *Dictionary->Add();
      try {
        whole = ParseRow(in, columnCount, row);
      } catch (const EOutOfMemory&) {
        whole = false;
      }
      // Also after a text that found no memory: the row's other columns get empty buffers.
      FillMissingColumns(row);
    } catch (const EOutOfMemory&) {
      return false;
    }
    if (!whole) return false;
  }
  return true;
}

void ReadDictionaryFile() {
  Dictionary->buffersize = 100000;  // a dictionary of that size is read into one block
  QFile file;
  if (!platform::OpenRegularFile(file, SettingsFolder(false) + kDictionaryFile, QIODevice::ReadOnly)) return;
  bool whole = false;
  try {
    whole = ParseDictionaryBytes(file.readAll());
  } catch (const std::bad_alloc&) {
    whole = false;
  }
  file.close();
  if (!whole) platform::MessageBox(kDictionaryDamaged, QString(), platform::MB_OK | platform::MB_ICONERROR);
}

void SaveDictionary() {
  if (Dictionary == nullptr) return;
  // The file is built in memory and replaces the old one only when complete, so a
  // failed or interrupted save never destroys the previous dictionary.
  QByteArray bytes;
  bytes.reserve(8 + static_cast<qsizetype>(Dictionary->count) * kColumns * 8);
  QBuffer file(&bytes);
  file.open(QIODevice::WriteOnly);
  char counts[8];
  qToLittleEndian<qint32>(kColumns, counts);
  qToLittleEndian<qint32>(static_cast<qint32>(Dictionary->count), counts + 4);
  file.write(counts, sizeof counts);
  Dictionary->First();
  while (Dictionary->WhileNext()) {
    for (const char16_t* column : CurrentEntry->columns) WriteWideString(file, WideView(column));
  }
  file.close();
  const QString path = SettingsFolder(true) + kDictionaryFile;
  // A file that cannot be created is skipped quietly; the next save tries again.
  if (platform::ReplaceWholeFile(path, bytes) == platform::WholeFileWrite::Failed) {
    throw EInOutError("I/O error: could not write " + path.toStdString());
  }
}

}  // namespace translation
