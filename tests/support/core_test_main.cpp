// Entry point of the tests of the non-GUI libraries: a QCoreApplication and a
// private sandbox for the process. ctest starts one process per test.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "sandbox.h"

int main(int argc, char** argv) {
  testsupport::Sandbox sandbox;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("RoduzuraTests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
