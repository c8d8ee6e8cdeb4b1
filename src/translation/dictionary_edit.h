#pragma once
// The translation editor's changes to the dictionary. The editor's grid shows
// dictionary row r in grid row r + 1 (grid row 0 holds the headings) and language
// column c in grid column c.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace translation {

// True when grid row `gridRow` shows a dictionary row (1 <= gridRow <= row count).
bool IsEntryRow(std::int64_t gridRow);

// A cell's text edited in the grid: makes dictionary row gridRow - 1 current and
// replaces its column `col` with a fresh buffer holding `value` (an empty value is an
// empty text, never a missing one). The index keeps its key copies, so a changed
// German text is found under its former text until the index is built again.
// Returns false, changing nothing, outside the rows and the 30 columns.
bool StoreEditedText(std::int32_t col, std::int32_t gridRow, QStringView value);

// The German source text of dictionary row `row` (< row count), made current.
QString SourceText(std::uint32_t row);

// Makes dictionary row `row` (< row count) current, frees its 30 texts, removes it
// (the later rows move up) and builds the index anew from the rows, so every entry
// names its row's new position and current text.
void DeleteEntry(std::uint32_t row);

}  // namespace translation
