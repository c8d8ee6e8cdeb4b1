// The program file as shipped, started as a child process the way a user starts it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QProcess>

#include <csignal>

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

}  // namespace
