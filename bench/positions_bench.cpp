// What the trader waits for in the option dialog and the position list: one keystroke
// in the price field (the change event, the 10000-point search and the volatility
// written), and a rebuild of the list of 10000 positions.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeyEvent>

#include "translation/dictionary.h"
#include "vcl/application.h"
#include "workbench/edit_option_form.h"
#include "workbench/main_form.h"
#include "workbench/windows.h"

namespace {

// The program started in German, its main window shown.
class Started {
 public:
  Started() {
    workbench::CreateWindows(application_);
    MainForm->commandline = {"language", "0"};
    MainForm->Show();
  }
  ~Started() {
    MainForm->changed = false;
    MainForm->Close();
    translation::FreeDictionary();
  }

 private:
  vcl::TApplication application_;
};

void Key(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
}

// Alternately types a digit at the end of the price and takes it back: each is one
// keystroke that changes the text.
void BM_PriceKeystroke(benchmark::State& state) {
  Started started;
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
  Started started;
  const int positions = static_cast<int>(state.range(0));
  for (int i = 0; i < positions; ++i) {
    *MainForm->roduzura->Add() = OptionPosition{std::uint8_t(i % 7 == 0),
                                                std::uint8_t(i % 2),
                                                std::uint8_t(i % 3 != 0),
                                                1 + i % 50,
                                                80.0 + i % 40,
                                                100.25,
                                                (i % 2 ? 1 : -1) * (2.5 + i % 11),
                                                20.0 + i % 30 + 0.125,
                                                45000.5 + i % 100,
                                                45100.75 + i % 200};
  }
  MainForm->ListView1->SetItemIndex(1);
  for (auto _ : state) MainForm->ListRoduzura();
  if (MainForm->ListView1->ItemCount() != positions) state.SkipWithError("the list does not show every position");
  state.SetItemsProcessed(state.iterations() * positions);
}
BENCHMARK(BM_ListRoduzura)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
