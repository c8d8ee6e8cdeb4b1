// The install run's rules that need no files: the switch, the sign-up address, the
// finish text, the browsed destination and what makes an entry a program.
#include <gtest/gtest.h>

#include "installer/command_line.h"
#include "installer/destination.h"
#include "installer/finish_message.h"
#include "installer/install_state.h"
#include "installer/signup_address.h"

using namespace installer;

// The cases show that only an exact, case-sensitive "-silent" as the first or second argument
// counts; a third position, another prefix or trailing space does not.
TEST(SilentSwitch, OnlyTheWholeFirstOrSecondArgumentInThisCase) {
  const struct {
    QStringList arguments;
    bool silent;
  } cases[] = {
      {{}, false},
      {{"-silent"}, true},
      {{"x", "-silent"}, true},
      {{"-silent", "x"}, true},
      {{"a", "b", "-silent"}, false},
      {{"-Silent"}, false},
      {{"/silent"}, false},
      {{"-silent "}, false},
      {{"--silent"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(IsSilentRun(c.arguments), c.silent);
  }
}

// The kept characters are ASCII letters, digits, '.', '_', '@', '[' and ']'. Every other UTF-16
// unit becomes '%' plus its hex value in uppercase: 0xE9 gives %E9, 0x20AC gives %20AC and 0x01
// gives %01.
TEST(SignUpAddress, EncodesEveryUnitButTheKeptOnes) {
  const struct {
    QString email;
    QString encoded;
  } cases[] = {
      {"", ""},
      {"Ab.Z_9@x[1]", "Ab.Z_9@x[1]"},
      {"   ", "%20%20%20"},
      {"a+b-c", "a%2Bb%2Dc"},
      {QString::fromUtf16(u"ren\u00e9@x"), "ren%E9@x"},
      {QString::fromUtf16(u"\u20ac"), "%20AC"},
      {QString::fromUtf16(u"\U0001F600"), "%D83D%DE00"},  // each half of the pair
      {"a&b=c#d%", "a%26b%3Dc%23d%25"},
      {QString(QChar(0x01)), "%01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.email.toStdString());
    EXPECT_EQ(EncodeEmailAddress(c.email), c.encoded);
  }
  // The encoded address sits between fixed text before and after it; a leading space becomes %20
  // and '+' becomes %2B.
  EXPECT_EQ(SignUpAddress(" a+b@x.example"),
            "http://www.velmora.example/maillisteng.php?EMAIL=%20a%2Bb@x.example&eintragen=1");
}

TEST(FinishText, FollowsTheTwoChoicesAlone) {
  const QString complete = "The installation is now complete.";
  const QString both = " A start menu entry and a shortcut on the desktop has been created.";
  const QString menu = " A start menu entry has been created.";
  const QString start = " The program will be started for the first time now.";
  // The first choice picks the start-menu-and-desktop sentence over the start-menu-only one; the
  // second adds the start sentence.
  EXPECT_EQ(FinishText(true, true), complete + both + start);
  EXPECT_EQ(FinishText(true, false), complete + both);
  EXPECT_EQ(FinishText(false, true), complete + menu + start);
  EXPECT_EQ(FinishText(false, false), complete + menu);
}

TEST(BrowsedDestination, AppendsTheProductFolderOnceWithOneSlash) {
  ResetInstallState();
  ProductFolder = "Velmora";
  // Exactly one '/' joins the folder and ProductFolder, so "/" and "/srv/apps/" do not double it.
  EXPECT_EQ(BrowsedDestination("/"), "/Velmora");
  EXPECT_EQ(BrowsedDestination("/srv/apps"), "/srv/apps/Velmora");
  EXPECT_EQ(BrowsedDestination("/srv/apps/"), "/srv/apps/Velmora");
  ProductFolder = "Velmora\\Kestrune";
  // Backslashes in ProductFolder come out as '/'.
  EXPECT_EQ(BrowsedDestination("/srv"), "/srv/Velmora/Kestrune");
}

TEST(InstallFileEntry, AnExeExtensionAndTheMarkers) {
  const struct {
    QByteArray name;
    bool exe;
  } names[] = {
      {"Roduzura.exe", true},  {"ROD.EXE", true},  {"tool.Exe1", true},  {"a.exec", true},
      {"bin\\tool.exe", true}, {"exe", false},     {"Roduzura", false},  {"bin.exe\\tool", false},
      {"bin.exe/tool", false}, {"tool.ex", false}, {"x.exe.txt", false}, {"tool.\xe9xe", false},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.name.toStdString());
    EXPECT_EQ((InstallFileEntry{n.name, "Caption"}.HasExeExtension()), n.exe);
  }
  // A marker must match one of these exactly, including case, the '!' and no trailing space.
  for (const char* marker : {"DEINST!", "EXEC!", "AUTOSTART!", "NEIN!", "NEINIFNOTEXIST!"}) {
    EXPECT_TRUE(InstallFileEntry({"x", marker}).IsMarker()) << marker;
  }
  for (const char* caption : {"", "deinst!", "EXEC", "EXEC! ", "APPDATA\\", "Roduzura"}) {
    EXPECT_FALSE(InstallFileEntry({"x", caption}).IsMarker()) << caption;
  }
}
