#pragma once
// An X server of a test's own (Xvfb picks a free display and names it), for programs
// that a test starts as a user would and watches through their windows (xdotool).
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when the server did not come up.
  const QString& name() const { return name_; }

  // This process's environment with the display in place of Qt's offscreen platform.
  QProcessEnvironment Environment() const;

  // The titles of the windows that process `pid` shows on this display.
  QStringList VisibleTitles(qint64 pid) const;

 private:
  QStringList Xdotool(const QStringList& arguments) const;

  QProcess server_;
  QString name_;
};

}  // namespace testsupport
