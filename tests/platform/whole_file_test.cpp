#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include <string>

#include "sandbox.h"
#include "syscall_fault.h"

using platform::ReplaceWholeFile;
using platform::WholeFileWrite;
using testsupport::SyscallFault;

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The folder's files, "a b c".
std::string Files(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(' ').toStdString();
}

// The child's exit code tells the write's result.
int Result(WholeFileWrite result) { return static_cast<int>(result); }

}  // namespace

// A disk that reports a failed flush (EIO from fdatasync) must not get the new file: it
// may never reach the disk. The old writer renamed it over the old one with no message.
TEST(WholeFile, AFailedFlushFailsTheWriteAndKeepsTheOldFile) {
  testsupport::Sandbox box;
  const QString path = box.root() + "/translate.dat";
  Write(path, "old");
  const int status = testsupport::RunWithSyscallFault({SYS_fdatasync, SYS_fsync}, SyscallFault::FailWithEIO,
                                                      [&] { return Result(ReplaceWholeFile(path, "new")); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), Result(WholeFileWrite::Failed));
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Files(box.root()), "translate.dat");
}

// A kill between writing and renaming leaves a whole temporary file beside the target;
// the next write of that target removes it, and nothing that is not ours: other names,
// and a temporary file that a writer still holds.
TEST(WholeFile, TheNextWriteRemovesOurStaleTemporaryFilesOnly) {
  testsupport::Sandbox box;
  const QString path = box.root() + "/translate.dat";
  Write(path, "old");
  const int status = testsupport::RunWithSyscallFault({SYS_rename, SYS_renameat, SYS_renameat2}, SyscallFault::Kill,
                                                      [&] { return Result(ReplaceWholeFile(path, "new")); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(QDir(box.root()).entryList(QDir::Files).size(), 2) << Files(box.root());

  for (const char* name : {"translate.dat.backup", "translate.dat.1a2B3c", "options.dat.rzsave-1a2B3c"}) {
    Write(box.root() + "/" + name, "someone's");
  }
  Write(path + ".rzsave-LiVe00", "being written");
  QFile live(path + ".rzsave-LiVe00");
  ASSERT_TRUE(live.open(QIODevice::ReadOnly));
  ASSERT_EQ(flock(live.handle(), LOCK_EX), 0);

  ASSERT_EQ(ReplaceWholeFile(path, "newer"), WholeFileWrite::Written);
  EXPECT_EQ(Read(path), "newer");
  EXPECT_EQ(Files(box.root()),
            "options.dat.rzsave-1a2B3c translate.dat translate.dat.1a2B3c translate.dat.backup "
            "translate.dat.rzsave-LiVe00");
}

// A name that leads to something other than a regular file is not replaced: a link to
// a device became a regular file, and so did the device itself for root.
TEST(WholeFile, ATargetThatIsNoRegularFileIsNotReplaced) {
  testsupport::Sandbox box;
  const QString root = box.root();
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "/fifo").constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(root + "/folder"));
  const bool device = mknod(QFile::encodeName(root + "/null").constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  QStringList targets = {"fifo", "folder"};
  if (device) targets << "null";
  for (const QString& target : targets) {
    QFile::link(root + "/" + target, root + "/link-to-" + target);
    for (const QString& name : {target, "link-to-" + target}) {
      QString reason;
      EXPECT_EQ(ReplaceWholeFile(root + "/" + name, "bytes", &reason), WholeFileWrite::NotCreated)
          << name.toStdString();
      EXPECT_FALSE(reason.isEmpty());
    }
  }
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(root + "/fifo").constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  if (device) {
    ASSERT_EQ(stat(QFile::encodeName(root + "/null").constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }

  // Through a link to a regular file, that file is replaced and the link stays.
  Write(root + "/real.dat", "old");
  QFile::link(root + "/real.dat", root + "/linked.dat");
  ASSERT_EQ(ReplaceWholeFile(root + "/linked.dat", "new"), WholeFileWrite::Written);
  EXPECT_EQ(Read(root + "/real.dat"), "new");
  EXPECT_EQ(QFileInfo(root + "/linked.dat").symLinkTarget(), root + "/real.dat");
}

// A ".." after a link leads where the system takes it, to the parent of the folder the link
// points to: the file the name means is replaced, not one the name's text suggests.
TEST(WholeFile, ADotDotAfterALinkNamesWhatTheSystemNames) {
  testsupport::Sandbox box;
  const QString root = box.root();
  ASSERT_TRUE(QDir().mkpath(root + "/real/sub"));
  ASSERT_TRUE(QDir().mkpath(root + "/a"));
  ASSERT_TRUE(QFile::link(root + "/real/sub", root + "/a/link"));
  Write(root + "/real/x.dat", "old");
  ASSERT_EQ(ReplaceWholeFile(root + "/a/link/../x.dat", "new"), WholeFileWrite::Written);
  EXPECT_EQ(Read(root + "/real/x.dat"), "new");
  EXPECT_EQ(Files(root + "/a"), "");

  // A link whose target is relative is taken from the folder it lies in, the same way.
  Write(root + "/real/y.dat", "old");
  ASSERT_TRUE(QFile::link("y.dat", root + "/real/rel.dat"));
  ASSERT_EQ(ReplaceWholeFile(root + "/a/link/../rel.dat", "new"), WholeFileWrite::Written);
  EXPECT_EQ(Read(root + "/real/y.dat"), "new");
  EXPECT_EQ(Files(root + "/a"), "");
}
