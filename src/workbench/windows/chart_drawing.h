#pragma once
// Draws a chart model's last run into the chart's bitmap: sized to the model's columns
// and rows, a white fill, the display-date curve with the dot at the price column and the
// cursor's cross and read-out, the final curve over it, the dashed zero level, then the
// price scale along the top edge.
namespace vcl {
class TBitmap;
}  // namespace vcl

namespace workbench {

class ChartModel;

void DrawChart(const ChartModel& model, vcl::TBitmap& bit);
// The white fill alone, at the bitmap's size: a chart that could not be computed.
void ClearChart(vcl::TBitmap& bit);

}  // namespace workbench
