#include "platform/shelllink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "sandbox.h"

using namespace platform;

namespace {

QString Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// desktop-file-validate's verdict: empty when the entry is valid.
QString Validate(const QString& file) {
  QProcess p;
  p.start("desktop-file-validate", {file});
  if (!p.waitForFinished(10000)) return "validator did not run";
  const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
  return p.exitCode() == 0 && !out.contains("error", Qt::CaseInsensitive) ? QString() : out;
}

}  // namespace

TEST(ShellLink, LnkBecomesDesktop) {
  EXPECT_EQ(DesktopEntryFile("/a/b/Roduzura.lnk"), "/a/b/Roduzura.desktop");
  EXPECT_EQ(DesktopEntryFile("/a/Uninstall.LNK"), "/a/Uninstall.desktop");
  EXPECT_EQ(DesktopEntryFile("/a/Plain"), "/a/Plain.desktop");
}

TEST(ShellLink, WritesAValidApplicationEntry) {
  testsupport::Sandbox box;
  struct Case {
    const char* linkName;
    ShellLink link;
    const char* expected;  // lines after Version=1.0
  };
  const Case cases[] = {
      {"Roduzura.lnk",
       {"", "/opt/Velmora/Roduzura", "", "/opt/Velmora/", "", 0, SW_SHOW, 0},
       "Name=Roduzura\nExec=/opt/Velmora/Roduzura\nPath=/opt/Velmora/\nTerminal=false\n"},
      {"My Program.lnk",
       {"Tool \"one\"", "/opt/My Dir/run$it", "-x \"a b\" 100%", "", "/opt/My Dir/icon.png", 3, 1, 0x0241},
       "Name=My Program\nComment=Tool \"one\"\nExec=\"/opt/My Dir/run\\\\$it\" -x \"a b\" 100%%\n"
       "Icon=/opt/My Dir/icon.png\nTerminal=false\n"},
      {".lnk",  // an empty caption: the entry is named after its program
       {"", "/opt/Velmora/Roduzura", "", "", "", 0, SW_SHOW, 0},
       "Name=Roduzura\nExec=/opt/Velmora/Roduzura\nTerminal=false\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linkName);
    const QString linkFile = box.root() + "/" + c.linkName;
    ASSERT_TRUE(SaveShellLink(c.link, linkFile));
    const QString file = DesktopEntryFile(linkFile);
    EXPECT_EQ(Read(file), QString("[Desktop Entry]\nType=Application\nVersion=1.0\n") + c.expected);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(Validate(file), "");
  }
}

// A shell link to a document opens it with its program; an entry whose Exec names a file
// that cannot be run would not be listed by the desktop at all.
TEST(ShellLink, ADocumentIsOpenedAProgramStarted) {
  testsupport::Sandbox box;
  const QString document = box.root() + "/read me.txt";
  const QString program = box.root() + "/tool";
  for (const QString& file : {document, program}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
  const QString linkFile = box.root() + "/Link.lnk";
  ASSERT_TRUE(SaveShellLink({"", document, "", box.root(), "", 0, SW_SHOW, 0}, linkFile));
  EXPECT_TRUE(Read(DesktopEntryFile(linkFile)).contains("\nExec=xdg-open \"" + document + "\"\n"));
  EXPECT_EQ(Validate(DesktopEntryFile(linkFile)), "");
  ASSERT_TRUE(SaveShellLink({"", program, "", box.root(), "", 0, SW_SHOW, 0}, linkFile));
  EXPECT_TRUE(Read(DesktopEntryFile(linkFile)).contains("\nExec=" + program + "\n"));
}

TEST(ShellLink, ReplacesAnExistingLinkAndFailsWithoutItsFolder) {
  testsupport::Sandbox box;
  const QString linkFile = box.root() + "/Old.lnk";
  ShellLink link{"", "/opt/a", "", "", "", 0, SW_SHOW, 0};
  ASSERT_TRUE(SaveShellLink(link, linkFile));
  link.target = "/opt/b";
  ASSERT_TRUE(SaveShellLink(link, linkFile));
  EXPECT_TRUE(Read(DesktopEntryFile(linkFile)).contains("Exec=/opt/b\n"));

  EXPECT_FALSE(SaveShellLink(link, box.root() + "/missing/New.lnk"));
  EXPECT_FALSE(QDir(box.root() + "/missing").exists());
}

// A link without an icon file shows its target's own icon, the picture beside the program
// named as it plus ".png", when there is one; an icon file given wins.
TEST(ShellLink, WithoutAnIconFileTheProgramsOwnPictureIsItsIcon) {
  testsupport::Sandbox box;
  const QString program = box.root() + "/My Tools/Roduzura";
  ASSERT_TRUE(QDir().mkpath(box.root() + "/My Tools"));
  for (const QString& file : {program, program + ".png", box.root() + "/other.png"}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
  const QString linkFile = box.root() + "/Roduzura.lnk";
  const struct {
    QString target;
    QString iconFile;
    QString icon;  // the Icon line, empty for none
  } cases[] = {
      {program, "", "Icon=" + program + ".png\n"},
      {program, box.root() + "/other.png", "Icon=" + box.root() + "/other.png\n"},
      {box.root() + "/alone", "", ""},  // no picture beside it
      {program + ".png", "", ""},       // a document whose name has no picture beside it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    ASSERT_TRUE(SaveShellLink({"", c.target, "", "", c.iconFile, 0, SW_SHOW, 0}, linkFile));
    const QString text = Read(DesktopEntryFile(linkFile));
    if (c.icon.isEmpty()) {
      EXPECT_FALSE(text.contains("\nIcon=")) << text.toStdString();
    } else {
      EXPECT_TRUE(text.contains('\n' + c.icon)) << text.toStdString();
    }
    EXPECT_EQ(Validate(DesktopEntryFile(linkFile)), "");
  }
  EXPECT_EQ(ProgramIconFile(program), program + ".png");
  EXPECT_EQ(ProgramIconFile(box.root() + "/alone"), "");
}
