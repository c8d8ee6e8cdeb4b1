#pragma once
// What one repaint of the chart reads from the main window, as plain values: the
// field values as they read (rounded to their decimals), the dates as date numbers.
#include <cstdint>

#include "platform/datetime.h"

namespace workbench {

struct ChartInputs {
  int width = 0;                        // PaintBox1: W columns
  int height = 0;                       // and H rows
  double kurs = 0;                      // KursEd: the current underlying price S
  platform::TDateTime displayDate = 0;  // DatumAnzeigeEd; only its day counts
  platform::TDateTime endDate = 0;      // Enddate; only its day counts
  bool endDateTicked = false;           // EnddateCheck
  double volAdd = 0;                    // VolAddEd, percentage points added to every volatility
  double anzeige = 0;                   // AnzeigeEd, percent of the centre price added on each side
  double multi = 0;                     // MultiEd
  double orderGeb = 0;                  // OrderGebEd, per option and trade
  double zins = 0;                      // ZinsEd, percent per year
  std::int32_t cursorx = 0;             // the last mouse x over the chart
};

}  // namespace workbench
