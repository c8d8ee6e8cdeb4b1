#pragma once
// The position list's columns, one table: each column's heading, width and the text
// of its cell for a position. Status, action and type are messages of the active
// language; count, strike, underlying price, price and volatility the locale's
// general number text; the two dates the locale's short date format.
#include <QString>
#include <QStringList>
#include <span>

#include "workbench/option_position.h"

namespace workbench {

inline constexpr int kPositionColumns = 10;

// Messages 10 to 15 ("Deaktiviert", "Aktiviert", "Kauf", "Verkauf", "Call", "Put"),
// fetched once for a whole list.
struct PositionWords {
  QString deactivated, activated, bought, sold, call, put;
  // The six in the active language (a message not in the dictionary yet is added).
  static PositionWords Current();
};

struct PositionColumn {
  const char* heading;  // UTF-8; the list's own text, translated with the window
  int width;            // pixels
  QString (*cell)(const OptionPosition& p, const PositionWords& words);
};

// Column 1 first.
std::span<const PositionColumn, kPositionColumns> PositionColumns();

// The ten cell texts of `p`, column 1 first.
QStringList PositionCells(const OptionPosition& p, const PositionWords& words);

}  // namespace workbench
