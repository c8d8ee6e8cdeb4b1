// What the chart costs on every mouse move: drawing a full picture into a bitmap
// through the canvas, and the JPEG export of such a picture.
#include <benchmark/benchmark.h>
#include <cmath>

#include "platform/floattext.h"
#include "vcl/graphics.h"
#include "vcl/jpeg.h"

namespace {

// A chart-sized picture: white fill, two curves of one segment per column, a
// dashed zero line, 30 ticks with labels and a read-out.
void DrawChart(vcl::TBitmap& bit, int width, int height) {
  bit.SetSize(width, height);
  vcl::TCanvas& c = bit.Canvas();
  c.Pen.Color = Qt::white;
  c.Brush.Color = Qt::white;
  c.Brush.Style = vcl::TBrushStyle::bsSolid;
  c.Rectangle(0, 0, width, height);
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < width; ++k) {
      const int y = height / 2 + static_cast<int>(std::sin(k * 0.02 + pass) * height / 3);
      c.Pen.Color = y > height / 2 ? QColor(255, 0, 0) : QColor(0, 128, 0);
      if (k == 0) {
        c.MoveTo(0, y);
      } else {
        c.LineTo(k, y);
      }
    }
  }
  c.Pen.Color = QColor(0, 255, 0);
  c.Pen.Style = vcl::TPenStyle::psDash;
  c.MoveTo(0, height / 2);
  c.LineTo(width, height / 2);
  c.Pen.Style = vcl::TPenStyle::psSolid;
  c.Pen.Color = Qt::black;
  c.TransparentText = true;
  for (int i = 0; i < 30; ++i) {
    const int x = i * width / 30;
    c.MoveTo(x, 0);
    c.LineTo(x, 10);
    const QString label = QString::number(80 + i);
    c.TextOut(x - c.TextWidth(label) / 2, 15, label);
  }
  c.TextOut(width / 2, height / 2, platform::FormatFixed(95.25, 2) + "; " + platform::FormatFixed(-150, 2));
}

void BM_ChartPictureThroughCanvas(benchmark::State& state) {
  vcl::TBitmap bit;
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawChart(bit, width, 300);
    benchmark::DoNotOptimize(bit.Image().constBits());
  }
}
BENCHMARK(BM_ChartPictureThroughCanvas)->Arg(640)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_JpegExportOfChart(benchmark::State& state) {
  vcl::TBitmap bit;
  DrawChart(bit, 640, 300);
  vcl::TJPEGImage jpeg;
  for (auto _ : state) {
    jpeg.Assign(bit);
    benchmark::DoNotOptimize(jpeg.Encode());
  }
}
BENCHMARK(BM_JpegExportOfChart)->Unit(benchmark::kMicrosecond);

void BM_FixedNotation(benchmark::State& state) {
  double value = 12345.678901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatFixed(value, 4));
    value += 0.0001;
  }
}
BENCHMARK(BM_FixedNotation);

}  // namespace
