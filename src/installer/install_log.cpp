#include "installer/install_log.h"

#include <QFile>
#include <optional>

#include "installer/folders.h"
#include "installer/install_state.h"
#include "platform/ansi_codepage.h"
#include "platform/registry.h"
#include "platform/regular_file.h"
#include "platform/whole_number.h"

namespace installer {
namespace {

constexpr char kHeader[] = "Velmora Wendrel 2.0 - Install.log";
constexpr char kProgrammePrefix[] = "C:\\PROGRAMME\\";
constexpr qsizetype kProgrammePrefixSize = sizeof kProgrammePrefix - 1;  // 13
constexpr char kCtrlZ = 26;

// Lines of ANSI text: each ends at a line feed, a carriage return right before it is
// dropped too; a Ctrl-Z ends the text.
class LineReader {
 public:
  explicit LineReader(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf(kCtrlZ);
    data_ = end < 0 ? bytes : bytes.left(end);
  }

  bool AtEnd() const { return pos_ >= data_.size(); }

  // The next line; at the end an empty one.
  QByteArray Next() {
    if (AtEnd()) return {};
    qsizetype lf = data_.indexOf('\n', pos_);
    const qsizetype next = lf < 0 ? data_.size() : lf + 1;
    if (lf < 0) lf = data_.size();
    qsizetype stop = lf;
    if (stop > pos_ && data_[stop - 1] == '\r' && lf < data_.size()) --stop;
    QByteArray line = data_.mid(pos_, stop - pos_);
    pos_ = next;
    return line;
  }

 private:
  QByteArray data_;
  qsizetype pos_ = 0;
};

// The program's folder with its final "/"; "/" for a plain name.
QString FolderOf(const QString& programFile) {
  const QString folder = FolderPart(programFile);
  return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// What the file supplies, read whole before any of the unit's data changes.
struct Description {
  QString productName;
  QString productFolder;
  QString defaultDestination;
  QString startMenuGroup;
  std::uint16_t fileCount = 0;
  std::array<InstallFileEntry, kMaxInstallFiles> fileTable;
};

// A text of the description that becomes part of a path must keep below the folder it is
// joined to: a ".." part would lead out of it, e.g. into the home folder or a desktop's
// autostart folder. Absolute texts need no rule: they are joined below their folders too.
bool ClimbsOut(const QString& text) { return LocalSeparators(text).split(u'/').contains(QStringLiteral("..")); }

bool StaysInItsFolders(const Description& d) {
  if (ClimbsOut(d.productFolder) || ClimbsOut(d.startMenuGroup)) return false;
  for (int i = 0; i < d.fileCount; ++i) {
    const InstallFileEntry& entry = d.fileTable[size_t(i)];
    if (ClimbsOut(entry.NameText()) || ClimbsOut(entry.TargetText())) return false;
  }
  return true;
}

std::optional<Description> ParseDescription(const QByteArray& bytes, const std::function<QString()>& baseFolder) {
  LineReader in(bytes);
  if (in.Next() != kHeader) return std::nullopt;
  in.Next();
  Description d;
  d.productName = platform::AnsiToUnicode(in.Next()).left(kDisplayTextUnits);
  QString folder = platform::AnsiToUnicode(in.Next());
  // Upper case of a to z only: the prefix is plain ASCII.
  if (folder.left(kProgrammePrefixSize).toLatin1().toUpper() == kProgrammePrefix)
    folder.remove(0, kProgrammePrefixSize);
  d.productFolder = folder;
  // Kept whole, unlike the name: a path cut to a display buffer would name another folder.
  d.defaultDestination = baseFolder() + LocalSeparators(d.productFolder);
  d.startMenuGroup = platform::AnsiToUnicode(in.Next());
  in.Next();
  // Latin-1 keeps every byte one unit: a byte outside ASCII is no digit either way.
  const auto count = platform::ParseWholeNumber(QString::fromLatin1(in.Next()));
  if (!count || *count < 0 || *count > kMaxInstallFiles) return std::nullopt;
  d.fileCount = std::uint16_t(*count);
  for (int i = 0; i < d.fileCount; ++i) {
    InstallFileEntry& entry = d.fileTable[size_t(i)];
    for (QByteArray* field : {&entry.Name, &entry.Target}) {
      if (in.AtEnd()) return std::nullopt;
      *field = in.Next().left(kEntryBytes);
      if (in.AtEnd()) return std::nullopt;  // at least one more byte must follow every entry line
    }
  }
  if (!StaysInItsFolders(d)) return std::nullopt;
  return d;
}

}  // namespace

bool ParseInstallLog(const QByteArray& bytes, const std::function<QString()>& baseFolder) {
  std::optional<Description> d = ParseDescription(bytes, baseFolder);
  if (!d) return false;
  ProductName = std::move(d->productName);
  ProductFolder = std::move(d->productFolder);
  DefaultDestination = std::move(d->defaultDestination);
  StartMenuGroup = std::move(d->startMenuGroup);
  FileCount = d->fileCount;
  InstallFileTable = std::move(d->fileTable);
  return true;
}

bool ReadInstallLog(const QString& programFile) {
  ResetInstallState();
  SetupDir = FolderOf(programFile);
  QFile file;
  if (!platform::OpenRegularFile(file, SetupDir + QStringLiteral("Install.log"), QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  return ParseInstallLog(bytes, GetProgramBaseFolder);
}

QString GetProgramBaseFolder() {
  QString base = kFallbackBaseFolder;
  platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
  platform::Registry user(platform::HKEY_CURRENT_USER);
  if (machine.OpenKey(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), false)) {
    base = WithFinalSlash(machine.ReadString(QStringLiteral("ProgramFilesDir")));
    InstallMode = TInstallMode::MachineWide;
  } else if (user.OpenKey(QStringLiteral("Volatile Environment"), false)) {
    base = WithFinalSlash(user.ReadString(QStringLiteral("APPDATA")));
    InstallMode = TInstallMode::PerUser;
  }
  return base;
}

}  // namespace installer
