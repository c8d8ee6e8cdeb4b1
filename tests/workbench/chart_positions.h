#pragma once
// Positions and window values for the chart's tests: defaults a test changes field by field.
#include <vector>

#include "workbench/chart_inputs.h"
#include "workbench/option_position.h"

namespace workbenchtest {

inline constexpr double kToday = 45000;  // the display day (2023-03-15)

struct Spec {
  bool call = true;
  bool buy = true;
  int quantity = 1;
  double strike = 100;
  double underlying = 90;
  double price = 5;
  double volatility = 20;
  double purchase = kToday - 10.5;
  double expiry = kToday + 50.5;
  bool off = false;
};

inline OptionPosition Position(const Spec& s) {
  return {.deactivated = static_cast<std::uint8_t>(s.off),
          .islong = static_cast<std::uint8_t>(s.buy),
          .iscall = static_cast<std::uint8_t>(s.call),
          .quantity = s.quantity,
          .strike = s.strike,
          .underlying = s.underlying,
          .price = s.price,
          .volatility = s.volatility,
          .purchasedate = s.purchase,
          .expirydate = s.expiry};
}

inline std::vector<OptionPosition> Positions(std::initializer_list<Spec> specs) {
  std::vector<OptionPosition> positions;
  for (const Spec& s : specs) positions.push_back(Position(s));
  return positions;
}

// The main window's defaults, with a display date late in its day.
inline workbench::ChartInputs Inputs(int width = 200, int height = 120) {
  workbench::ChartInputs in;
  in.width = width;
  in.height = height;
  in.kurs = 100;
  in.displayDate = kToday + 0.75;
  in.endDate = kToday + 20.25;
  in.volAdd = 0;
  in.anzeige = 0;
  in.multi = 100;
  in.orderGeb = 2;
  in.zins = 1;
  return in;
}

}  // namespace workbenchtest
