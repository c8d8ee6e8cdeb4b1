// The shipped program setup, started as a user starts it, from a copy beside its
// "Install.log" in the sandbox.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "setup_fixture.h"
#include "virtual_display.h"
#include "wait_until.h"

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
  const testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  process.setProcessEnvironment(display.Environment());
  Start(process, {"-silent"});
  // The copy error box has no caption of its own: the program's name stands there.
  QStringList titles;
  EXPECT_TRUE(testsupport::WaitUntil([&] {
    titles = display.VisibleTitles(process.processId());
    return titles.contains("setup") || process.state() != QProcess::Running;
  })) << titles.join(u'\n').toStdString();
  EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
  EXPECT_TRUE(QDir(destination()).exists());
  // setup's windows show its own icon, one picture of 32 x 32.
  for (const QString& window : display.VisibleWindows(process.processId())) {
    EXPECT_EQ(display.IconSizes(window), QList<QSize>({{32, 32}}));
  }
  EXPECT_EQ(QDir(destination()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
  process.kill();
  process.waitForFinished();
}
