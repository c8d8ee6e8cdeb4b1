/*
 * Edits from the editor grid go straight into the dictionary rows, with grid row r + 1 standing
 * for dictionary row r. Deleting rebuilds the whole index because each index entry stores a row
 * position, and every later row shifts up by one.
 */
#include "translation/dictionary_edit.h"

#include "translation/dictionary.h"
#include "translation/wide_buffer.h"

namespace translation {

bool IsEntryRow(std::int64_t gridRow) {
  // With 5 rows, grid rows 1..5 qualify; row 0 (the headings) and row 6 do not.
  return Dictionary != nullptr && gridRow >= 1 && gridRow <= static_cast<std::int64_t>(Dictionary->count);
}

bool StoreEditedText(std::int32_t col, std::int32_t gridRow, QStringView value) {
  if (!IsEntryRow(gridRow) || col < 0 || col >= kColumns) return false;
  DictionaryEntry& row = *Dictionary->GetObject(static_cast<std::uint32_t>(gridRow - 1));
  ReplaceWideBuffer(&row.columns[col], value);
  return true;
}

QString SourceText(std::uint32_t row) { return WideString(Dictionary->GetObject(row)->columns[0]); }

void DeleteEntry(std::uint32_t row) {
  DictionaryEntry& entry = *Dictionary->GetObject(row);
  for (char16_t*& column : entry.columns) {
    FreeWideBuffer(column);
    column = nullptr;
  }
  Dictionary->Delete(static_cast<std::int32_t>(row));
  IndexDictionary();
}

}  // namespace translation
