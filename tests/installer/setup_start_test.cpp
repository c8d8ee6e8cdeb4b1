// setup's main block and its wizard: the roads to the wizard or past it, the window as
// the user finds it, and its three buttons short of the install.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "installer/install_state.h"
#include "installer/windows/controls.h"
#include "installer/windows/window_class.h"
#include "installer/windows/wizard_window.h"
#include "platform/registry.h"
#include "setup_fixture.h"

using namespace installer;
using testsupport::ShownWindow;

namespace {

// A single program entry is enough to reach the wizard or finish a short silent install.
const testsupport::Entries kOneFile = {{"Roduzura.exe", "Roduzura"}};

class SetupStartTest : public testsupport::SetupFixture {
 protected:
  // Every test starts from this description. Tests that need another one write over it.
  void SetUp() override { WriteMedium(kOneFile); }

  // Whether a run with these arguments showed the wizard (it is then closed) or installed.
  bool ShowsWizard(const QStringList& arguments) {
    // shown is cleared so the caller's checks see this run alone. wizard is set only if the hook
    // runs, which happens only when the wizard is shown.
    shown.clear();
    bool wizard = false;
    EXPECT_EQ(RunSetup(arguments,
                       [&] {
                         wizard = true;
                         WizardWindow->close();
                       }),
              0);
    // The installed file is removed so the next run starts clean. The desktop link is left for the
    // caller.
    QFile::remove(destination() + "Roduzura.exe");
    return wizard;
  }
};

// A buffer of 1 << 20 units keeps long texts, such as the notice, whole.
QString Text(QWidget* control) { return GetWindowText(control, 1 << 20); }

}  // namespace

