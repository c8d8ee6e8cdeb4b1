// Whole installs through setup's main block: from "Next >" or "-silent" to the last file,
// link, program start and sign-up page, over a crafted "Install.log" in the sandbox.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "installer/finish_message.h"
#include "installer/progress_status.h"
#include "installer/signup_address.h"
#include "installer/windows/controls.h"
#include "installer/windows/progress_window.h"
#include "installer/windows/setup_main.h"
#include "installer/windows/wizard_window.h"
#include "platform/registry.h"
#include "setup_fixture.h"

using namespace installer;
using testsupport::CopyErrorText;
using testsupport::FilesBelow;
using testsupport::ReadFile;

namespace {

// Every kind of entry an install description can hold.
const testsupport::Entries kEveryKind = {
    {"Roduzura.exe", "Roduzura"},
    {"readme.txt", ""},  // an empty caption
    {"helper.exe1", "Helper"},
    {"lower.exe", "appdata\\x\\"},  // a caption: its link's folder does not exist
    {"bin\\tool.exe", "Tool"},      // the last caption with "EXE": the program to start
    {"settings.dat", "APPDATA\\"},
    {"translate.dat", "APPDATA\\Velmora\\Kestrune\\"},
    {"marker.exe", "AUTOSTART!"},
    {"no.dat", "NEIN!"},
    {"maybe.dat", "NEINIFNOTEXIST!"},
    {"Deinst", "DEINST!"},
    {"fix.sh", "EXEC!"},
};

// The controls are held as plain QWidget pointers, so the cast assumes the widget is a button.
// click() performs a whole press and release, as a real click would.
void Click(QWidget* button) { static_cast<QAbstractButton*>(button)->click(); }
// setText replaces the whole text at once, without key events. The widget must be a QLineEdit.
void Type(QWidget* field, const QString& text) { static_cast<QLineEdit*>(field)->setText(text); }

// Answers every box with OK, noting its caption, and runs `onBox` while it is up (the
// progress window still exists while the copy errors and the finish message are shown).
class BoxWatcher final : public platform::MessageBoxService {
 public:
  // Registering in the constructor and clearing in the destructor ties the watcher's reach to its
  // scope. Boxes shown while it lives come here, not to the fixture's boxes_.
  explicit BoxWatcher(std::function<void(const QString& caption)> onBox) : onBox_(std::move(onBox)) {
    platform::SetMessageBoxService(this);
  }
  ~BoxWatcher() override { platform::SetMessageBoxService(nullptr); }
  // Text and flags are ignored. The caption is recorded before onBox_ runs, so captions keeps the
  // boxes in the order shown even if onBox_ fails an assertion. Every box is answered IDOK, so a
  // question would be taken as confirmed.
  int Show(const QString&, const QString& caption, unsigned) override {
    captions.push_back(caption);
    onBox_(caption);
    return platform::IDOK;
  }
  // Holds one caption per box, in order. A box with no caption of its own, such as the copy error,
  // leaves an empty string.
  std::vector<QString> captions;

 private:
  std::function<void(const QString&)> onBox_;
};

class SetupInstallTest : public testsupport::SetupFixture {
 protected:
  // Starting setup inside an empty folder of the sandbox means a file written by a relative name
  // lands there, where TearDown can see it.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(cwd()));
    oldCwd_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd()));
  }
  // The old working directory is restored before the check, so a failing expectation cannot leave
  // later tests in the sandbox. Any file below cwd means setup wrote somewhere by a relative path.
  void TearDown() override {
    QDir::setCurrent(oldCwd_);
    EXPECT_EQ(FilesBelow(cwd()), QStringList());  // nothing where setup was started
  }
  QString cwd() const { return box_.root() + "/cwd"; }

  // Runs setup and clicks "Next >" after `prepare` has acted on the wizard.
  int InstallFromWizard(const std::function<void()>& prepare = {}) {
    // RunSetup's hook runs while the wizard is up. prepare is captured by copy, so the reference
    // parameter need not outlive the call. Clicking "Next >" last starts the install with whatever
    // prepare set.
    return RunSetup({}, [prepare] {
      if (prepare) prepare();
      Click(NextButton);
    });
  }

  // FilesBelow gives the exact, sorted list, so a stray or missing link fails the first check
  // before each entry is validated. The validator's output is attached to a failure.
  void ExpectValidEntries(const QString& folder, const QStringList& names) {
    EXPECT_EQ(FilesBelow(folder), names);
    for (const QString& name : names) {
      QString output;
      EXPECT_EQ(testsupport::ValidateDesktopEntry(folder + name, &output), 0)
          << (folder + name + ": " + output).toStdString();
    }
  }

  // The working directory from before SetUp, restored in TearDown.
  QString oldCwd_;
};

}  // namespace

