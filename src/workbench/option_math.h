#pragma once
// The option dialog's two computations and the check of its OK button, over the
// values its fields show. Plain code: the dialog reads its fields into
// OptionInputs, calls these, and writes the result back.
#include "platform/datetime.h"

namespace workbench {

struct OptionInputs {
  bool iscall = true;
  bool isshort = false;    // "Verkaufen (Short)": prices are negative
  double underlying = 90;  // price of the underlying at purchase
  double ratePercent = 1;  // the main window's risk-free rate, in percent
  double strike = 100;
  platform::TDateTime purchasedate = 0;
  platform::TDateTime expirydate = 0;
  double price = 1;        // per option, negative for a sold one
  double volatility = 20;  // in percent
};

// The option price the volatility implies, negated for a sold option.
double OptionPriceOf(const OptionInputs& in);

// The volatility in percent whose model price (negated for a sold option) lies
// nearest to the price, on the grid of 0.1 % to 1000 % in steps of 0.1 %; among
// equal distances the lowest wins. The volatility of `in` is not read.
double GridVolatilityOf(const OptionInputs& in);

// The message OK shows for a price whose sign contradicts the action:
// translation::kSalePriceNotPositive for a positive price of a sold option,
// kPurchasePriceNotNegative for a negative price of a bought one; 0 when the price
// may be taken (a price of 0 always).
int PriceSignMessage(bool isshort, double price);

}  // namespace workbench
