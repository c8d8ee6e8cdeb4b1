#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>

#include "sandbox.h"

namespace {

// Every reader of the programs opens through this: what is not a regular file once the
// links are followed is refused at once. A FIFO used to hold a reader up for good and a
// zero device to feed it until memory ran out.
TEST(RegularFile, OnlyRegularFilesOpenAndAFifoIsNeverWaitedOn) {
  testsupport::Sandbox box;
  const QString root = box.root() + "/";
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "fifo").constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(root + "folder"));
  QFile regular(root + "regular");
  ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
  regular.write("bytes");
  regular.close();
  QStringList refused = {"fifo", "folder", "missing"};
  if (mknod(QFile::encodeName(root + "zero").constData(), S_IFCHR | 0600, makedev(1, 5)) == 0) refused << "zero";
  for (const QString& name : refused + QStringList{"regular"}) QFile::link(root + name, root + "link-to-" + name);
  ASSERT_TRUE(QFile::link(root + "link-to-fifo", root + "link-to-link-to-fifo"));

  QStringList paths = {root + "link-to-link-to-fifo"};
  for (const QString& name : refused) paths << root + name << root + "link-to-" + name;
  for (const QString& path : paths) {
    for (const auto mode : {QIODevice::ReadOnly, QIODevice::ReadWrite}) {
      QFile file;
      QString error;
      EXPECT_FALSE(platform::OpenRegularFile(file, path, mode, &error)) << path.toStdString();
      EXPECT_FALSE(error.isEmpty());
    }
    if (!path.endsWith("missing")) {
      EXPECT_LT(platform::OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC, 0600), 0);
    }
  }
  EXPECT_FALSE(QFileInfo::exists(root + "missing"));  // a reader never creates the file

  for (const QString& path : {root + "regular", root + "link-to-regular"}) {
    QFile file;
    ASSERT_TRUE(platform::OpenRegularFile(file, path, QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "bytes");
  }
  // A blocking file stays blocking: the check opened it without waiting, nothing more.
  const int fd = platform::OpenRegular(root + "regular", O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  close(fd);
}

}  // namespace
