// The chart drawn into its bitmap, checked pixel by pixel on a small project at a small
// size: background, the curves' colours on both sides of zero, the dot, the cross, the
// dashed zero level and the ticks.
#include "workbench/windows/chart_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "chart_positions.h"
#include "vcl/graphics.h"
#include "workbench/chart_model.h"

namespace workbenchtest {
namespace {

constexpr QRgb kWhite = 0xFFFFFF, kGreen = 0x008000, kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0, kLime = 0x00FF00;

QRgb At(const vcl::TBitmap& bit, int x, int y) { return bit.Image().pixel(x, y) & 0xFFFFFF; }

// A bull call spread 50 days before expiry, at 90 x 120 pixels over 84.75 to 120.25: a
// loss below about 104, a gain above; the final curve flat at both ends.
class ChartDrawingTest : public ::testing::Test {
 protected:
  std::vector<OptionPosition> positions = Positions(
      {{.strike = 100, .underlying = 95, .price = 6}, {.buy = false, .strike = 110, .underlying = 95, .price = -2}});
  workbench::ChartInputs in = Inputs(90, 120);
  workbench::ChartModel model;
  vcl::TBitmap bit;

  void Draw() {
    model.Run(positions, in);
    workbench::DrawChart(model, bit);
  }
  int DisplayRow(int k) const { return model.DisplayCurve().rows[static_cast<std::size_t>(k)]; }
  int FinalRow(int k) const { return model.FinalCurve().rows[static_cast<std::size_t>(k)]; }
};

TEST_F(ChartDrawingTest, CurvesInTheirColoursOnBothSidesOfZero) {
  in.cursorx = 500;  // the cross at the right end, out of the way
  in.kurs = 1e6;
  Draw();
  ASSERT_TRUE(model.HasCurves());
  EXPECT_EQ(bit.Width(), 90);
  EXPECT_EQ(bit.Height(), 120);
  EXPECT_EQ(At(bit, 0, 119), kWhite);
  EXPECT_EQ(At(bit, 45, 22), kWhite);

  // Each segment starts on its left column's row, in the colour of its right-hand end;
  // the final curve is drawn over the display curve.
  // Pixels the final curve, the zero level or the cross (along the right end's row) may cover are left out.
  const int crossRow = DisplayRow(model.CursorColumn());
  int gains = 0, losses = 0;
  for (int k = 1; k + 1 < 85; ++k) {
    const int y = DisplayRow(k);
    const auto [low, high] = std::minmax({FinalRow(k - 1), FinalRow(k), FinalRow(k + 1)});
    if ((y >= low - 2 && y <= high + 2) || model.ZeroRow() == y || y == crossRow) continue;
    const bool gain = model.DisplayCurve().aboveZero[static_cast<std::size_t>(k + 1)] != 0;
    EXPECT_EQ(At(bit, k, y), gain ? kGreen : kRed) << k;
    (gain ? gains : losses) += 1;
  }
  EXPECT_GT(gains, 5);
  EXPECT_GT(losses, 5);
  for (int k = 1; k + 1 < 90; ++k) {
    if (model.ZeroRow() == FinalRow(k)) continue;
    const bool gain = model.FinalCurve().aboveZero[static_cast<std::size_t>(k + 1)] != 0;
    EXPECT_EQ(At(bit, k, FinalRow(k)), gain ? kBlue : kBlack) << k;
  }
  // The final curve's ends: the spread's loss at the bottom left, its gain at the top right.
  EXPECT_EQ(FinalRow(0), 104);
  EXPECT_EQ(FinalRow(89), 29);
}

TEST_F(ChartDrawingTest, TheDotAtThePriceAndTheCrossAtTheCursor) {
  in.kurs = 94;
  in.cursorx = 70;
  Draw();
  const int k = model.PriceColumn();
  const int y = DisplayRow(k);
  ASSERT_GT(k, 5);
  const QRgb dot = model.DisplayCurve().aboveZero[static_cast<std::size_t>(k)] != 0 ? kGreen : kRed;
  // Filled in the curve's colour there, inside the box from (k - 3, y - 3) to (k + 3, y + 3).
  for (const QPoint p : {QPoint(k - 2, y - 1), QPoint(k - 2, y + 1), QPoint(k + 1, y - 2), QPoint(k + 1, y + 1)}) {
    EXPECT_EQ(At(bit, p.x(), p.y()), dot) << p.x() << "," << p.y();
  }
  EXPECT_NE(At(bit, k - 4, y - 4), dot);

  // The cross: from the cursor to the left edge and to the top edge, each without its end.
  const int cy = DisplayRow(model.CursorColumn());
  EXPECT_EQ(At(bit, 70, cy - 5), kBlack);
  EXPECT_EQ(At(bit, 70, 1), kBlack);
  EXPECT_EQ(At(bit, 3, cy), kBlack);
  EXPECT_EQ(At(bit, 40, cy), kBlack);
  // Its read-out below and right of the cursor, black on the background.
  int ink = 0;
  for (int y2 = cy + 1; y2 < cy + 12; ++y2) {
    for (int x = 71; x < 90; ++x) ink += At(bit, x, y2) != kWhite ? 1 : 0;
  }
  EXPECT_GT(ink, 10);
}

TEST_F(ChartDrawingTest, TheZeroLevelIsDashedAndTheTicksHaveTheirLengths) {
  in.cursorx = 500;
  Draw();
  ASSERT_TRUE(model.ZeroRow());
  int lime = 0, gaps = 0;
  for (int x = 0; x < 90; ++x) {
    const QRgb p = At(bit, x, *model.ZeroRow());
    lime += p == kLime ? 1 : 0;
    gaps += p == kWhite ? 1 : 0;
  }
  EXPECT_GT(lime, 45);
  EXPECT_GT(gaps, 5);

  // Step 1.42: every integer from 85 to 120 ticked, the 5s and 10s longer and labelled.
  int seen[15] = {};
  const auto ticks = model.Scale().Ticks();
  for (int x = 0; x < 90; ++x) {
    const int length = ticks[static_cast<std::size_t>(x)];
    if (length == 0) continue;
    ++seen[length];
    EXPECT_EQ(At(bit, x, 0), kBlack) << x;
    EXPECT_EQ(At(bit, x, length - 1), kBlack) << x;
    EXPECT_EQ(At(bit, x, length), kWhite) << x;
  }
  EXPECT_EQ(seen[12], 1);  // 100
  EXPECT_EQ(seen[10], 3);  // 90, 110, 120
  EXPECT_EQ(seen[8], 4);   // 85, 95, 105, 115
  EXPECT_EQ(seen[4], 28);
  // Labels hang from row 15.
  int ink = 0;
  for (int x = 0; x < 90; ++x) ink += At(bit, x, 20) != kWhite ? 1 : 0;
  EXPECT_GT(ink, 5);
}

}  // namespace
}  // namespace workbenchtest
