// The translation editor: filling its grid from 2000 and 100000 rows of 30 filled
// columns, hidden (before a showing) and shown (after a deletion), opening it on 2000
// rows (fill, show, first paint), and one edit with the save that follows once its
// delay has run out (the timer's event is fired here instead of waiting the second).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "dictionary_rows.h"
#include "translation/dictionary.h"
#include "translation/windows/translate_form.h"

namespace {

void BM_FillStringGrid(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  bench::LoadDictionaryRows(rows);
  TTranslateForm form(nullptr);
  for (auto _ : state) {
    form.FillStringGrid();
    benchmark::DoNotOptimize(form.StringGrid1->RowCount());
  }
  translation::FreeDictionary();
  state.SetItemsProcessed(state.iterations() * rows * translation::kColumns);
}
BENCHMARK(BM_FillStringGrid)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The refill after a deletion, while the window is shown.
void BM_RefillShown(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  bench::LoadDictionaryRows(rows);
  TTranslateForm form(nullptr);
  form.FillStringGrid();
  form.Show();
  QApplication::processEvents();
  for (auto _ : state) {
    form.FillStringGrid();
    QApplication::processEvents();
  }
  form.Hide();
  translation::FreeDictionary();
  state.SetItemsProcessed(state.iterations() * rows * translation::kColumns);
}
BENCHMARK(BM_RefillShown)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the user waits for: the grid filled, the window shown and painted.
void BM_OpenEditor2000(benchmark::State& state) {
  bench::LoadDictionaryRows(2000);
  TTranslateForm form(nullptr);
  for (auto _ : state) {
    form.FillStringGrid();
    form.Show();
    form.Window()->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    form.Hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  translation::FreeDictionary();
}
BENCHMARK(BM_OpenEditor2000)->Unit(benchmark::kMillisecond);

void BM_EditAndDelayedSave2000(benchmark::State& state) {
  bench::LoadDictionaryRows(2000);
  TTranslateForm form(nullptr);
  form.FillStringGrid();
  int n = 0;
  for (auto _ : state) {
    const QString text = QStringLiteral("Übersetzung %1").arg(++n);
    form.StringGrid1->SetCells(5, 1000, text);
    form.StringGrid1->OnSetEditText(form.StringGrid1, 5, 1000, text);
    form.Timer1->OnTimer(form.Timer1);  // the delay has run out
  }
  if (form.Timer1->Enabled()) state.SkipWithError("the save is still pending");
  translation::FreeDictionary();
}
BENCHMARK(BM_EditAndDelayedSave2000)->Unit(benchmark::kMillisecond);

}  // namespace
