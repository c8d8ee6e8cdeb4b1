// ShellExecute with the real service: a program named by a path is started from that path.
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "sandbox.h"

namespace {

// A script that writes `mark` and the folder it was started in into `log`.
void WriteScript(const QString& path, const QString& mark, const QString& log) {
  QFile script(path);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\necho " + mark + " \"$PWD\" > '" + log + "'\n").toUtf8());
  script.close();
  ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

QByteArray WaitFor(const QString& file) {
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(file) && waited.elapsed() < 10000) QThread::msleep(20);
  QThread::msleep(50);  // the line written whole
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed() : QByteArray("<none>");
}

}  // namespace

// After a link, ".." is the parent of the folder the link points to: that program is the
// one the path names and the one started, in its own folder.
TEST(ShellExecute, AProgramIsStartedFromThePathAsTheSystemResolvesIt) {
  testsupport::Sandbox box;
  const QString root = box.root();
  ASSERT_TRUE(QDir().mkpath(root + "/real/sub"));
  ASSERT_TRUE(QDir().mkpath(root + "/a"));
  ASSERT_TRUE(QFile::link(root + "/real/sub", root + "/a/link"));
  const QString log = root + "/started.txt";
  WriteScript(root + "/real/prog.sh", "real", log);
  WriteScript(root + "/a/prog.sh", "a", log);
  ASSERT_TRUE(platform::ShellExecute({"open", root + "/a/link/../prog.sh", QString(), QString()}));
  EXPECT_EQ(WaitFor(log), "real " + (root + "/real").toUtf8());
}
