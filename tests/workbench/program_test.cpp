// The program file as shipped, started as a child process the way a user starts it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>

#include "sandbox.h"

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
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  // The settings folder is made just before the refused write.
  QElapsedTimer waited;
  waited.start();
  while (!QDir(settings).exists() && program.state() == QProcess::Running && waited.elapsed() < 60000) {
    program.waitForFinished(20);
  }
  EXPECT_TRUE(QDir(settings).exists());
  // Time for the write, its refusal and the error box.
  program.waitForFinished(1000);
  EXPECT_EQ(program.state(), QProcess::Running)
      << "exit status " << program.exitStatus() << ", code " << program.exitCode();
  EXPECT_EQ(QDir(settings).entryList(QDir::Files | QDir::Hidden), QStringList());
  program.kill();
  program.waitForFinished();
}

}  // namespace