TEST_F(SetupStartTest, SilentAsFirstOrSecondArgumentInstallsWithoutTheWizard) {
  // "-silent" counts only as the first or second argument.
  for (const QStringList& arguments : {QStringList{"-silent"}, QStringList{"x", "-silent"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_FALSE(ShowsWizard(arguments));
    // A silent run shows the progress window alone and still makes the desktop link. It shows no
    // finish message and starts nothing.
    ASSERT_EQ(shown.size(), 1u);  // the progress window alone
    EXPECT_EQ(shown[0].title, "Velmora Install");
    EXPECT_EQ(testsupport::ReadFile(desktop() + "Roduzura.desktop").left(15), "[Desktop Entry]");
    EXPECT_TRUE(boxes_.shown().empty());   // no finish message
    EXPECT_TRUE(shell_.requests.empty());  // no start, no sign-up page
    QFile::remove(desktop() + "Roduzura.desktop");
  }
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"a", "b", "-silent"}, QStringList{"-Silent"}, QStringList{"/silent"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_TRUE(ShowsWizard(arguments));
    EXPECT_FALSE(QFile::exists(destination() + "Roduzura.exe"));
  }
}

TEST_F(SetupStartTest, AnUnreadableDescriptionShowsItsBoxAndNoWindow) {
  ASSERT_TRUE(QFile::remove(media() + "Install.log"));
  // The missing description is reported the same way with or without "-silent".
  for (const QStringList& arguments : {QStringList{}, QStringList{"-silent"}}) {
    boxes_.clear();
    EXPECT_EQ(RunSetup(arguments), 0);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, "The file Install.log is corrupted! The installation can not be done!");
    EXPECT_EQ(boxes_.shown()[0].caption, "Installation canceled!");
    EXPECT_EQ(boxes_.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
  }
  QFile damaged(media() + "Install.log");
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // A description holding only a header line counts as corrupted as well, and no window is ever
  // created.
  damaged.write("velmora wendrel 2.0 - install.log\r\n");
  damaged.close();
  boxes_.clear();
  EXPECT_EQ(RunSetup({}), 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Installation canceled!");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(WizardWindow, nullptr);
}

TEST_F(SetupStartTest, AClassThatCannotBeRegisteredEndsTheProgram) {
  // The next class registration fails, which here is the wizard's, so the program ends before any
  // window appears.
  FailNextClassRegistration();
  EXPECT_EQ(RunSetup({}), 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Can not Register Class");
  EXPECT_EQ(boxes_.shown()[0].caption, "");
  // This box has an empty caption and is task-modal with an error icon, unlike the other boxes.
  EXPECT_EQ(boxes_.shown()[0].flags, platform::MB_TASKMODAL | platform::MB_ICONERROR);
  EXPECT_TRUE(shown.empty());

  // The progress window's class, at "Next >": the program ends there, nothing is copied.
  boxes_.clear();
  EXPECT_EQ(RunSetup({},
                     [] {
                       // Armed inside the hook, the failure falls on the progress window's class,
                       // registered at "Next >".
                       FailNextClassRegistration();
                       static_cast<QPushButton*>(NextButton)->click();
                     }),
            0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Can not Register Class");
  EXPECT_FALSE(QFile::exists(destination() + "Roduzura.exe"));
}

TEST_F(SetupStartTest, AnErrorNothingHandlesIsShownAndEndsTheProgram) {
  platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
  // An integer where a string is expected raises an error that setup does not catch. The program
  // shows its message and ends with 1.
  machine.WriteInteger("ProgramFilesDir", 1);
  EXPECT_EQ(RunSetup({}), 1);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Invalid data type for 'ProgramFilesDir'");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_TRUE(shown.empty());
}

TEST_F(SetupStartTest, TheWizardAsTheUserFindsIt) {
  RunSetup({}, [&] {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Velmora Install");
    // The wizard is placed for the 1920 x 1080 desktop reported below.
    EXPECT_EQ(shown[0].position, QPoint(704, 360));  // a desktop of 1920 x 1080
    EXPECT_EQ(DesktopWidth, 1920);
    EXPECT_EQ(DesktopHeight, 1080);
    EXPECT_EQ(WizardWindow->size(), QSize(514, 445));  // 520 x 470 on its frame

    // Entries follow the order of the wizard's direct children. A null handle marks a control
    // without a global of its own, whose text and geometry are still checked.
    const struct {
      QWidget* handle;
      QString text;
      QRect rect;
      const QFont* font;
    } controls[] = {
        {BannerStatic, "Welcome to the installation program of Roduzura 1.0!", {-1, -1, 515, 49}, &TitleFont},
        {nullptr, "Source folder:", {8, 64, 150, 21}, &TextFont},
        {nullptr, "Destination folder:", {8, 88, 150, 21}, &TextFont},
        {nullptr,
         "This program has an uninstall program. You find it in the windows control panel under Software.\r\r"
         "With the command line parameter -silent you can install without user interaction",
         {8, 304, 503, 83},
         &TextFont},
        {SourceEdit, media(), {160, 64, 347, 21}, &TextFont},
        {nullptr, "Your email address:", {8, 148, 150, 21}, &TextFont},
        {nullptr,
         "Enter your email address to subscribe to our newsletter. You will get information about new and "
         "updated software and special offers with discounts.",
         {8, 178, 492, 61},
         &TextFont},
        {EmailEdit, "", {160, 148, 347, 21}, nullptr},
        {DestinationEdit, destination().chopped(1), {160, 88, 347, 21}, &TextFont},
        {BrowseButton, "Browse...", {160, 115, 89, 25}, &TextFont},
        {nullptr, "", {0, 389, 514, 2}, nullptr},
        {nullptr, "", {0, 49, 514, 2}, nullptr},
        {DesktopLinkCheck, "Create shortcut icon on desktop", {8, 230, 300, 21}, &TextFont},
        {StartProgramCheck, "Start the program after installation", {8, 251, 300, 21}, &TextFont},
        {NextButton, "Next >", {320, 400, 89, 25}, &TextFont},
        {CancelButton, "Cancel", {417, 400, 89, 25}, &TextFont},
    };
    const QList<QWidget*> children = WizardWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
      SCOPED_TRACE(i + 1);
      QWidget* control = children[qsizetype(i)];
      // The handle is compared only where the control has one.
      if (controls[i].handle != nullptr) {
        EXPECT_EQ(control, controls[i].handle);
      }
      EXPECT_EQ(Text(control), controls[i].text);
      EXPECT_EQ(control->geometry(), controls[i].rect);
      EXPECT_TRUE(control->isVisible());
      if (controls[i].font != nullptr) {
        EXPECT_EQ(control->font(), *controls[i].font);
      }
    }
    // The e-mail field keeps the application font, which is why its table entry has no font.
    EXPECT_EQ(EmailEdit->font(), QApplication::font());
    // 18 is the character cell height of the title font.
    EXPECT_EQ(QFontMetrics(TitleFont).height(), 18);  // the character cell, not the letters
    EXPECT_TRUE(TitleFont.bold());
    EXPECT_EQ(TextFont.pointSize(), 8);
    EXPECT_FALSE(TextFont.bold());
    EXPECT_EQ(TitleFont.family(), TextFont.family());

    // The wizard opens with both choices on, "Next >" as the default button, and focus in the
    // e-mail field.
    EXPECT_TRUE(IsButtonChecked(DesktopLinkCheck));
    EXPECT_TRUE(IsButtonChecked(StartProgramCheck));
    EXPECT_TRUE(static_cast<QPushButton*>(NextButton)->isDefault());
    EXPECT_EQ(WizardWindow->focusWidget(), EmailEdit);
    // The banner lies on white, the other texts and the source field on the face colour.
    EXPECT_EQ(BannerStatic->palette().color(QPalette::Window), QColor(Qt::white));
    // children[1] is the "Source folder:" label.
    EXPECT_EQ(children[1]->palette().color(QPalette::Window), FaceBrush.color());
    EXPECT_EQ(SourceEdit->palette().color(QPalette::Base), FaceBrush.color());
    EXPECT_EQ(WizardWindow->palette().color(QPalette::Window), FaceBrush.color());
    // The e-mail field keeps its own base colour, unlike the read-only source field.
    EXPECT_NE(EmailEdit->palette().color(QPalette::Base), FaceBrush.color());
    WizardWindow->close();
  });
}

// Product names of 87 characters, the most the banner holds: mixed case, long words,
// capitals; each shows whole, wrapped as the banner wraps, in the font it is given.
TEST_F(SetupStartTest, TheLongestProductNamesFitTheBanner) {
  // Three 87-character names: mixed case, German long words, and all capitals, the widest letters.
  const QByteArray names[] = {
      "Velmora Roduzura Options Workbench with Black-Scholes Pricing, Charts and Translations.",
      "Velmora Roduzura Optionswerkbank mit Black-Scholes-Bewertung, Diagrammen, Uebersetzung.",
      "VELMORA RODUZURA OPTIONS WORKBENCH WITH BLACK-SCHOLES PRICING, CHARTS AND TRANSLATIONS.",
  };
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(name.size(), 87);
    // The second argument sets the product name that the banner shows.
    WriteMedium(kOneFile, name);
    RunSetup({}, [&] {
      const auto* banner = static_cast<QLabel*>(BannerStatic);
      EXPECT_TRUE(banner->text().endsWith(QString::fromLatin1(name) + '!'));
      const QRect room = banner->contentsRect();
      // The text is measured as the banner lays it out, wrapped at word breaks within its contents
      // rectangle. Any overflow shows as a needed rectangle larger than the room.
      const QRect needed =
          banner->fontMetrics().boundingRect(room, int(banner->alignment()) | Qt::TextWordWrap, banner->text());
      EXPECT_TRUE(room.contains(needed)) << needed.width() << " x " << needed.height();
      EXPECT_EQ(banner->geometry(), QRect(-1, -1, 515, 49));
      WizardWindow->close();
    });
  }
}

TEST_F(SetupStartTest, TabAndEnterGetNoDialogHandlingAndTheSourceCannotBeEdited) {
  RunSetup({}, [&] {
    auto* email = static_cast<QLineEdit*>(EmailEdit);
    // Neither key moves focus or submits the form.
    QTest::keyClick(email, Qt::Key_Tab);
    QTest::keyClick(email, Qt::Key_Return);
    EXPECT_EQ(WizardWindow->focusWidget(), EmailEdit);
    QTest::keyClicks(email, "a@b.example");
    EXPECT_EQ(Text(EmailEdit), "a@b.example");

    NextButton->setFocus();
    // Return, Enter and Tab on the focused "Next >" start nothing, so no progress window appears.
    QTest::keyClick(NextButton, Qt::Key_Return);
    QTest::keyClick(NextButton, Qt::Key_Enter);
    QTest::keyClick(NextButton, Qt::Key_Tab);
    EXPECT_EQ(WizardWindow->focusWidget(), NextButton);
    EXPECT_TRUE(WizardWindow->isVisible());
    EXPECT_EQ(shown.size(), 1u);  // no progress window

    // Typing into the source field leaves it unchanged.
    QTest::keyClicks(SourceEdit, "x");
    EXPECT_EQ(Text(SourceEdit), media());
    DestinationEdit->setFocus();
    // End places the cursor after the last character, so "2" is appended.
    QTest::keyClick(DestinationEdit, Qt::Key_End);
    QTest::keyClicks(DestinationEdit, "2");
    EXPECT_EQ(Text(DestinationEdit), destination().chopped(1) + "2");
    // A click on a check box only toggles it.
    static_cast<QCheckBox*>(StartProgramCheck)->click();
    // The click only toggles the box; it neither closes the wizard nor installs.
    EXPECT_FALSE(IsButtonChecked(StartProgramCheck));
    EXPECT_TRUE(WizardWindow->isVisible());
    WizardWindow->close();
  });
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_FALSE(QFile::exists(destination() + "Roduzura.exe"));
}

TEST_F(SetupStartTest, BrowseAppendsTheProductFolderToTheChosenFolder) {
  RunSetup({}, [&] {
    auto browse = [] { static_cast<QPushButton*>(BrowseButton)->click(); };
    const QString initial = Text(DestinationEdit);
    // Each answer set here serves the next Browse click only.
    dialogs_.cancel();
    browse();
    // A cancelled dialog leaves the field as it was.
    EXPECT_EQ(Text(DestinationEdit), initial);
    dialogs_.answer("/");
    browse();
    // "/" gives "/Velmora" with no doubled slash. A chosen folder with or without a trailing slash
    // gives the same result.
    EXPECT_EQ(Text(DestinationEdit), "/Velmora");
    dialogs_.answer("/srv/apps");
    browse();
    EXPECT_EQ(Text(DestinationEdit), "/srv/apps/Velmora");
    dialogs_.answer("/srv/other/");
    browse();
    EXPECT_EQ(Text(DestinationEdit), "/srv/other/Velmora");
    // ChosenFolder keeps the folder exactly as the dialog returned it, trailing slash included.
    EXPECT_EQ(ChosenFolder, "/srv/other/");
    // A confirmed folder without a path of its own changes nothing.
    dialogs_.answer("");
    browse();
    dialogs_.answer("relative");
    browse();
    EXPECT_EQ(Text(DestinationEdit), "/srv/other/Velmora");
    // All six clicks opened the dialog, including the cancelled and refused ones.
    ASSERT_EQ(dialogs_.folders.size(), 6u);
    EXPECT_EQ(dialogs_.folders[0].title, "Choose destination folder");
    WizardWindow->close();
  });
}

TEST_F(SetupStartTest, CancelAsksAndTheCloseBoxDoesNot) {
  // Answers are queued in order: the first Cancel gets No, the second Yes.
  boxes_.answer(platform::IDNO);
  boxes_.answer(platform::IDYES);
  EXPECT_EQ(RunSetup({},
                     [&] {
                       const QString destination = Text(DestinationEdit);
                       static_cast<QPushButton*>(CancelButton)->click();
                       // After No, the wizard stays with its fields unchanged.
                       ASSERT_EQ(boxes_.shown().size(), 1u);
                       EXPECT_TRUE(WizardWindow->isVisible());
                       EXPECT_EQ(Text(DestinationEdit), destination);
                       static_cast<QPushButton*>(CancelButton)->click();
                     }),
            0);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  for (const auto& box : boxes_.shown()) {
    EXPECT_EQ(box.text, "Do you really want to quit the program?");
    EXPECT_EQ(box.caption, "Quit program");
    EXPECT_EQ(box.flags, platform::MB_YESNO | platform::MB_ICONQUESTION);
  }

  boxes_.clear();
  // The close box ends the run without a question and installs nothing.
  EXPECT_EQ(RunSetup({}, [] { WizardWindow->close(); }), 0);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_FALSE(QFile::exists(destination() + "Roduzura.exe"));
}
