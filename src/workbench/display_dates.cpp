/*
 * Both functions walk the span once; the empty check runs first, so the stored date is
 * dereferenced only after one has been taken.
 */
#include "workbench/display_dates.h"

namespace workbench {

std::optional<platform::TDateTime> EarliestPurchase(std::span<const OptionPosition> positions) {
  std::optional<platform::TDateTime> earliest;
  for (const OptionPosition& p : positions) {
    // TDateTime values are compared whole, so two positions on the same day are told apart by
    // their time.
    if (!earliest || p.purchasedate < *earliest) earliest = p.purchasedate;
  }
  return earliest;
}

std::optional<platform::TDateTime> LatestExpiry(std::span<const OptionPosition> positions) {
  std::optional<platform::TDateTime> latest;
  for (const OptionPosition& p : positions) {
    if (!latest || p.expirydate > *latest) latest = p.expirydate;
  }
  return latest;
}

}  // namespace workbench