TEST_F(SetupInstallTest, MachineWideFromTheWizard) {
  WriteMedium(kEveryKind);
  // What exists already is replaced whole.
  ASSERT_TRUE(QDir().mkpath(group()));
  // Old files of 10000 bytes of 'x' sit where the program and its link will go. Contents equal to
  // the names afterwards prove they were replaced, not kept or appended to.
  ASSERT_TRUE(QDir().mkpath(destination()));
  QFile old(destination() + "Roduzura.exe");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(10000, 'x'));
  old.close();
  QFile oldLink(group() + "Roduzura.desktop");
  ASSERT_TRUE(oldLink.open(QIODevice::WriteOnly));
  oldLink.write(QByteArray(10000, 'x'));
  oldLink.close();

  // The address holds a non-ASCII letter, a space and a plus. The sign-up address checked below
  // encodes them as %E9 (one Latin-1 byte), %20 and %2B, and keeps the '@'.
  EXPECT_EQ(InstallFromWizard([] { Type(EmailEdit, QString::fromUtf16(u"ren\u00e9 +1@x.example")); }), 0);

  // Every entry without an APPDATA or DEINST! caption lands here, including those marked
  // AUTOSTART!, NEIN!, NEINIFNOTEXIST! and EXEC!. settings.dat, translate.dat and Deinst are
  // missing from this list because they go elsewhere.
  EXPECT_EQ(FilesBelow(destination()), QStringList({"Roduzura.exe", "bin/tool.exe", "fix.sh", "helper.exe1",
                                                    "lower.exe", "marker.exe", "maybe.dat", "no.dat", "readme.txt"}));
  for (const QString& name : FilesBelow(destination())) {
    // Each medium file holds its own name as written in the description, with backslashes. On disk
    // "bin/tool.exe" therefore holds "bin\tool.exe", so '/' is turned back into '\' before
    // comparing.
    EXPECT_EQ(ReadFile(destination() + name), name.toLatin1().replace('/', '\\')) << name.toStdString();
  }
  EXPECT_EQ(ReadFile(box_.dataHome() + "/settings.dat"), "settings.dat");
  EXPECT_EQ(ReadFile(box_.dataHome() + "/Velmora/Kestrune/translate.dat"), "translate.dat");
  // For a machine-wide install the uninstaller goes into the machine root's windows folder, not
  // the destination.
  const QString windows = box_.machineRoot() + "/windows/";
  EXPECT_EQ(ReadFile(windows + "Deinst"), "Deinst");
  platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora", false));
  EXPECT_EQ(machine.ReadString("DisplayName"), "Velmora");
  // The uninstall command is the Deinst path followed by the destination in double quotes.
  EXPECT_EQ(machine.ReadString("UninstallString"), windows + "Deinst \"" + destination() + "\"");

  // The empty caption of readme.txt gives a link named ".desktop". lower.exe gets none because its
  // caption names a folder that does not exist. The desktop list below lacks ".desktop", so an
  // empty caption gets no desktop link.
  ExpectValidEntries(group(), {".desktop", "Helper.desktop", "Roduzura.desktop", "Tool.desktop"});
  ExpectValidEntries(desktop(), {"Helper.desktop", "Roduzura.desktop", "Tool.desktop"});
  // The link's working folder is the destination itself, not "bin/", unlike the folder used when
  // the program is started.
  EXPECT_EQ(ReadFile(desktop() + "Tool.desktop"),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Tool\nExec=" + destination().toUtf8() +
                "bin/tool.exe\nPath=" + destination().toUtf8() + "\nTerminal=false\n");
  // A document is opened by the desktop's program for it.
  EXPECT_TRUE(ReadFile(group() + ".desktop").contains("\nExec=xdg-open " + destination().toUtf8() + "readme.txt\n"));

  // One box only, the finish message, because every copy succeeded.
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, FinishText(true, true));
  EXPECT_EQ(boxes_.shown()[0].caption, "Installation finished");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);

  // The order is fixed: the EXEC! entry first with no directory, then the program (the last "EXE"
  // caption) run in its own folder, then the sign-up page.
  ASSERT_EQ(shell_.requests.size(), 3u);
  EXPECT_EQ(shell_.requests[0].file, destination() + "fix.sh");
  EXPECT_EQ(shell_.requests[0].directory, "");
  EXPECT_EQ(shell_.requests[1].file, destination() + "bin/tool.exe");
  EXPECT_EQ(shell_.requests[1].directory, destination() + "bin/");
  EXPECT_EQ(shell_.requests[2].file,
            "http://www.velmora.example/maillisteng.php?EMAIL=ren%E9%20%2B1@x.example&eintragen=1");
  EXPECT_EQ(shell_.requests[2].directory, "");
  for (const auto& request : shell_.requests) {
    EXPECT_EQ(request.operation, "open");
    EXPECT_EQ(request.parameters, "");
  }
  // shown[0] is the wizard and shown[1] the progress window that replaced it.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "Velmora Install");
  EXPECT_EQ(shown[1].position, QPoint(700, 360));
}

