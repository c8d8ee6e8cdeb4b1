/*
 * Builds the setup wizard: a class window holding a banner, labels, the source, destination and
 * email fields, two check boxes and Browse, Next and Cancel buttons, with pointers that other
 * files read. CreateWizardWindow makes the window and CreateControls places the controls at fixed
 * client coordinates and sets the fonts. Then the static texts and the source field get their
 * background, and each button's click goes through RunHandler to WizardCommand. Next starts
 * RunInstall, Browse fills the destination field from a folder dialog, and Cancel asks before
 * posting the quit message. DestroyWizardWindow deletes it all and clears the pointers and the
 * chosen folder.
 */
#include "installer/windows/wizard_window.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "installer/destination.h"
#include "installer/folders.h"
#include "installer/install_state.h"
#include "installer/windows/controls.h"
#include "installer/windows/message_loop.h"
#include "installer/windows/run_install.h"
#include "installer/windows/window_class.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"

namespace installer {

QWidget* WizardWindow = nullptr;
QWidget* BannerStatic = nullptr;
QWidget* SourceEdit = nullptr;
QWidget* DestinationEdit = nullptr;
QWidget* EmailEdit = nullptr;
QWidget* DesktopLinkCheck = nullptr;
QWidget* StartProgramCheck = nullptr;
QWidget* BrowseButton = nullptr;
QWidget* NextButton = nullptr;
QWidget* CancelButton = nullptr;
QFont TitleFont;
QFont TextFont;
QBrush FaceBrush;
std::uint16_t DesktopWidth = 0;
std::uint16_t DesktopHeight = 0;
QString ChosenFolder;

namespace {

// The banner text has 39 units before the name, so a name of up to 87 units shows whole with its
// '!'; a longer one loses the '!' first.
constexpr int kBannerUnits = 127;  // what its buffer holds besides the terminator

const QString kInformationText = QStringLiteral(
    "This program has an uninstall program. You find it in the windows control panel under Software.\r\r"
    "With the command line parameter -silent you can install without user interaction");
const QString kNewsletterText = QStringLiteral(
    "Enter your email address to subscribe to our newsletter. You will get information about new and updated "
    "software and special offers with discounts.");

// The face the fonts name (the platform shows a face of nearly its widths).
QFont SansFont() {
  // The style hint lets Qt fall back to a sans-serif face when that one is missing.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// A font whose character cell, ascent and descent together, is `pixels` high: the
// height a font is asked for by, which is more than the size of its letters.
QFont WithCellHeight(QFont font, int pixels) {
  // Tries sizes downward from `pixels` and keeps the first whose cell fits; when none does, the
  // font stays at 2 pixels.
  for (int size = pixels; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= pixels) break;
  }
  return font;
}

// Whether the static text's text fits into what it shows of it in `font`, wrapped as it wraps.
bool Fits(const QLabel* text, const QFont& font) {
  const QRect room = text->contentsRect();
  // The text is wrapped within the label's contents width with the label's own alignment, as the
  // label draws it.
  const QRect needed = QFontMetrics(font).boundingRect(room, int(text->alignment()) | Qt::TextWordWrap, text->text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// The banner's font: TitleFont, a pixel smaller at a time while the banner text does
// not fit, so that a long product name shows whole.
QFont BannerFont(const QLabel* banner) {
  constexpr int kSmallest = 8;
  QFont font = TitleFont;
  while (!Fits(banner, font) && font.pixelSize() > kSmallest) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// The colour behind a static text: white for the banner, the face colour elsewhere.
QBrush StaticBrush(const QWidget* control) { return control == BannerStatic ? QBrush(Qt::white) : FaceBrush; }

void CreateControls(int cw) {
  QWidget* w = WizardWindow;
  const QString banner =
      (QStringLiteral("Welcome to the installation program of ") + ProductName + '!').left(kBannerUnits);
  // Starting at -1 and cw + 1 wide, its edge lies one pixel outside the left and top of the client
  // area.
  BannerStatic = CreateControl("STATIC", banner, WS_CHILD | SS_CENTER, WS_EX_STATICEDGE, -1, -1, cw + 1, 49, w);
  QWidget* sourceLabel = CreateControl("STATIC", "Source folder:", WS_CHILD | SS_LEFT, 0, 8, 64, 150, 21, w);
  QWidget* destinationLabel = CreateControl("STATIC", "Destination folder:", WS_CHILD | SS_LEFT, 0, 8, 88, 150, 21, w);
  QWidget* information = CreateControl("STATIC", kInformationText, WS_CHILD | SS_LEFT, 0, 8, 304, 503, 83, w);
  SourceEdit = CreateControl("EDIT", SetupDir, WS_CHILD | ES_READONLY | ES_AUTOHSCROLL,
                             WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, 160, 64, 347, 21, w);
  QWidget* emailLabel = CreateControl("STATIC", "Your email address:", WS_CHILD | SS_LEFT, 0, 8, 148, 150, 21, w);
  QWidget* newsletter = CreateControl("STATIC", kNewsletterText, WS_CHILD | SS_LEFT, 0, 8, 178, 492, 61, w);
  EmailEdit = CreateControl("EDIT", QString(), WS_CHILD | ES_AUTOHSCROLL, WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, 160,
                            148, 347, 21, w);
  EmailEdit->setFocus();
  DestinationEdit = CreateControl("EDIT", DefaultDestination, WS_CHILD | ES_AUTOHSCROLL,
                                  WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, 160, 88, 347, 21, w);
  BrowseButton = CreateControl("BUTTON", "Browse...", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 160, 115, 89, 25, w);
  CreateControl("STATIC", QString(), WS_CHILD | SS_SIMPLE, WS_EX_STATICEDGE, 0, 389, cw, 2, w);
  CreateControl("STATIC", QString(), WS_CHILD | SS_SIMPLE, WS_EX_STATICEDGE, 0, 49, cw, 2, w);
  DesktopLinkCheck = CreateControl("BUTTON", "Create shortcut icon on desktop", WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX,
                                   0, 8, 230, 300, 21, w);
  StartProgramCheck = CreateControl("BUTTON", "Start the program after installation",
                                    WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 8, 251, 300, 21, w);
  SetButtonChecked(DesktopLinkCheck, true);
  SetButtonChecked(StartProgramCheck, true);
  // At cw 514 Next sits at x 320 and Cancel at 417. The default look is only a look: PushButton
  // ignores Enter.
  NextButton = CreateControl("BUTTON", "Next >", WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, cw - 194, 400, 89, 25, w);
  CancelButton = CreateControl("BUTTON", "Cancel", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, cw - 97, 400, 89, 25, w);

  // The fonts are made after the controls, so BannerFont measures the banner with its final
  // geometry.
  TitleFont = SansFont();
  TitleFont.setWeight(QFont::Bold);
  TitleFont = WithCellHeight(TitleFont, 18);
  TextFont = SansFont();
  TextFont.setPointSize(8);
  TextFont.setWeight(QFont::Normal);
  // The cast holds because CreateControl makes every "STATIC" control a StaticText, which is a
  // QLabel.
  BannerStatic->setFont(BannerFont(static_cast<const QLabel*>(BannerStatic)));
  for (QWidget* control :
       {sourceLabel, destinationLabel, information, SourceEdit, emailLabel, newsletter, DestinationEdit, BrowseButton,
        DesktopLinkCheck, StartProgramCheck, NextButton, CancelButton}) {
    control->setFont(TextFont);
  }
}

}  // namespace

void CreateWizardWindow(int desktopWidth, int desktopHeight) {
  // With a 1920 x 1080 desktop the frame's corner is at (704, 360); the maximise box lets the
  // window grow, but not below 514 x 445.
  WizardWindow = CreateClassWindow(kWizardClass, kInstallTitle, true, (desktopWidth - 512) / 2,
                                   (desktopHeight - 360) / 2, 520, 470, nullptr);
  CreateControls(WizardWindow->width());
  for (QWidget* control : WizardWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The source field is the read-only field, so it takes the static brush too.
    if (dynamic_cast<StaticText*>(control) != nullptr || control == SourceEdit) {
      SetStaticBackground(control, StaticBrush(control));
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
      // The check boxes are connected as well, but WizardCommand ignores them. RunHandler turns an
      // error such as RegisterWindowClass's ProgramEnd into the quit message instead of letting it
      // reach Qt's loop.
      QObject::connect(button, &QAbstractButton::clicked, WizardWindow,
                       [control] { RunHandler([control] { WizardCommand(control); }); });
    }
  }
}

void WizardCommand(QWidget* sender) {
  if (sender == BrowseButton) {
    if (BrowseForDestination()) SetWindowText(DestinationEdit, BrowsedDestination(ChosenFolder));
  } else if (sender == NextButton) {
    // The wizard is shown only in a run without "-silent".
    RunInstall(false);
  } else if (sender == CancelButton) {
    ConfirmQuit();
  }
}

bool BrowseForDestination() {
  const std::optional<QString> chosen = platform::ChooseFolder({QStringLiteral("Choose destination folder")});
  // A cancelled dialog or a relative path leaves the field as it is.
  if (!chosen || !IsAbsoluteFolder(*chosen)) return false;
  ChosenFolder = *chosen;
  return true;
}

void ConfirmQuit() {
  if (platform::MessageBox(QStringLiteral("Do you really want to quit the program?"), QStringLiteral("Quit program"),
                           platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
    PostQuitMessage(0);
  }
}

void DestroyWizardWindow() {
  // Deleting the window deletes its controls too, so every pointer is cleared after it.
  delete WizardWindow;
  for (QWidget** handle : {&WizardWindow, &BannerStatic, &SourceEdit, &DestinationEdit, &EmailEdit, &DesktopLinkCheck,
                           &StartProgramCheck, &BrowseButton, &NextButton, &CancelButton}) {
    *handle = nullptr;
  }
  ChosenFolder.clear();
}

}  // namespace installer
