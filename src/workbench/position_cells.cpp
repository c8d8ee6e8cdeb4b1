#include "workbench/position_cells.h"

#include "platform/datetime.h"
#include "platform/floattext.h"
#include "translation/message_table.h"

namespace workbench {

PositionWords PositionWords::Current() {
  using translation::GetMessageText;
  return {GetMessageText(10), GetMessageText(11), GetMessageText(12),
          GetMessageText(13), GetMessageText(14), GetMessageText(15)};
}

QStringList PositionCells(const OptionPosition& p, const PositionWords& words) {
  QStringList cells;
  cells.reserve(kPositionColumns);
  cells << (p.deactivated != 0 ? words.deactivated : words.activated) << (p.islong != 0 ? words.bought : words.sold)
        << (p.iscall != 0 ? words.call : words.put) << QString::number(p.quantity) << platform::FormatGeneral(p.strike)
        << platform::FormatGeneral(p.underlying) << platform::FormatGeneral(p.price)
        << platform::FormatGeneral(p.volatility) << platform::FormatShortDate(p.purchasedate)
        << platform::FormatShortDate(p.expirydate);
  return cells;
}

}  // namespace workbench
