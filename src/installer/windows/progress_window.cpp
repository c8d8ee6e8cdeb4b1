/*
 * Builds and tears down the window the install shows while it works: a banner, a bordered status
 * field, two separator lines and two disabled buttons, owned by the wizard. The status field is
 * captured in the ProgressStatus binding, so each teardown unbinds it before the widget goes.
 * TitleFont, TextFont and FaceBrush must already be set when it is built.
 */
#include "installer/windows/progress_window.h"

#include <QWidget>

#include "installer/progress_status.h"
#include "installer/windows/controls.h"
#include "installer/windows/window_class.h"
#include "installer/windows/wizard_window.h"

namespace installer {

QWidget* ProgressWindow = nullptr;
QWidget* ProgressBanner = nullptr;
QWidget* ProgressStatusField = nullptr;

namespace {

// White behind the banner and the status, the face colour behind the separators.
QBrush StaticBrush(const QWidget* control) {
  return control == ProgressBanner || control == ProgressStatusField ? QBrush(Qt::white) : FaceBrush;
}

}  // namespace

void CreateProgressWindow() {
  // With DesktopWidth 1920 and DesktopHeight 1080 the frame's corner lands at (700, 360); the
  // client area is 514 x 335.
  ProgressWindow = CreateClassWindow(kProgressClass, kInstallTitle, false, (DesktopWidth - 520) / 2,
                                     (DesktopHeight - 360) / 2, 520, 360, WizardWindow);
  QWidget* w = ProgressWindow;
  const int cw = w->width();
  ProgressBanner = CreateControl("STATIC", "Installation of the program in progress... Please wait...",
                                 WS_CHILD | SS_CENTER, 0, -1, -1, cw + 1, 49, w);
  ProgressStatusField =
      CreateControl("STATIC", QString(), WS_CHILD | SS_CENTER, WS_EX_CLIENTEDGE, 10, 70, cw - 20, 200, w);
  QWidget* lower = CreateControl("STATIC", QString(), WS_CHILD | SS_SIMPLE, WS_EX_STATICEDGE, 0, 279, cw, 2, w);
  QWidget* upper = CreateControl("STATIC", QString(), WS_CHILD | SS_SIMPLE, WS_EX_STATICEDGE, 0, 49, cw, 2, w);
  QWidget* next =
      CreateControl("BUTTON", "Next >", WS_CHILD | WS_DISABLED | BS_PUSHBUTTON, 0, cw - 194, 290, 89, 25, w);
  QWidget* cancel =
      CreateControl("BUTTON", "Cancel", WS_CHILD | WS_DISABLED | BS_PUSHBUTTON, 0, cw - 97, 290, 89, 25, w);
  ProgressBanner->setFont(TitleFont);
  for (QWidget* control : {ProgressStatusField, next, cancel}) control->setFont(TextFont);
  for (QWidget* control : {ProgressBanner, ProgressStatusField, lower, upper}) {
    SetStaticBackground(control, StaticBrush(control));
  }
  QWidget* field = ProgressStatusField;
  // The lambda holds the field's pointer, which is why both teardowns clear the binding first.
  ProgressStatus.Bind([field](const QString& text) { SetWindowText(field, text); });
}

void DestroyProgressWindow() {
  ProgressStatus.Bind({});
  ProgressBanner = nullptr;
  ProgressStatusField = nullptr;
  DestroyWindow(ProgressWindow);
}

void ForgetProgressWindow() {
  ProgressStatus.Bind({});
  // No DestroyWindow here, so no quit message is posted.
  delete ProgressWindow;
  ProgressWindow = nullptr;
  ProgressBanner = nullptr;
  ProgressStatusField = nullptr;
}

}  // namespace installer
