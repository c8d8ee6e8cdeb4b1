// The shipped program setup, started as a user starts it, from a copy beside its
// "Install.log" in the sandbox.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "setup_fixture.h"

using testsupport::ReadFile;

namespace {

class SetupProgramTest : public testsupport::SetupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(RZ_SETUP_PROGRAM, media() + "setup"));
    ASSERT_TRUE(QFile::setPermissions(media() + "setup", QFile::permissions(RZ_SETUP_PROGRAM)));
  }

  void Start(QProcess& process, const QStringList& arguments) {
    process.setProgram(media() + "setup");
    process.setArguments(arguments);
    process.setWorkingDirectory(box_.root());
    process.start();
    ASSERT_TRUE(process.waitForStarted());
  }
};

}  // namespace

TEST_F(SetupProgramTest, InstallsSilentlyAndEndsWithZero) {
  WriteMedium({{"Roduzura.exe", "Roduzura"}, {"translate.dat", "APPDATA\\Velmora\\Kestrune\\"}});
  QProcess process;
  Start(process, {"-silent"});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(ReadFile(destination() + "Roduzura.exe"), "Roduzura.exe");
  EXPECT_EQ(ReadFile(box_.dataHome() + "/Velmora/Kestrune/translate.dat"), "translate.dat");
  EXPECT_EQ(testsupport::ValidateDesktopEntry(group() + "Roduzura.desktop"), 0);
  EXPECT_EQ(testsupport::ValidateDesktopEntry(desktop() + "Roduzura.desktop"), 0);
}

// Under a file-size limit the copy's write is refused: the program shows the copy error and
// waits for it to be answered, where the size-limit signal would have killed it. The cut
// copy never takes the file's name and its temporary file is gone.
TEST_F(SetupProgramTest, AWriteBeyondAFileSizeLimitIsReportedNotKilled) {
  constexpr rlim_t kLimit = 100000;
  WriteMedium({{"big.dat", "Big"}});
  QFile big(media() + "big.dat");
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(QByteArray(1 << 20, 'b'));
  big.close();

  QProcess process;
  process.setChildProcessModifier([] {
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  Start(process, {"-silent"});
  // The copy pass makes the folder just before the copy.
  QElapsedTimer clock;
  clock.start();
  while (!QDir(destination()).exists() && process.state() == QProcess::Running && clock.elapsed() < 60000) {
    QThread::msleep(10);
  }
  EXPECT_TRUE(QDir(destination()).exists());
  // Time for the copy of 100000 bytes, its refusal and the error box.
  EXPECT_FALSE(process.waitForFinished(1000));
  EXPECT_EQ(process.state(), QProcess::Running);
  EXPECT_EQ(QDir(destination()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
  process.kill();
  process.waitForFinished();
}
