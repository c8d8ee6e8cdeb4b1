// The price scale: the table's ticks and labels for ranges of ordinary width, checked
// against the table walked integer by integer; the bounded work for very wide ranges;
// the range whose two ends meet.
#include "workbench/chart_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace workbenchtest {
namespace {

using workbench::ChartScale;
using workbench::Extended;
using workbench::PriceRange;
using workbench::ScaleLabel;

struct Drawn {
  std::vector<std::uint8_t> ticks;
  std::vector<std::pair<long long, int>> labels;  // price and column
};

// Every integer from Trunc(xmin) to Trunc(xmax), the first matching row of the table
// deciding; a later tick on the same column keeps the longer one.
Drawn Walked(const PriceRange& r, int width) {
  Drawn d{std::vector<std::uint8_t>(static_cast<std::size_t>(width), 0), {}};
  const double step = static_cast<double>((Extended{r.xmax} - r.xmin) / 25);
  for (auto i = static_cast<long long>(r.xmin); i <= static_cast<long long>(r.xmax); ++i) {
    const auto x = static_cast<long long>((Extended(i) - r.xmin) * (width - 1) / (Extended{r.xmax} - r.xmin));
    int length = 0;
    bool label = false;
    if (i % 1000 == 0) {
      length = 14, label = step < 1000;
    } else if (i % 500 == 0) {
      length = 13, label = step < 500;
    } else if (i % 100 == 0) {
      length = 12, label = step < 100;
    } else if (i % 50 == 0) {
      length = 11, label = step < 50;
    } else if (i % 10 == 0) {
      length = 10, label = step < 10;
    } else if (i % 5 == 0) {
      length = step < 10 ? 8 : 0, label = step < 5;
    } else {
      length = step < 5 ? 4 : 0, label = step < 1;
    }
    if (length == 0) continue;
    if (x >= 0 && x < width) d.ticks[static_cast<std::size_t>(x)] = std::max<std::uint8_t>(d.ticks[x], length);
    // A label further outside than any text is wide cannot show: its column is kept at that distance.
    if (label) d.labels.emplace_back(i, static_cast<int>(std::clamp<long long>(x, -65536, width + 65536)));
  }
  return d;
}

Drawn Built(const PriceRange& r, int width) {
  ChartScale scale;
  scale.Build(r, width);
  Drawn d{{scale.Ticks().begin(), scale.Ticks().end()}, {}};
  for (const ScaleLabel& l : scale.Labels()) d.labels.emplace_back(static_cast<long long>(l.value), l.x);
  return d;
}

TEST(ChartScale, TheWorkedRangeFrom80_5To109_5) {
  // 59 columns: price i sits at column 2i - 161, so 80 falls one column left of the chart.
  // Step 1.16: labels on the multiples of 5; 100 is a multiple of 100, so its tick is the
  // 100s' length, 12.
  const Drawn d = Built({80.5, 109.5}, 59);
  const std::vector<std::pair<long long, int>> labels = {{80, -1}, {85, 9}, {90, 19}, {95, 29}, {100, 39}, {105, 49}};
  EXPECT_EQ(d.labels, labels);
  for (int i = 81; i <= 109; ++i) {
    const int length = i == 100 ? 12 : i % 10 == 0 ? 10 : i % 5 == 0 ? 8 : 4;
    EXPECT_EQ(d.ticks[static_cast<std::size_t>(2 * i - 161)], length) << i;
  }
  EXPECT_EQ(std::count(d.ticks.begin(), d.ticks.end(), 0), 59 - 29);
  EXPECT_EQ(workbench::ScaleLabelText({100, 39}), "100");
}

TEST(ChartScale, OrdinaryRangesDrawAsTheTableWalkedIntegerByInteger) {
  struct Case {
    PriceRange range;
    int width;
  };
  const Case cases[] = {
      {{80.5, 109.5}, 1920},    {{0.0001, 105}, 200},   {{0.0001, 105}, 1919},   {{3.7, 61.2}, 7},
      {{0.5, 2000.5}, 640},     {{13.2, 26000.7}, 640}, {{0.0001, 99999}, 1920}, {{999.5, 1000.5}, 300},
      {{0.0001, 300000}, 100},  {{250, 40000}, 2},      {{5, 5000}, 1},          {{100.2, 100.9}, 50},
      {{49999.1, 50000.2}, 33}, {{0.0001, 9.75}, 1920},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  std::mt19937 random(13);
  for (int n = 0; n < 300; ++n) {
    const double xmin = std::uniform_real_distribution<double>(0.0001, 20000)(random);
    const double span = std::pow(10.0, std::uniform_real_distribution<double>(-2, 4.7)(random));
    all.push_back({{xmin, xmin + span}, std::uniform_int_distribution<int>(1, 2000)(random)});
  }
  for (const Case& c : all) {
    const Drawn walked = Walked(c.range, c.width), built = Built(c.range, c.width);
    EXPECT_EQ(built.ticks, walked.ticks) << c.range.xmin << " to " << c.range.xmax << " on " << c.width;
    EXPECT_EQ(built.labels, walked.labels) << c.range.xmin << " to " << c.range.xmax << " on " << c.width;
  }
}

TEST(ChartScale, AVeryWideRangeMarksEveryColumnWithoutVisitingEveryPrice) {
  // Ten trillion integers: the longest tick everywhere, no labels (step 4e11).
  ChartScale scale;
  scale.Build({0.0001, 1e13}, 1920);
  EXPECT_TRUE(scale.Labels().empty());
  EXPECT_EQ(std::count(scale.Ticks().begin(), scale.Ticks().end() - 1, 14), 1919);

  // Beyond any 64-bit integer, and a range whose two ends are one such price.
  scale.Build({0.0001, 1e300}, 640);
  EXPECT_EQ(std::count(scale.Ticks().begin(), scale.Ticks().end(), 14), 640);
  scale.Build({1e300, 1e300}, 640);
  ASSERT_EQ(scale.Labels().size(), 1u);
  EXPECT_EQ(scale.Labels()[0].x, 319);
  EXPECT_EQ(workbench::ScaleLabelText(scale.Labels()[0]).left(4), "1000");
}

TEST(ChartScale, EndsThatMeetGiveOneTickInTheMiddleAndCrossedEndsNone) {
  ChartScale scale;
  scale.Build({100, 100}, 101);
  std::vector<std::uint8_t> ticks(101, 0);
  ticks[50] = 12;
  EXPECT_EQ(std::vector<std::uint8_t>(scale.Ticks().begin(), scale.Ticks().end()), ticks);
  ASSERT_EQ(scale.Labels().size(), 1u);
  EXPECT_EQ(scale.Labels()[0].x, 50);
  EXPECT_EQ(static_cast<long long>(scale.Labels()[0].value), 100);

  scale.Build({100.25, 100.25}, 1);  // one column: the tick of 100 on it
  EXPECT_EQ(scale.Ticks()[0], 12);

  scale.Build({105, 95}, 50);  // Trunc(xmax) < Trunc(xmin): nothing
  EXPECT_EQ(std::count(scale.Ticks().begin(), scale.Ticks().end(), 0), 50);
  EXPECT_TRUE(scale.Labels().empty());

  scale.Build({NAN, 100}, 50);
  EXPECT_TRUE(scale.Labels().empty());
  scale.Build({10, 20}, 0);
  EXPECT_TRUE(scale.Ticks().empty());
}

}  // namespace
}  // namespace workbenchtest
