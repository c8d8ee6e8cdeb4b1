#pragma once
// The wizard: setup's one page, with the source and destination folders, the e-mail
// address for the newsletter, the two choices and its three buttons. A banner takes
// TitleFont a pixel smaller at a time until its text fits, so a long product name (87
// characters in capitals or long words) shows whole.
#include <QBrush>
#include <QFont>
#include <QString>
#include <cstdint>

class QWidget;

namespace installer {

inline const QString kWizardClass = QStringLiteral("VelmoraClass");
inline const QString kInstallTitle = QStringLiteral("Velmora Install");

extern QWidget* WizardWindow;
extern QWidget* BannerStatic;
extern QWidget* SourceEdit;
extern QWidget* DestinationEdit;
extern QWidget* EmailEdit;
extern QWidget* DesktopLinkCheck;
extern QWidget* StartProgramCheck;
extern QWidget* BrowseButton;
extern QWidget* NextButton;
extern QWidget* CancelButton;

extern QFont TitleFont;              // the banners: bold MS Sans Serif, a character cell 18 pixels high
extern QFont TextFont;               // every other text: 8 points, the same face
extern QBrush FaceBrush;             // the button-face colour: both windows and their static texts
extern std::uint16_t DesktopWidth;   // low 16 bits of the desktop's right edge
extern std::uint16_t DesktopHeight;  // and of its bottom edge
extern QString ChosenFolder;         // the folder last picked in the folder dialog

// Builds the hidden wizard of class kWizardClass (registered before, with FaceBrush) for a
// desktop of `desktopWidth` x `desktopHeight`: its frame's top-left corner at
// ((W - 512) / 2, (H - 360) / 2), its controls in order, then TitleFont and TextFont.
void CreateWizardWindow(int desktopWidth, int desktopHeight);

// The handling of a click on one of the wizard's buttons: Browse, Next, Cancel; a click
// on a check box only toggles it.
void WizardCommand(QWidget* sender);

// The folder dialog: true when a folder was confirmed, its path then in ChosenFolder.
// A cancelled dialog, and a confirmed one without an absolute path, give false.
bool BrowseForDestination();

// Asks whether to quit; yes posts the quit message.
void ConfirmQuit();

// Deletes the wizard and forgets every handle (the end of a program run).
void DestroyWizardWindow();

}  // namespace installer
