// The program file as shipped, started as a child process the way a user starts it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <csignal>
#include <cstdint>

#include "sandbox.h"
#include "virtual_display.h"
#include "wait_until.h"

namespace {

// Under a file-size limit of 0 bytes the first write at start (the dictionary, which
// takes the window texts of a start in English) is refused. The program must report it
// and go on; it used to die by SIGXFSZ.
TEST(Program, GoesOnWhenTheFileSizeLimitRefusesAWrite) {
  testsupport::Sandbox box;
  QDir().mkpath(box.dataHome());
  const QString settings = box.dataHome() + "/Velmora/Kestrune";
  QProcess program;
  program.setProgram(QStringLiteral(RODUZURA_PROGRAM));
  program.setArguments({"language", "1"});
  program.setChildProcessModifier([] {
    // The signal as a shell leaves it: a test runner that ignores it must not help.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  const testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  program.setProcessEnvironment(display.Environment());
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  // The refused write is reported in an error box with the program's name as its caption,
  // and the program waits for it to be answered.
  QStringList titles;
  EXPECT_TRUE(testsupport::WaitUntil([&] {
    titles = display.VisibleTitles(program.processId());
    return titles.contains("Roduzura") || program.state() != QProcess::Running;
  })) << titles.join(u'\n').toStdString();
  EXPECT_EQ(program.state(), QProcess::Running)
      << "exit status " << program.exitStatus() << ", code " << program.exitCode() << ": "
      << program.readAllStandardError().toStdString();
  EXPECT_TRUE(QDir(settings).exists());
  EXPECT_EQ(QDir(settings).entryList(QDir::Files | QDir::Hidden), QStringList());
  program.kill();
  program.waitForFinished();
}

// A project file of `count` positions, each a bought call of 55 bytes, with its trailer.
void WriteProject(const QString& path, qint32 count) {
  QByteArray bytes(4 + qsizetype(count) * 55 + 24, '\0');
  char* at = bytes.data();
  qToLittleEndian<qint32>(count, at);
  at += 4;
  for (qint32 i = 0; i < count; ++i, at += 55) {
    at[0] = at[1] = 1;
    qToLittleEndian<qint32>(1 + i % 50, at + 2);
    const double values[] = {80.0 + i % 40, 100.25, 2.5 + i % 11, 20.0 + i % 30, 45000.5, 45100.75};
    for (int k = 0; k < 6; ++k) qToLittleEndian<double>(values[k], at + 6 + 8 * k);
  }
  for (const double value : {100.0, 101.5, 0.0}) {
    qToLittleEndian<double>(value, at);
    at += 8;
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The address space of process `pid`, in bytes.
std::uint64_t AddressSpaceOf(qint64 pid) {
  QFile statm(QString("/proc/%1/statm").arg(pid));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(0).toULongLong() * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Found as a crash: a project of 100000 positions opened under `ulimit -v 160000` ended
// by SIGSEGV while the list built an item per row. Under a limit of an empty start's
// address space and a little more, the program shows the out-of-memory box (its caption
// is the program's name); with more, the project opens; either way it runs on.
TEST(Program, ALargeProjectUnderAMemoryLimitOpensOrSaysSo) {
  testsupport::Sandbox box;
  const QString project = box.root() + "/large.opr";
  WriteProject(project, 100000);
  const testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  const auto start = [&](QProcess& program, const QStringList& arguments, std::uint64_t limit) {
    program.setProgram(QStringLiteral(RODUZURA_PROGRAM));
    program.setArguments(arguments);
    program.setProcessEnvironment(display.Environment());
    program.setChildProcessModifier([limit] {
      rlimit space{};
      getrlimit(RLIMIT_AS, &space);
      if (limit != 0) space.rlim_cur = static_cast<rlim_t>(limit);
      setrlimit(RLIMIT_AS, &space);
    });
    program.start();
  };

  // What an empty start takes, once its window is up.
  std::uint64_t empty = 0;
  {
    QProcess program;
    start(program, {}, 0);
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return display.VisibleTitles(program.processId()).join(u'\n').contains(".opr]"); }));
    empty = AddressSpaceOf(program.processId());
    program.kill();
    program.waitForFinished();
  }
  ASSERT_GT(empty, 0u);

  for (const std::uint64_t room : {0, 4, 64}) {
    SCOPED_TRACE(room);
    QProcess program;
    start(program, {project}, empty + (room << 20));
    ASSERT_TRUE(program.waitForStarted());
    QStringList titles;
    EXPECT_TRUE(testsupport::WaitUntil([&] {
      titles = display.VisibleTitles(program.processId());
      return titles.contains("Roduzura") || titles.join(u'\n').contains("[large.opr]") ||
             program.state() != QProcess::Running;
    })) << titles.join(u'\n').toStdString();
    EXPECT_EQ(program.state(), QProcess::Running)
        << "exit status " << program.exitStatus() << ", code " << program.exitCode();
    // A little room: the box; much: the project.
    EXPECT_EQ(titles.contains("Roduzura"), room <= 4) << titles.join(u'\n').toStdString();
    program.kill();
    program.waitForFinished();
  }
}

}  // namespace
