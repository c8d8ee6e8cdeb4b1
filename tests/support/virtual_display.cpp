#include "virtual_display.h"

#include "wait_until.h"

namespace testsupport {

VirtualDisplay::VirtualDisplay() {
  // -noreset: by default the server starts afresh whenever its last client leaves, and a
  // program that connects just then (while a test's xdotool has come and gone) finds none.
  server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
  if (!server_.waitForStarted(10000)) return;
  // The server picks a free display and writes its number once it accepts clients.
  WaitUntil([this] {
    server_.waitForReadyRead(10);
    return server_.canReadLine() || server_.state() != QProcess::Running;
  });
  const QByteArray number = server_.readLine().trimmed();
  if (!number.isEmpty()) name_ = ':' + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay() {
  // Ended so that it removes its lock and socket files, which the next server would meet.
  server_.terminate();
  if (!server_.waitForFinished(10000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

QProcessEnvironment VirtualDisplay::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("DISPLAY", name_);
  return environment;
}

QStringList VirtualDisplay::VisibleTitles(qint64 pid) const {
  QStringList titles;
  for (const QString& window : Xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})) {
    titles += Xdotool({"getwindowname", window});
  }
  return titles;
}

QStringList VirtualDisplay::Xdotool(const QStringList& arguments) const {
  QProcess xdotool;
  xdotool.setProcessEnvironment(Environment());
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(10000)) return {};
  return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport
