// ShellExecute with the real service: a program named by a path is started from that path.
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "sandbox.h"
#include "wait_until.h"

namespace {

// A script that writes `mark` and the folder it was started in into `log`.
void WriteScript(const QString& path, const QString& mark, const QString& log) {
  QFile script(path);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\necho " + mark + " \"$PWD\" > '" + log + "'\n").toUtf8());
  script.close();
  ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

// The line the script writes, once it is there whole.
QByteArray WaitFor(const QString& file) {
  QByteArray line("<none>");
  testsupport::WaitUntil([&] {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = in.readAll();
    if (!content.endsWith('\n')) return false;
    line = content.trimmed();
    return true;
  });
  return line;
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
