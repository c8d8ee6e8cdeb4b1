#include "translation/dictionary_file.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <new>

#include "common/byte_reader.h"
#include "common/errors.h"
#include "common/out_of_memory.h"
#include "common/widestring.h"
#include "platform/keep_beside.h"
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

// Columns the file does not give get the shared empty text, which takes no memory.
void FillMissingColumns(DictionaryEntry& row) {
  for (char16_t*& column : row.columns) {
    if (column == nullptr) CopyToWideBuffer(&column, {});
  }
}

// What the last read left for this run's saves.
enum class FileState {
  Whole,
  Damaged,     // the first save keeps the damaged file beside it
  Incomplete,  // memory ran out: no save writes the file
};
FileState g_state = FileState::Whole;

}  // namespace

DictionaryRead ReadDictionaryBytes(QByteArrayView bytes, std::uint64_t* unreported) {
  const auto outOfMemory = [&](std::uint64_t wanted) {
    if (unreported != nullptr) *unreported = wanted;
    return DictionaryRead::OutOfMemory;
  };
  common::ByteReader in(bytes);
  qint32 columnCount = 0;
  qint32 rowCount = 0;
  if (!in.Int32(columnCount) || !in.Int32(rowCount)) return DictionaryRead::Damaged;
  // Rows without columns take no bytes, so nothing would bound their count.
  if (rowCount > 0 && columnCount <= 0) return DictionaryRead::Damaged;
  for (qint32 r = 0; r < rowCount; ++r) {
    DictionaryEntry* row = nullptr;
    try {
      row = Dictionary->Add();
    } catch (const EOutOfMemory&) {
      return outOfMemory(0);  // the container has shown its box
    } catch (const std::bad_alloc&) {
      // Not even its box found memory.
      return outOfMemory(Dictionary->BlockSizeFor(Dictionary->count + 1));
    }
    bool whole = false;
    try {
      whole = ParseRow(in, columnCount, *row);
    } catch (const EOutOfMemory& failed) {
      FillMissingColumns(*row);
      return outOfMemory(failed.bytes());
    }
    FillMissingColumns(*row);
    if (!whole) return DictionaryRead::Damaged;
  }
  return DictionaryRead::Whole;
}

void ReadDictionaryFile() {
  g_state = FileState::Whole;
  Dictionary->buffersize = kDictionaryGrowth;  // also when there is no file: the step stays for the run
  QFile file;
  if (!platform::OpenRegularFile(file, SettingsFolder(false) + kDictionaryFile, QIODevice::ReadOnly)) return;
  DictionaryRead outcome = DictionaryRead::OutOfMemory;
  std::uint64_t unreported = 0;
  {
    QByteArray bytes;
    try {
      bytes = file.readAll();
    } catch (const std::bad_alloc&) {
      unreported = static_cast<std::uint64_t>(file.size());
    }
    if (unreported == 0) outcome = ReadDictionaryBytes(bytes, &unreported);
  }  // the file's bytes are given back before any box asks for memory
  file.close();
  switch (outcome) {
    case DictionaryRead::Whole:
      break;
    case DictionaryRead::Damaged:
      g_state = FileState::Damaged;
      platform::MessageBox(kDictionaryDamaged, QString(), platform::MB_OK | platform::MB_ICONERROR);
      break;
    case DictionaryRead::OutOfMemory:
      // The file is whole: it must not be replaced by the part that was read.
      g_state = FileState::Incomplete;
      try {
        if (unreported != 0) common::ShowOutOfMemory(unreported);
      } catch (const std::bad_alloc&) {
        // Nothing can be shown; the run goes on with the rows it has.
      }
      break;
  }
}

void HoldDictionaryWrites() { g_state = FileState::Incomplete; }

void ResetDictionaryFileState() { g_state = FileState::Whole; }

void SaveDictionary() {
  if (Dictionary == nullptr || g_state == FileState::Incomplete) return;
  // The file is built in memory and replaces the old one only when complete, so a
  // failed or interrupted save never destroys the previous dictionary.
  // Exactly the file's size: a guess per column would take far more than empty texts need.
  qsizetype size = 8;
  Dictionary->First();
  while (Dictionary->WhileNext()) {
    for (const char16_t* column : CurrentEntry->columns) size += 4 + 2 * WideView(column).size();
  }
  QByteArray bytes;
  bytes.reserve(size);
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
  // What could not be read stays rescuable: no replacing without keeping it first.
  if (g_state == FileState::Damaged) {
    if (!platform::KeepBeside(path, kDamagedSuffix)) return;
    g_state = FileState::Whole;
  }
  // A file that cannot be created is skipped quietly; the next save tries again.
  if (platform::ReplaceWholeFile(path, bytes) == platform::WholeFileWrite::Failed) {
    throw EInOutError("I/O error: could not write " + path.toStdString());
  }
}

}  // namespace translation
