#pragma once
// What the workbench benchmarks start from: the program started in German with its
// main window shown, and a project of sample positions of every kind.
#include "common/dynaarray.h"
#include "sample_positions.h"
#include "translation/dictionary.h"
#include "vcl/application.h"
#include "workbench/option_position.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace bench {

// `count` positions in place of the container's: calls and puts, bought and sold, some
// switched off; `volatilityShift` is added to every volatility.
inline void FillSamplePositions(TDynaArrayOf<OptionPosition>& positions, int count, double volatilityShift = 0) {
  positions.Clear();
  for (int i = 0; i < count; ++i) *positions.Add() = testsupport::SamplePosition(i, volatilityShift);
}

// The windows created, the main window shown in German; at the end the project's changes
// dropped, the window closed and the dictionary freed.
class StartedWorkbench {
 public:
  StartedWorkbench() {
    workbench::CreateWindows(application_);
    MainForm->commandline = {"language", "0"};
    MainForm->Show();
  }
  ~StartedWorkbench() {
    MainForm->changed = false;
    MainForm->Close();
    translation::FreeDictionary();
  }
  StartedWorkbench(const StartedWorkbench&) = delete;
  StartedWorkbench& operator=(const StartedWorkbench&) = delete;

 private:
  vcl::TApplication application_;
};

}  // namespace bench
