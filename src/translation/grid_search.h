#pragma once
// The translation editor's search: cells are visited row by row from the heading
// row, each row from column 0 to the last, and a cell is a hit when the search
// text occurs in it with the letters a to z folded to capitals (nothing else is
// folded: umlauts and ß stay as they are). An empty search text occurs nowhere.
#include <QString>
#include <QStringView>
#include <optional>

#include "translation/editor_grid.h"

namespace translation {

// The text with a to z made A to Z, every other unit unchanged.
QString FoldToCapitals(QStringView text);

// Whether `foldedNeedle` (already folded, not empty) occurs in `text` once folded.
bool ContainsFolded(QStringView text, QStringView foldedNeedle);

class GridSearch {
 public:
  explicit GridSearch(QStringView text) : needle_(FoldToCapitals(text)) {}

  // The first hit at or after `from` in a grid of `cols` x `rows` cells, if any.
  std::optional<GridCell> FindFrom(const CellReader& cells, int cols, int rows, GridCell from) const;

  // The cell the walk visits after `cell`.
  static GridCell After(GridCell cell, int cols);

 private:
  QString needle_;
};

}  // namespace translation
