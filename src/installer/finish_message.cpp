/*
 * Builds the closing message from the desktop and start choices only.
 */
#include "installer/finish_message.h"

namespace installer {

QString FinishText(bool desktopChoice, bool startChoice) {
  QString text = QStringLiteral("The installation is now complete.");
  // One of the two sentences about what was created always follows; the start sentence is added
  // only when the start was chosen.
  text += desktopChoice ? QStringLiteral(" A start menu entry and a shortcut on the desktop has been created.")
                        : QStringLiteral(" A start menu entry has been created.");
  if (startChoice) text += QStringLiteral(" The program will be started for the first time now.");
  return text;
}

}  // namespace installer
