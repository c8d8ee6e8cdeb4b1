/*
 * A single constexpr table of ten columns drives the position list. Each entry pairs a heading and
 * a width with a captureless lambda that turns a position into its cell text, using the six words
 * fetched once per list. Compile-time checks require each entry to be filled in and the column
 * count to equal the record's field count. PositionCells walks the table in order, so a column
 * added there appears in every row without further changes.
 */
#include "workbench/position_cells.h"

#include <algorithm>
#include <array>

#include "platform/datetime.h"
#include "platform/floattext.h"
#include "translation/message_table.h"

namespace workbench {

namespace {

using P = const OptionPosition&;
using W = const PositionWords&;

// clang-format off
constexpr std::array<PositionColumn, kPositionColumns> kColumns{{
    {"Status", 70, [](P p, W w) { return p.deactivated != 0 ? w.deactivated : w.activated; }},
    {"Kauf/Verkauf", 100, [](P p, W w) { return p.islong != 0 ? w.bought : w.sold; }},
    {"Call/Put", 100, [](P p, W w) { return p.iscall != 0 ? w.call : w.put; }},
    {"Anzahl an Roduzura", 100, [](P p, W) { return QString::number(p.quantity); }},
    {"Strike", 100, [](P p, W) { return platform::FormatGeneral(p.strike); }},
    {"Kurs Basiswert beim Kauf", 50, [](P p, W) { return platform::FormatGeneral(p.underlying); }},
    {"Preis der Option", 100, [](P p, W) { return platform::FormatGeneral(p.price); }},
    {"Volatität (implizit)", 100, [](P p, W) { return platform::FormatGeneral(p.volatility); }},
    {"Kaufdatum", 100, [](P p, W) { return platform::FormatShortDate(p.purchasedate); }},
    {"Verfallsdatum", 100, [](P p, W) { return platform::FormatShortDate(p.expirydate); }},
}};
// clang-format on
static_assert(std::ranges::all_of(kColumns,
                                  [](const PositionColumn& c) {
                                    // A null or empty heading, a width of zero or less, or a
                                    // missing cell function fails the build.
                                    return c.heading != nullptr && c.heading[0] != '\0' && c.width > 0 &&
                                           c.cell != nullptr;
                                  }),
              "every column has a heading, a width and a cell text");
// The record's own field count is checked in its header, so a new field stops the build here until
// it gets a column.
static_assert(kPositionColumns == kPositionFields, "every field of a position has its column");

}  // namespace

PositionWords PositionWords::Current() {
  using translation::GetMessageText;
  // The six texts must come in the struct's member order: deactivated, activated, bought, sold,
  // call, put.
  return {GetMessageText(translation::kDeactivated), GetMessageText(translation::kActivated),
          GetMessageText(translation::kPurchase),    GetMessageText(translation::kSale),
          GetMessageText(translation::kCall),        GetMessageText(translation::kPut)};
}

// A fixed-extent span, so callers get exactly ten columns in table order.
std::span<const PositionColumn, kPositionColumns> PositionColumns() { return kColumns; }

QStringList PositionCells(const OptionPosition& p, const PositionWords& words) {
  QStringList cells;
  cells.reserve(kPositionColumns);
  // Flag bytes count as true when non-zero, matching the record's rule.
  for (const PositionColumn& column : kColumns) cells << column.cell(p, words);
  return cells;
}

}  // namespace workbench
