// What the trader waits for in the option dialog and the position list: one keystroke
// in the price field (the change event, the 10000-point search and the volatility
// written), and a rebuild of the list of 100 to 1000000 positions, drawn.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeyEvent>

#include "started_workbench.h"
#include "workbench/windows/edit_option_form.h"

namespace {

void Key(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
}

// Alternately types a digit at the end of the price and takes it back: each is one
// keystroke that changes the text.
void BM_PriceKeystroke(benchmark::State& state) {
  const bench::StartedWorkbench started;
  TEditOptionForm& d = *EditOptionForm;
  d.OptionPriceEd->SetText(QStringLiteral("1.2"));
  QWidget* field = d.OptionPriceEd->Widget();
  Key(field, Qt::Key_5, QStringLiteral("5"));
  if (d.OptionPriceEd->Text() != QStringLiteral("1.25")) state.SkipWithError("the keystroke did not reach the field");
  bool typed = true;
  for (auto _ : state) {
    if (typed) {
      Key(field, Qt::Key_Backspace, QString());
    } else {
      Key(field, Qt::Key_5, QStringLiteral("5"));
    }
    typed = !typed;
  }
  benchmark::DoNotOptimize(d.VolEd->Text());
}
BENCHMARK(BM_PriceKeystroke)->Unit(benchmark::kMicrosecond);

void BM_ListRoduzura(benchmark::State& state) {
  const bench::StartedWorkbench started;
  const int positions = static_cast<int>(state.range(0));
  bench::FillSamplePositions(*MainForm->roduzura, positions, 0.125);  // volatilities such as 20.125
  MainForm->ListView1->SetItemIndex(1);
  for (auto _ : state) {
    MainForm->ListRoduzura();
    benchmark::DoNotOptimize(MainForm->ListView1->Widget()->grab());  // drawn as on screen
  }
  if (MainForm->ListView1->ItemCount() != positions) state.SkipWithError("the list does not show every position");
  state.SetItemsProcessed(state.iterations() * positions);
}
BENCHMARK(BM_ListRoduzura)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
