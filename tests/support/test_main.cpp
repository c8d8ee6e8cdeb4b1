// Test entry point: one QApplication (offscreen unless a platform is set) and a
// private sandbox for the whole process. ctest starts one process per test.
#include <gtest/gtest.h>
#include <QApplication>

#include "sandbox.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::Sandbox sandbox;
  QApplication app(argc, argv);
  QApplication::setApplicationName("RoduzuraTests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
