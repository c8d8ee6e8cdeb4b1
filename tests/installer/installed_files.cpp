/*
 * Lets the installer tests read results back. It gives a file's bytes or a "<missing>"
 * placeholder, a sorted list of every file under a folder with paths relative to it, and the exit
 * code of the external desktop-file-validate tool. It also builds the exact copy error text the
 * install shows.
 */
#include "installed_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace testsupport {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  // An unreadable or absent file yields "<missing>", so a failed comparison prints a visible value
  // instead of an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  // Hidden is included so that a link named just ".desktop" still shows up in listings.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

int ValidateDesktopEntry(const QString& file, QString* output) {
  QProcess validate;
  validate.setProcessChannelMode(QProcess::MergedChannels);
  validate.start("desktop-file-validate", {file});
  // This gives -1 when the tool does not finish within ten seconds, and then the output is not
  // filled in.
  if (!validate.waitForFinished(10000)) return -1;
  if (output != nullptr) *output = QString::fromUtf8(validate.readAll());
  return validate.exitCode();
}

QString CopyErrorText(const QString& source, const QString& dest) {
  return "Error while copying the file \r\n" + source + "\r\n to \r\n" + dest +
         " ! This probably means that the program is still running. Terminate the program or restart your computer.";
}

}  // namespace testsupport
