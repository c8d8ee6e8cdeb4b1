#include "platform/shelllink.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <algorithm>

#include "platform/whole_file.h"

namespace platform {
namespace {

bool EndsWithLnk(const QString& path) { return path.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive); }

// A string value of a desktop entry: one line, with its backslash escapes.
QString Escaped(const QString& value) {
  QString out;
  for (const QChar c : value) {
    switch (c.unicode()) {
      case '\\':
        out += QLatin1String("\\\\");
        break;
      case '\n':
        out += QLatin1String("\\n");
        break;
      case '\r':
        out += QLatin1String("\\r");
        break;
      case '\t':
        out += QLatin1String("\\t");
        break;
      default:
        out += c;
    }
  }
  if (out.startsWith(' ')) out.replace(0, 1, QLatin1String("\\s"));
  return out;
}

// One word of Exec: quoted when it holds a reserved character; "%" doubled so that
// no word reads as a field code.
QString ExecWord(const QString& word) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  const bool quote =
      word.isEmpty() || std::any_of(word.begin(), word.end(), [](QChar c) { return reserved.contains(c); });
  QString out;
  for (const QChar c : word) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  return quote ? '"' + out + '"' : out;
}

}  // namespace

QString ProgramIconFile(const QString& target) {
  const QFileInfo icon(target + QStringLiteral(".png"));
  return icon.isFile() ? icon.absoluteFilePath() : QString();
}

QString DesktopEntryFile(const QString& linkFile) {
  const QString base = EndsWithLnk(linkFile) ? linkFile.left(linkFile.size() - 4) : linkFile;
  return base + QStringLiteral(".desktop");
}

QByteArray DesktopEntryText(const ShellLink& link, const QString& linkFile) {
  QString name = QFileInfo(linkFile).fileName();
  if (EndsWithLnk(name)) name.chop(4);
  if (name.isEmpty()) name = QFileInfo(link.target).fileName();

  // A link to a document opens it in the program the desktop has for it; a desktop
  // entry that would start the document itself is not even listed.
  const QFileInfo target(link.target);
  QStringList exec;
  if (target.isFile() && !target.isExecutable()) exec.append(QStringLiteral("xdg-open"));
  exec.append(ExecWord(link.target));
  for (const QString& word : QProcess::splitCommand(link.arguments)) exec.append(ExecWord(word));

  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  text += QStringLiteral("Name=") + Escaped(name) + '\n';
  if (!link.description.isEmpty()) text += QStringLiteral("Comment=") + Escaped(link.description) + '\n';
  text += QStringLiteral("Exec=") + Escaped(exec.join(' ')) + '\n';
  if (!link.workingDir.isEmpty()) text += QStringLiteral("Path=") + Escaped(link.workingDir) + '\n';
  const QString icon = link.iconFile.isEmpty() ? ProgramIconFile(link.target) : link.iconFile;
  if (!icon.isEmpty()) text += QStringLiteral("Icon=") + Escaped(icon) + '\n';
  text += QStringLiteral("Terminal=false\n");
  return text.toUtf8();
}

bool SaveShellLink(const ShellLink& link, const QString& linkFile) {
  const QString file = DesktopEntryFile(linkFile);
  if (!WriteWholeFile(file, DesktopEntryText(link, linkFile))) return false;
  return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

}  // namespace platform
