/*
 * The needle is folded once, when the search is built. Each cell is then folded unit by unit
 * during the comparison, so no folded copy of a cell is ever made.
 */
#include "translation/grid_search.h"

namespace translation {
namespace {

char16_t Fold(char16_t unit) { return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit; }

}  // namespace

QString FoldToCapitals(QStringView text) {
  QString folded(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) folded[i] = QChar(Fold(text[i].unicode()));
  return folded;
}

bool ContainsFolded(QStringView text, QStringView foldedNeedle) {
  const qsizetype n = foldedNeedle.size();
  if (n == 0) return false;
  // Every start position is tried: for a text of length 5 and a needle of length 2, starts 0..3
  // are checked.
  for (qsizetype start = 0; start + n <= text.size(); ++start) {
    qsizetype i = 0;
    while (i < n && Fold(text[start + i].unicode()) == foldedNeedle[i].unicode()) ++i;
    if (i == n) return true;
  }
  return false;
}

std::optional<GridCell> GridSearch::FindFrom(const CellReader& cells, int cols, int rows, GridCell from) const {
  if (needle_.isEmpty() || cols <= 0) return std::nullopt;
  // The walk ends once the row reaches `rows`; After moves from the last column to column 0 of the
  // next row.
  for (GridCell cell = from; cell.row < rows; cell = After(cell, cols)) {
    if (ContainsFolded(cells(cell.col, cell.row), needle_)) return cell;
  }
  return std::nullopt;
}

GridCell GridSearch::After(GridCell cell, int cols) {
  return cell.col + 1 < cols ? GridCell{cell.col + 1, cell.row} : GridCell{0, cell.row + 1};
}

}  // namespace translation
