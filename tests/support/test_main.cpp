// Test entry point: one QApplication (offscreen unless a platform is set) with the
// Qt defaults of the platform's services and what the program does for short memory,
// as the programs' main blocks install them, and a private sandbox for the whole process. ctest starts one
// process per test.
#include <gtest/gtest.h>
#include <QApplication>

#include "platform/memory.h"
#include "platform/qt/qt_defaults.h"
#include "sandbox.h"

int main(int argc, char** argv) {
  platform::PrepareForShortMemory();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::Sandbox sandbox;
  QApplication app(argc, argv);
  QApplication::setApplicationName("RoduzuraTests");
  platform::qt::InstallQtDefaults();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
