#pragma once
// The translation editor's grid as plain data: one column per language, the fixed
// headings of row 0, and the cells read through a function, so the editor's search,
// export and import work without widgets.
#include <QString>
#include <functional>

namespace translation {

struct GridCell {
  int col = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// The text of grid cell (col, row).
using CellReader = std::function<QString(int col, int row)>;

// The heading of language column `col` (0..29): fixed English texts that are never
// translated, since the grid is filled anew before every showing.
QString GridHeading(int col);

}  // namespace translation