// Blocking the machine-root variable makes setup install for the user alone. The default
// destination then lies below the user's data folder, shown in the field without its trailing
// slash.
TEST_F(SetupInstallTest, PerUserFromTheWizard) {
  box_.blockEnv("RODUZURA_MACHINE_ROOT");
  WriteMedium(kEveryKind);
  const QString destination = box_.dataHome() + "/Velmora/";
  EXPECT_EQ(InstallFromWizard([&] { EXPECT_EQ(GetWindowText(DestinationEdit), destination.chopped(1)); }), 0);
  // Per user, Deinst stays in the destination and is reached through an "Uninstall" link in the
  // group instead.
  EXPECT_EQ(ReadFile(destination + "Deinst"), "Deinst");
  EXPECT_EQ(ReadFile(destination + "bin/tool.exe"), "bin\\tool.exe");
  ExpectValidEntries(group(), {".desktop", "Helper.desktop", "Roduzura.desktop", "Tool.desktop", "Uninstall.desktop"});
  EXPECT_TRUE(ReadFile(group() + "Uninstall.desktop").contains("\nExec=" + destination.toUtf8() + "Deinst\n"));
  ExpectValidEntries(desktop(), {"Helper.desktop", "Roduzura.desktop", "Tool.desktop"});
  ASSERT_EQ(shell_.requests.size(), 2u);  // "EXEC!" and the program; no address given
  EXPECT_EQ(shell_.requests[1].file, destination + "bin/tool.exe");
}

