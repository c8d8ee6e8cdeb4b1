/*
 * Checks when the wait cursor is set and cleared around a real copy. The status text must be sent
 * before the override cursor goes up, and each error box must come only after the cursor is gone
 * again.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>

#include "installer/copy_file.h"
#include "installer/progress_status.h"
#include "sandbox.h"
#include "scripted_services.h"

using namespace installer;

namespace {

// Records whether the wait cursor was still up when each box came.
class CursorAtBox final : public platform::MessageBoxService {
 public:
  // Replaces the message-box service for its lifetime and unsets it on destruction, so no later
  // code calls a destroyed object.
  CursorAtBox() { platform::SetMessageBoxService(this); }
  ~CursorAtBox() override { platform::SetMessageBoxService(nullptr); }
  int Show(const QString&, const QString&, unsigned) override {
    waitAtBox.push_back(QGuiApplication::overrideCursor() != nullptr);
    return platform::IDOK;
  }
  std::vector<bool> waitAtBox;
};

}  // namespace

TEST(CopyOneFileCursor, StatusBeforeTheWaitCursorAndArrowAgainBeforeTheErrorBox) {
  testsupport::Sandbox box;
  CursorAtBox boxes;
  QFile src(box.root() + "/src");
  ASSERT_TRUE(src.open(QIODevice::WriteOnly));
  src.write("x");
  src.close();

  // Starts true, so the check below also fails when no status is sent at all.
  bool waitAtStatus = true;
  ProgressStatus.Bind([&](const QString&) { waitAtStatus = QGuiApplication::overrideCursor() != nullptr; });
  CopyOneFile(src.fileName(), box.root() + "/dst");
  EXPECT_FALSE(waitAtStatus);  // the status text comes first
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A missing source and a missing destination folder each give one box.
  CopyOneFile(box.root() + "/missing", box.root() + "/dst2");
  CopyOneFile(src.fileName(), box.root() + "/nofolder/dst");
  ProgressStatus.Bind({});
  EXPECT_EQ(boxes.waitAtBox, (std::vector<bool>{false, false}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
