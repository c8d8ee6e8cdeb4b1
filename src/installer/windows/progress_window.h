#pragma once
// The small window the install run shows while it works. Its status field shows
// every text of ProgressStatus (progress_status.h) at once.
#include <QString>

class QWidget;

namespace installer {

inline const QString kProgressClass = QStringLiteral("WendrelWndclass");

extern QWidget* ProgressWindow;
extern QWidget* ProgressBanner;
extern QWidget* ProgressStatusField;  // the control that ProgressStatus writes

// Builds the hidden progress window of class kProgressClass (registered before), owned by
// the wizard, its frame's top-left corner at ((DesktopWidth - 520) / 2,
// (DesktopHeight - 360) / 2), with its six controls and fonts, and binds ProgressStatus.
void CreateProgressWindow();

// Destroys it (which posts the quit message) and unbinds ProgressStatus.
void DestroyProgressWindow();

// Forgets it without a quit message (the end of a program run).
void ForgetProgressWindow();

}  // namespace installer