// The check runs from inside the finish box, the one moment the progress window can be seen after
// the last copy and before it is destroyed.
TEST_F(SetupInstallTest, TheProgressWindowWhileTheFinishMessageIsUp) {
  WriteMedium(kEveryKind);
  bool seen = false;
  BoxWatcher watcher([&](const QString& caption) {
    if (caption != kFinishCaption) return;
    seen = true;
    EXPECT_FALSE(WizardWindow->isVisible());
    ASSERT_NE(ProgressWindow, nullptr);
    EXPECT_TRUE(ProgressWindow->isVisible());
    EXPECT_EQ(ProgressWindow->windowTitle(), "Velmora Install");
    // 514 x 335 is the client area. The frame adds 6 to the width and 25 to the height.
    EXPECT_EQ(ProgressWindow->size(), QSize(514, 335));  // 520 x 360 on its frame
    EXPECT_EQ(ProgressWindow->parentWidget(), WizardWindow);
    // Entries follow the order in which the window's direct children are listed. Where the font
    // pointer is null the font is not compared.
    const struct {
      QString text;
      QRect rect;
      bool enabled;
      const QFont* font;
    } controls[] = {
        {"Installation of the program in progress... Please wait...", {-1, -1, 515, 49}, true, &TitleFont},
        {ProgressStatus.Text(), {10, 70, 494, 200}, true, &TextFont},
        {"", {0, 279, 514, 2}, true, nullptr},
        {"", {0, 49, 514, 2}, true, nullptr},
        {"Next >", {320, 290, 89, 25}, false, &TextFont},
        {"Cancel", {417, 290, 89, 25}, false, &TextFont},
    };
    const QList<QWidget*> children = ProgressWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Any extra or missing child fails here, before the per-index checks could misalign.
    ASSERT_EQ(children.size(), std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
      SCOPED_TRACE(i + 1);
      // A buffer of 1 << 20 units keeps the status text from being cut.
      EXPECT_EQ(GetWindowText(children[qsizetype(i)], 1 << 20), controls[i].text);
      EXPECT_EQ(children[qsizetype(i)]->geometry(), controls[i].rect);
      EXPECT_EQ(children[qsizetype(i)]->isEnabled(), controls[i].enabled);
      if (controls[i].font != nullptr) {
        EXPECT_EQ(children[qsizetype(i)]->font(), *controls[i].font);
      }
    }
    EXPECT_EQ(children[1], ProgressStatusField);
    // fix.sh is the last entry of kEveryKind, so its copy is the status left on screen. Source and
    // target are split by '\r'.
    EXPECT_EQ(ProgressStatus.Text(), "Copy " + media() + "fix.sh\r to \r" + destination() + "fix.sh...");
    EXPECT_EQ(children[0]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(children[1]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(children[2]->palette().color(QPalette::Window), FaceBrush.color());
  });
  EXPECT_EQ(InstallFromWizard(), 0);
  EXPECT_TRUE(seen);
  // The progress window's global is reset once the install is done.
  EXPECT_EQ(ProgressWindow, nullptr);
}

// Closing the progress window while the install runs does not stop it: every box is still
// shown, every file copied, and the program ends when the install is done.
TEST_F(SetupInstallTest, ClosingTheProgressWindowLetsTheInstallRunToItsEnd) {
  // Removing helper.exe1 from the medium forces a copy error, the only box with an empty caption.
  WriteMedium(kEveryKind);
  ASSERT_TRUE(QFile::remove(media() + "helper.exe1"));
  BoxWatcher watcher([](const QString& caption) {
    if (caption.isEmpty()) ProgressWindow->close();  // at the copy error
  });
  EXPECT_EQ(InstallFromWizard(), 0);
  // Both boxes still appear after the close: the copy error, then the finish message.
  EXPECT_EQ(watcher.captions, (std::vector<QString>{"", "Installation finished"}));
  EXPECT_EQ(ReadFile(destination() + "fix.sh"), "fix.sh");
  // fix.sh and the program are started; no address was typed, so no sign-up page is opened.
  EXPECT_EQ(shell_.requests.size(), 2u);
}

TEST_F(SetupInstallTest, TheChoicesOffAndNoEntries) {
  WriteMedium(kEveryKind);
  // Both boxes start checked, so one click on each turns them off.
  EXPECT_EQ(InstallFromWizard([] {
              Click(DesktopLinkCheck);
              Click(StartProgramCheck);
            }),
            0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // The first flag of FinishText follows the desktop-link choice and the second the start choice,
  // as the pairs (false, false) here and (false, true) below show.
  EXPECT_EQ(boxes_.shown()[0].text, FinishText(false, false));
  EXPECT_EQ(FilesBelow(desktop()), QStringList());
  ASSERT_EQ(shell_.requests.size(), 1u);  // "EXEC!" alone
  EXPECT_EQ(shell_.requests[0].file, destination() + "fix.sh");

  // No entries: nothing copied, linked or run, yet the group is made and the end announced.
  QDir(box_.dataHome()).removeRecursively();
  // The earlier install is cleared away so the second run starts from nothing.
  QDir(destination()).removeRecursively();
  boxes_.clear();
  shell_.requests.clear();
  // An empty description lists no files at all.
  WriteMedium({});
  EXPECT_EQ(InstallFromWizard([] { Click(DesktopLinkCheck); }), 0);
  EXPECT_TRUE(QDir(group()).exists());
  EXPECT_EQ(FilesBelow(box_.dataHome()), QStringList());
  EXPECT_EQ(FilesBelow(destination()), QStringList());
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, FinishText(false, true));
  // The start choice is on, yet with no program in the description nothing is run.
  EXPECT_TRUE(shell_.requests.empty());
}

TEST_F(SetupInstallTest, ACopyFailureInTheMiddleIsReportedAndTheInstallGoesOn) {
  WriteMedium(kEveryKind);
  // helper.exe1 lies in the middle of the list, so entries before and after it show the install
  // going on.
  ASSERT_TRUE(QFile::remove(media() + "helper.exe1"));
  EXPECT_EQ(InstallFromWizard(), 0);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  // The error names the medium file and its intended target.
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(media() + "helper.exe1", destination() + "helper.exe1"));
  EXPECT_EQ(boxes_.shown()[1].text, FinishText(true, true));
  EXPECT_EQ(ReadFile(destination() + "fix.sh"), "fix.sh");
  EXPECT_TRUE(QFile::exists(desktop() + "Helper.desktop"));  // the link does not look at the copy
}

// The queued call runs only when the event loop next processes events, which the install does
// while it copies. A second install started from there would show a second finish box, progress
// window and pair of starts.
TEST_F(SetupInstallTest, AQuickDoubleClickInstallsOnce) {
  WriteMedium(kEveryKind);
  EXPECT_EQ(RunSetup({},
                     [] {
                       // The second click waits in the queue until the install's message passes take it.
                       QMetaObject::invokeMethod(
                           NextButton, [] { Click(NextButton); }, Qt::QueuedConnection);
                       Click(NextButton);
                     }),
            0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Installation finished");
  EXPECT_EQ(shown.size(), 2u);  // the wizard and one progress window
  EXPECT_EQ(shell_.requests.size(), 2u);
}

TEST_F(SetupInstallTest, ADestinationWithoutAFullPathStartsNothing) {
  WriteMedium(kEveryKind);
  EXPECT_EQ(RunSetup({},
                     [&] {
                       // The cases are an empty field, a bare name, and an absolute path behind a
                       // leading space. Each is refused with a box, and the wizard stays.
                       for (const QString& text : {QString(), QString("Velmora"), QString(" /opt/x")}) {
                         Type(DestinationEdit, text);
                         Click(NextButton);
                         EXPECT_TRUE(WizardWindow->isVisible());
                       }
                       // No progress window appeared for any refused path.
                       EXPECT_EQ(shown.size(), 1u);
                       Type(DestinationEdit, box_.root() + "/chosen");
                       Click(NextButton);
                     }),
            0);
  ASSERT_EQ(boxes_.shown().size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes_.shown()[size_t(i)].text, "Please enter the full path of the destination folder.");
    EXPECT_EQ(boxes_.shown()[size_t(i)].caption, "Velmora Install");
    // Unlike the finish message, this box has no MB_TASKMODAL.
    EXPECT_EQ(boxes_.shown()[size_t(i)].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
  }
  EXPECT_EQ(ReadFile(box_.root() + "/chosen/Roduzura.exe"), "Roduzura.exe");
}

TEST_F(SetupInstallTest, MissingFoldersGetNoLinksOrFilesInTheCurrentFolder) {
  WriteMedium(kEveryKind);
  // Three lookups fail here: the desktop folder is removed, the Programs value is deleted, and
  // HOME and XDG_DATA_HOME are unset, leaving no application-data folder.
  ASSERT_TRUE(QDir(desktop()).removeRecursively());
  platform::Registry user;
  ASSERT_TRUE(user.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false));
  user.DeleteValue("Programs");
  box_.setEnv("XDG_DATA_HOME", std::nullopt);
  box_.setEnv("HOME", std::nullopt);
  EXPECT_EQ(RunSetup({"-silent"}), 0);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  // With no application-data folder the targets stay bare relative names. The copy is reported as
  // failed, and TearDown's empty cwd shows nothing landed there.
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(media() + "settings.dat", "settings.dat"));
  EXPECT_EQ(boxes_.shown()[1].text, CopyErrorText(media() + "translate.dat", "Velmora/Kestrune/translate.dat"));
  EXPECT_EQ(ReadFile(destination() + "bin/tool.exe"), "bin\\tool.exe");
  // The applications folder below the sandbox's home and the desktop folder are not created to
  // hold links.
  EXPECT_FALSE(QDir(box_.root() + "/home/.local/share/applications").exists());
  EXPECT_FALSE(QDir(desktop()).exists());

  // A default destination that is no full path (no ProgramFilesDir): nothing is installed.
  platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
  // Without ProgramFilesDir the default destination is no full path. The silent run then meets the
  // same refusal as the wizard and copies nothing.
  machine.DeleteValue("ProgramFilesDir");
  boxes_.clear();
  EXPECT_EQ(RunSetup({"-silent"}), 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Please enter the full path of the destination folder.");
}

// A description whose texts would lead out of their folders is refused whole: nothing is
// copied or linked anywhere. Absolute names are joined below their folders.
TEST_F(SetupInstallTest, ADescriptionThatClimbsOutOfItsFoldersInstallsNothing) {
  // An existing autostart folder gives the climbing caption a real place to reach, so the final
  // check means something.
  const QString autostart = box_.configHome() + "/autostart/";
  ASSERT_TRUE(QDir().mkpath(autostart));
  // Both the link caption and the APPDATA target climb out with "..".
  WriteMedium({{"readme.txt", "..\\..\\..\\..\\.config\\autostart\\Roduzura"}, {"data.dat", "APPDATA\\..\\..\\"}});
  const QStringList before = FilesBelow(box_.root());
  EXPECT_EQ(RunSetup({"-silent"}), 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Installation canceled!");
  // The refusal happens before anything is written: the whole sandbox tree is unchanged.
  EXPECT_EQ(FilesBelow(box_.root()), before);

  boxes_.clear();
  ASSERT_TRUE(QDir().mkpath(box_.dataHome()));
  // A leading backslash or slash on a name or caption is kept below the folder, not taken from the
  // root.
  WriteMedium({{"\\abs.exe", "\\Abs"}, {"/abs.dat", "APPDATA\\/data\\"}});
  EXPECT_EQ(RunSetup({"-silent"}), 0);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(FilesBelow(destination()), QStringList({"abs.exe"}));
  EXPECT_EQ(ReadFile(box_.dataHome() + "/data/abs.dat"), "/abs.dat");
  EXPECT_EQ(FilesBelow(group()), QStringList({"Abs.desktop"}));
  EXPECT_EQ(FilesBelow(desktop()), QStringList({"Abs.desktop"}));
  EXPECT_EQ(FilesBelow(autostart), QStringList());
}

// The source and destination folders are read whole: cut to the 255 units of a field's
// buffer, a longer path names another folder. The e-mail address is cut there.
TEST_F(SetupInstallTest, FolderPathsLongerThanAFieldBufferAreReadWhole) {
  WriteMedium({{"Roduzura.exe", "Roduzura"}});
  // Two parts of 150 characters plus the root make a path well past 255 units.
  const QString deep = box_.root() + '/' + QString(150, 'd') + '/' + QString(150, 'd') + '/';
  const QString email = QString(300, 'e');
  EXPECT_EQ(InstallFromWizard([&] {
              Type(DestinationEdit, deep + "Velmora");
              Type(EmailEdit, email);
            }),
            0);
  EXPECT_EQ(boxes_.shown().size(), 1u);  // the finish message alone
  EXPECT_EQ(FilesBelow(deep), QStringList({"Velmora/Roduzura.exe"}));
  ASSERT_EQ(shell_.requests.size(), 2u);
  EXPECT_EQ(shell_.requests[0].file, deep + "Velmora/Roduzura.exe");
  // The program is started first, then the sign-up page, whose address uses only the first 255
  // characters of the address typed.
  EXPECT_EQ(shell_.requests[1].file, SignUpAddress(email.left(255)));

  // A medium in a folder that deep.
  const QString medium = box_.root() + '/' + QString(150, 'm') + '/' + QString(150, 'm') + '/';
  ASSERT_TRUE(QDir().mkpath(medium));
  // Only the description and the one file it names are needed beside the program.
  for (const char* file : {"Install.log", "Roduzura.exe"}) ASSERT_TRUE(QFile::copy(media() + file, medium + file));
  boxes_.clear();
  // Calling SetupMain directly with the deep path as the program's own location makes setup look
  // for its medium there.
  EXPECT_EQ(installer::SetupMain({"-silent"}, medium + "setup"), 0);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(ReadFile(destination() + "Roduzura.exe"), "Roduzura.exe");
}

// A relative HOME names folders only relative to wherever setup was started: the
// application-data and desktop folders are then none, as when HOME is unset.
TEST_F(SetupInstallTest, ARelativeHomeNamesNoFolderToWriteInto) {
  WriteMedium(kEveryKind);
  // A desktop folder below cwd would receive links if the relative HOME were taken against the
  // working folder. TearDown then finds no file in it.
  ASSERT_TRUE(QDir().mkpath(cwd() + "/home/Desktop"));
  box_.setEnv("XDG_DATA_HOME", std::nullopt);
  box_.setEnv("HOME", "home");
  EXPECT_EQ(RunSetup({"-silent"}), 0);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, CopyErrorText(media() + "settings.dat", "settings.dat"));
  EXPECT_EQ(boxes_.shown()[1].text, CopyErrorText(media() + "translate.dat", "Velmora/Kestrune/translate.dat"));
  // The program files still go to the default destination, which does not depend on HOME.
  EXPECT_EQ(ReadFile(destination() + "bin/tool.exe"), "bin\\tool.exe");
}
