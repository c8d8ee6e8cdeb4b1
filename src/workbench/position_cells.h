#pragma once
// The texts of one position's row in the position list: status, action and type
// as messages of the active language, the count, strike, underlying price, price
// and volatility as the locale's general number text, the two dates in the locale's
// short date format.
#include <QString>
#include <QStringList>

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

// The ten cell texts of `p`, column 1 first.
QStringList PositionCells(const OptionPosition& p, const PositionWords& words);

}  // namespace workbench
