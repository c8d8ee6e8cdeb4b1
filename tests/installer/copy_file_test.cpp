/*
 * Tests CopyOneFile on real files in a sandbox folder, with scripted message boxes that record
 * each box shown. The tests cover the copied bytes and the single status text, the mode and owner
 * of new and replaced files, the box for each failure, a copy that fails partway, and a
 * destination that is the source under another name.
 */
#include "installer/copy_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "file_size_limit.h"
#include "installed_files.h"
#include "installer/progress_status.h"
#include "sandbox.h"
#include "scripted_services.h"

using namespace installer;
using testsupport::CopyErrorText;
using testsupport::ReadFile;

namespace {

// Bytes that vary within a block and shift from one 4096-byte block to the next, so a misplaced or
// repeated block shows. For example, byte 0 is 0, byte 1 is 7, and byte 4096 is (28672 + 1) & 0xFF
// = 1.
QByteArray Pattern(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 4096) & 0xFF);
  return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

class CopyOneFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return box_.root() + "/" + name; }
  testsupport::Sandbox box_;
  testsupport::ScriptedMessageBoxes boxes_;
};

}  // namespace

TEST_F(CopyOneFileTest, CopiesEveryBlockAndShowsItsStatus) {
  // Empty, one byte, one below, at and one above 4096, a multiple of it, and a size that is none
  // of these, so every end of a block-wise copy is hit.
  for (const qsizetype size : {0, 1, 4095, 4096, 4097, 3 * 4096, 100000}) {
    SCOPED_TRACE(size);
    Write(path("src"), Pattern(size));
    std::vector<QString> seen;
    ProgressStatus.Bind([&](const QString& text) { seen.push_back(text); });
    CopyOneFile(path("src"), path("dst"));
    ProgressStatus.Bind({});
    EXPECT_EQ(ReadFile(path("dst")), Pattern(size));
    // Exactly one status per file, even when the file spans several blocks, with a carriage return
    // between the parts of the message.
    EXPECT_EQ(seen, std::vector<QString>{"Copy " + path("src") + "\r to \r" + path("dst") + "..."});
    EXPECT_EQ(ProgressStatus.Text(), seen.back());
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

// A new file is executable where the source is; a replaced one keeps its own mode, and
// its owner where the process may give it (the tests run as root).
TEST_F(CopyOneFileTest, ReplacesTheWholeDestinationAndKeepsTheProgramExecutable) {
  Write(path("dst"), Pattern(10000));
  // A mode and owner that differ from what the source would give, so the check after the copy
  // shows whether the replaced file kept its own.
  ASSERT_EQ(chmod(QFile::encodeName(path("dst")).constData(), 0604), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(QFile::encodeName(path("dst")).constData(), 4321, 4321), 0);
  }
  Write(path("src"), "short");
  ASSERT_TRUE(QFile::setPermissions(path("src"), QFile::permissions(path("src")) | QFile::ExeOwner));
  CopyOneFile(path("src"), path("new"));
  CopyOneFile(path("src"), path("dst"));
  EXPECT_EQ(ReadFile(path("dst")), "short");
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(path("new")).constData(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  ASSERT_EQ(stat(QFile::encodeName(path("dst")).constData(), &st), 0);
  // Masking with 07777 compares the permission bits together with setuid, setgid and sticky, and
  // leaves out the file type.
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CopyOneFileTest, FailuresShowTheErrorBoxAndLeaveTheDestination) {
  Write(path("src"), "data");
  Write(path("kept"), "old contents");
  QDir().mkdir(path("folder"));
  const struct {
    QString source;
    QString dest;
    const char* why;
  } cases[] = {
      {path("missing"), path("dst"), "source missing"},
      {path("src"), path("nofolder/dst"), "destination folder missing"},
      {path("src"), path("folder"), "destination is a folder"},
      {path("folder"), path("kept"), "source is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    boxes_.clear();
    CopyOneFile(c.source, c.dest);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(c.source, c.dest));
    EXPECT_EQ(boxes_.shown()[0].caption, "");
    EXPECT_EQ(boxes_.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
  }
  // Checked after all cases: no failing copy created a destination or a missing folder, or changed
  // an existing file.
  EXPECT_FALSE(QFile::exists(path("dst")));
  EXPECT_FALSE(QDir(path("nofolder")).exists());
  EXPECT_EQ(ReadFile(path("kept")), "old contents");
}

// A copy that fails partway (no file may grow beyond 6000 bytes, as on a full disk: the
// second block is stored only in part) shows the box and changes nothing: an installed
// file stays byte for byte, a new name gets no file, and no temporary file is left.
TEST_F(CopyOneFileTest, ACopyThatFailsPartwayLeavesTheOldFileOrNone) {
  Write(path("src"), Pattern(10000));
  Write(path("installed"), "old contents");
  for (const QString& dest : {path("installed"), path("new")}) {
    SCOPED_TRACE(dest.toStdString());
    boxes_.clear();
    {
      const testsupport::FileSizeLimit limit(6000);
      CopyOneFile(path("src"), dest);
    }
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(path("src"), dest));
  }
  EXPECT_EQ(ReadFile(path("installed")), "old contents");
  // Hidden and System in the listing also catch dot-named or special files, so a temporary file
  // left behind would show.
  EXPECT_EQ(QDir(box_.root()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
            (QStringList{"installed", "src"}));

  // A source that opens but cannot be read: its first read fails.
  boxes_.clear();
  CopyOneFile("/proc/self/mem", path("unread"));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText("/proc/self/mem", path("unread")));
  EXPECT_FALSE(QFile::exists(path("unread")));
}

TEST_F(CopyOneFileTest, OneFileUnderTwoNamesIsNeverEmptied) {
  Write(path("src"), Pattern(5000));
  ASSERT_TRUE(QFile::link(path("src"), path("symlink")));
  ASSERT_EQ(::link(QFile::encodeName(path("src")).constData(), QFile::encodeName(path("hardlink")).constData()), 0);
  // The source itself, the same path spelled with ./, a symbolic link and a hard link to it: each
  // must be refused with the box and leave the 5000 bytes intact.
  for (const QString& dest : {path("src"), path("./src"), path("symlink"), path("hardlink")}) {
    SCOPED_TRACE(dest.toStdString());
    boxes_.clear();
    CopyOneFile(path("src"), dest);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(path("src"), dest));
    EXPECT_EQ(ReadFile(path("src")), Pattern(5000));
  }
}
