// Entry point of the tests on a real X server: the test's own Xvfb with openbox, then
// one QApplication on it (Qt's xcb platform) with the Qt defaults of the platform's
// services, as the programs' main blocks install them, in a private sandbox.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>

#include "platform/qt/qt_defaults.h"
#include "sandbox.h"
#include "virtual_display.h"
#include "window_manager.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  const testsupport::VirtualDisplay display;
  if (display.name().isEmpty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  qputenv("DISPLAY", display.name().toLocal8Bit());
  const displaytest::WindowManager manager(display.name().toStdString());
  if (!manager.failure().empty()) {
    std::fprintf(stderr, "%s\n", manager.failure().c_str());
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  testsupport::Sandbox sandbox;
  QApplication app(argc, argv);
  QApplication::setApplicationName("RoduzuraTests");
  platform::qt::InstallQtDefaults();
  return RUN_ALL_TESTS();
}
