// What the chart costs on every mouse move at 1920 x 600 pixels: a full repaint through
// the main window (the model's passes, the drawing into bit, the copy onto the paint box,
// gewinnEd and the totals) with 10 and with 100 positions, a mouse move over it, and the
// repaint's parts alone. The passes spread over the cores: wall time counts.
#include <benchmark/benchmark.h>

#include "platform/parallel_blocks.h"
#include "vcl/application.h"
#include "vcl/graphics.h"
#include "vcl/paintbox.h"
#include "workbench/windows/chart_drawing.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace {

constexpr int kWidth = 1920, kHeight = 600;
constexpr double kToday = 45000;

// A project as a trader builds one: calls and puts, bought and sold, strikes around 100,
// several expiries, all bought before the display day.
void FillProject(TDynaArrayOf<OptionPosition>& positions, int count) {
  positions.Clear();
  for (int i = 0; i < count; ++i) {
    *positions.Add() = OptionPosition{.deactivated = 0,
                                      .islong = static_cast<std::uint8_t>(i % 3 != 1),
                                      .iscall = static_cast<std::uint8_t>(i % 2),
                                      .quantity = 1 + i % 5,
                                      .strike = 80.0 + (i * 7) % 41,
                                      .underlying = 100,
                                      .price = (i % 3 != 1 ? 1 : -1) * (2.5 + i % 9),
                                      .volatility = 18.0 + i % 15,
                                      .purchasedate = kToday - 10 - i % 20,
                                      .expirydate = kToday + 20 + (i % 6) * 30};
  }
}

// The windows as the program makes them, the chart 1920 x 600, a project of `count`
// positions, the current price and the display day set.
class ChartWindow {
 public:
  explicit ChartWindow(int count) {
    workbench::CreateWindows(application_);
    MainForm->Show();
    FillProject(*MainForm->roduzura, count);
    MainForm->DatumAnzeigeEd->SetDateTime(kToday + 0.5);
    MainForm->KursEd->SetValue(101);
    MainForm->PaintBox1->SetAlign(vcl::TAlign::alNone);
    MainForm->PaintBox1->SetBounds(0, 0, kWidth, kHeight);
    MainForm->PaintBox1->Widget()->grab();  // the paint box's own picture at that size
  }
  ~ChartWindow() {
    MainForm->SetUnChanged();
    MainForm->Close();
  }
  ChartWindow(const ChartWindow&) = delete;
  ChartWindow& operator=(const ChartWindow&) = delete;

 private:
  vcl::TApplication application_;
};

workbench::ChartInputs Inputs() {
  workbench::ChartInputs in;
  in.width = kWidth;
  in.height = kHeight;
  in.kurs = 101;
  in.displayDate = kToday + 0.5;
  in.endDate = kToday + 0.5;
  in.multi = 100;
  in.orderGeb = 2;
  in.zins = 1;
  in.cursorx = 700;
  return in;
}

void BM_ChartRepaint(benchmark::State& state) {
  const ChartWindow window(static_cast<int>(state.range(0)));
  for (auto _ : state) MainForm->PaintBox1Paint(MainForm);
  benchmark::DoNotOptimize(MainForm->InfoLabel->Caption());
}
BENCHMARK(BM_ChartRepaint)->ArgName("positions")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mouse sweeps across the chart, a repaint at every move.
void BM_ChartMouseMove(benchmark::State& state) {
  const ChartWindow window(static_cast<int>(state.range(0)));
  int x = 0;
  for (auto _ : state) {
    MainForm->PaintBox1->OnMouseMove(MainForm->PaintBox1, {}, x, 300);
    x = (x + 7) % kWidth;
  }
}
BENCHMARK(BM_ChartMouseMove)->ArgName("positions")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts: the four passes and the scale as data (on one thread, and on every core:
// threads 0); the drawing into the bitmap; the totals.
void BM_ChartModel(benchmark::State& state) {
  OptionPosition* cursor = nullptr;
  TDynaArrayOf<OptionPosition> positions(&cursor);
  FillProject(positions, static_cast<int>(state.range(0)));
  workbench::ChartModel model;
  platform::UseBlockThreads(static_cast<int>(state.range(1)));
  for (auto _ : state) model.Run(positions.Records(), Inputs());
  platform::UseBlockThreads(0);
}
BENCHMARK(BM_ChartModel)
    ->ArgNames({"positions", "threads"})
    ->ArgsProduct({{10, 100}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ChartDrawing(benchmark::State& state) {
  OptionPosition* cursor = nullptr;
  TDynaArrayOf<OptionPosition> positions(&cursor);
  FillProject(positions, 10);
  workbench::ChartModel model;
  model.Run(positions.Records(), Inputs());
  vcl::TBitmap bit;
  for (auto _ : state) workbench::DrawChart(model, bit);
}
BENCHMARK(BM_ChartDrawing)->Unit(benchmark::kMillisecond);

void BM_ChartTotals(benchmark::State& state) {
  OptionPosition* cursor = nullptr;
  TDynaArrayOf<OptionPosition> positions(&cursor);
  FillProject(positions, static_cast<int>(state.range(0)));
  workbench::ChartTotals totals;
  for (auto _ : state) {
    benchmark::DoNotOptimize(totals.Compute(positions.Records(), Inputs(), {.cost = 10, .fees = 4}));
  }
}
BENCHMARK(BM_ChartTotals)->ArgName("positions")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
