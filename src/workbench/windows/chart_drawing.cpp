/*
 * Paints a chart model into a bitmap. DrawChart resizes and clears the bitmap, draws both curves
 * when the model has them, then the dashed zero line and the price scale, so each later part lies
 * over the earlier ones. Each curve holds one row per column, with a profit-or-loss flag choosing
 * its colour. Only the display curve carries the price dot and the cursor's cross and read-out.
 */
#include "workbench/windows/chart_drawing.h"

#include "vcl/graphics.h"
#include "workbench/chart_model.h"

namespace workbench {
namespace {

// White, the fill that both ClearChart and DrawChart start from.
const QColor kBackground(255, 255, 255);
// Display curve: green above zero, red below; final curve: blue above, black below.
const QColor kDisplayProfit(0, 128, 0);
const QColor kDisplayLoss(255, 0, 0);
const QColor kFinalProfit(0, 0, 255);
const QColor kFinalLoss(0, 0, 0);
const QColor kCursor(0, 0, 0);
const QColor kScale(0, 0, 0);
const QColor kZeroLevel(0, 255, 0);
// Half the width of the price dot in pixels: the dot spans 6 by 6 around its point.
constexpr int kDotRadius = 3;

// One segment per column, each in the colour of its right-hand end. On the display curve
// the dot and the cross are drawn where the curve reaches their columns, and the curve
// goes on from there.
void DrawCurve(const ChartModel& model, vcl::TCanvas& canvas, ChartCurve curve, const QColor& profit,
               const QColor& loss, bool display) {
  // rows has one entry per pixel column; aboveZero is read at the same index.
  const int columns = static_cast<int>(curve.rows.size());
  for (int k = 0; k < columns; ++k) {
    const int y = curve.rows[static_cast<std::size_t>(k)];
    // The colour is chosen before the segment into column k is drawn, so each segment takes its
    // right end's colour; at a zero crossing between columns 9 and 10, column 10's flag decides.
    canvas.Pen.Color = curve.aboveZero[static_cast<std::size_t>(k)] != 0 ? profit : loss;
    if (k == 0) {
      canvas.MoveTo(0, y);
    } else {
      canvas.LineTo(k, y);
    }
    if (!display) continue;
    // The dot uses the pen's current colour, so it shows profit or loss at the price.
    if (k == model.PriceColumn()) {
      canvas.Brush.Color = canvas.Pen.Color;
      canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
      canvas.Ellipse(k - kDotRadius, y - kDotRadius, k + kDotRadius, y + kDotRadius);
    }
    if (k == model.CursorColumn()) {
      const int x = model.Cursorx();
      canvas.Pen.Color = kCursor;
      // Lines run from the cursor point to the left edge and up to the top edge, and the read-out
      // is written at that point.
      canvas.MoveTo(x, y);
      canvas.LineTo(0, y);
      canvas.MoveTo(x, y);
      canvas.LineTo(x, 0);
      canvas.TextOut(x, y, model.CursorReadout());
      // Puts the pen back on the curve's point so the next segment starts there; the next column
      // sets the colour again.
      canvas.MoveTo(k, y);
    }
  }
}

void DrawScale(const ChartScale& scale, vcl::TCanvas& canvas) {
  canvas.Pen.Color = kScale;
  const std::span<const std::uint8_t> ticks = scale.Ticks();
  // Column x gets a tick from the top edge down ticks[x] pixels; an entry of 0 means no tick.
  for (std::size_t x = 0; x < ticks.size(); ++x) {
    if (ticks[x] == 0) continue;
    canvas.MoveTo(static_cast<int>(x), 0);
    canvas.LineTo(static_cast<int>(x), ticks[x]);
  }
  for (const ScaleLabel& label : scale.Labels()) {
    const QString text = ScaleLabelText(label);
    // Each label is centred on its x by half its width: text 40 pixels wide at x 100 starts at 80.
    canvas.TextOut(label.x - canvas.TextWidth(text) / 2, kScaleLabelTop, text);
  }
}

}  // namespace

void ClearChart(vcl::TBitmap& bit) {
  vcl::TCanvas& canvas = bit.Canvas();
  canvas.Pen = {kBackground, vcl::TPenStyle::psSolid, 1};
  canvas.Brush = {kBackground, vcl::TBrushStyle::bsSolid};
  // Pen and brush share the background colour, so the border and the fill are one colour.
  canvas.Rectangle(0, 0, bit.Width(), bit.Height());
}

void DrawChart(const ChartModel& model, vcl::TBitmap& bit) {
  // Resized before the fill, so the fill covers the model's new width and height.
  bit.SetSize(model.Width(), model.Height());
  ClearChart(bit);
  vcl::TCanvas& canvas = bit.Canvas();
  canvas.FontColor = kScale;
  canvas.TransparentText = true;

  if (model.HasCurves()) {
    // Display curve first, so the final curve is painted over it where they meet.
    DrawCurve(model, canvas, model.DisplayCurve(), kDisplayProfit, kDisplayLoss, true);
    DrawCurve(model, canvas, model.FinalCurve(), kFinalProfit, kFinalLoss, false);
  }
  if (const std::optional<int> row = model.ZeroRow()) {
    canvas.Pen.Color = kZeroLevel;
    canvas.Pen.Style = vcl::TPenStyle::psDash;
    canvas.Brush.Style = vcl::TBrushStyle::bsClear;
    canvas.MoveTo(0, *row);
    canvas.LineTo(bit.Width(), *row);
    // Back to solid, so the scale's ticks drawn next are not dashed.
    canvas.Pen.Style = vcl::TPenStyle::psSolid;
  }
  DrawScale(model.Scale(), canvas);
}

}  // namespace workbench
