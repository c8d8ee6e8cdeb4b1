// The main block of Roduzura: no arguments of its own; the main window reads the
// command line when it is first shown.
#include <QApplication>
#include <QThreadPool>

#include "platform/file_size_limit.h"
#include "platform/memory.h"
#include "platform/parallel_blocks.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_defaults.h"
#include "vcl/application.h"
#include "workbench/windows/windows.h"

int main(int argc, char** argv) {
  platform::PrepareForShortMemory();
  platform::IgnoreFileSizeLimitSignal();
  QApplication qt(argc, argv);
  platform::qt::InstallQtDefaults(platform::qt::DrawingThreads::kLater);
  platform::qt::InstallProgramIcon();
  // The chart's helpers, made by a drawing thread once those run, not by this one.
  QThreadPool::globalInstance()->start([] { platform::StartBlockThreads(); });
  vcl::TApplication application;
  workbench::CreateWindows(application);
  // They started meanwhile; before the first window shows and a project may be read.
  platform::qt::WaitForDrawingThreads();
  application.Run();
  return 0;
}
