// The program setup: installs the files that "Install.log" beside it lists.
#include <QApplication>
#include <QStringList>

#include "installer/windows/setup_main.h"
#include "platform/file_size_limit.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_defaults.h"

int main(int argc, char** argv) {
  // A write refused under a file-size limit is reported by the copy, not a killed program.
  platform::IgnoreFileSizeLimitSignal();
  // The arguments as given, before Qt takes its own options out of them.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QApplication qt(argc, argv);
  platform::qt::InstallQtDefaults();
  platform::qt::InstallProgramIcon();
  return installer::SetupMain(arguments, QApplication::applicationFilePath());
}
