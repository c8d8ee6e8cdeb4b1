#pragma once
// An X server of a test's own (Xvfb picks a free display and names it), for programs
// that a test starts as a user would and watches through their windows (xdotool).
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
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

  // The windows that process `pid` shows on this display, and their titles.
  QStringList VisibleWindows(qint64 pid) const;
  QStringList VisibleTitles(qint64 pid) const;

  // The sizes of the pictures a window offers as its icon (_NET_WM_ICON), in their order.
  QList<QSize> IconSizes(const QString& window) const;

 private:
  // The output lines of an X client run against this display.
  QStringList Run(const QString& program, const QStringList& arguments) const;

  QProcess server_;
  QString name_;
};

}  // namespace testsupport
