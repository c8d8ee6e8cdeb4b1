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

QStringList VirtualDisplay::VisibleWindows(qint64 pid) const {
  return Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
}

QStringList VirtualDisplay::VisibleTitles(qint64 pid) const {
  QStringList titles;
  for (const QString& window : VisibleWindows(pid)) titles += Run("xdotool", {"getwindowname", window});
  return titles;
}

QList<QSize> VirtualDisplay::IconSizes(const QString& window) const {
  // "_NET_WM_ICON = w, h, w * h pixels, w, h, ..."; without -len xprop cuts it short.
  const QString text = Run("xprop", {"-len", "100000000", "-id", window, "-notype", "32c", "_NET_WM_ICON"}).join(' ');
  const QStringList values = text.section('=', 1).split(',', Qt::SkipEmptyParts);
  QList<QSize> sizes;
  for (qsizetype at = 0; at + 1 < values.size();) {
    const int width = values[at].trimmed().toInt();
    const int height = values[at + 1].trimmed().toInt();
    if (width <= 0 || height <= 0) break;
    sizes.append(QSize(width, height));
    at += 2 + qsizetype(width) * height;
  }
  return sizes;
}

QStringList VirtualDisplay::Run(const QString& program, const QStringList& arguments) const {
  QProcess client;
  client.setProcessEnvironment(Environment());
  client.start(program, arguments);
  if (!client.waitForFinished(10000)) return {};
  return QString::fromUtf8(client.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport
