/*
 * Thin wrappers over the pricing library. Both computations turn the percent inputs into fractions
 * and take the time to expiry from the two dates. OptionPriceOf negates the model price for a
 * short position itself. GridVolatilityOf passes the short flag on and scales the result back to
 * percent.
 */
#include "workbench/option_math.h"

#include "pricing/blackscholes.h"
#include "pricing/expiry.h"
#include "pricing/implied_volatility.h"
#include "translation/message_table.h"

namespace workbench {
namespace {

double YearsToExpiry(const OptionInputs& in) { return pricing::TimeToExpiry(in.expirydate, in.purchasedate); }

}  // namespace

double OptionPriceOf(const OptionInputs& in) {
  const double value = pricing::optionspreis(in.iscall, in.underlying, in.ratePercent / 100, in.volatility / 100,
                                             YearsToExpiry(in), in.strike);
  return in.isshort ? -value : value;
}

double GridVolatilityOf(const OptionInputs& in) {
  return pricing::ImpliedVolatility(in.iscall, in.isshort, in.underlying, in.ratePercent / 100, YearsToExpiry(in),
                                    in.strike, in.price) *
         100;
}

int PriceSignMessage(bool isshort, double price) {
  // A short position must carry a price of 0 or below, a long one 0 or above.
  if (isshort && price > 0) return translation::kSalePriceNotPositive;
  if (!isshort && price < 0) return translation::kPurchasePriceNotNegative;
  return 0;
}

}  // namespace workbench
