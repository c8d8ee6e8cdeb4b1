/*
 * Keeps registry keys and typed values in one text file per hive. Each call loads the whole hive
 * onto the root's defaults, and each change edits that copy and saves it back whole. A Registry
 * object holds only the open key's path and access, so nothing is cached between calls. Paths go
 * through Resolve, and writes need the full access recorded by Open.
 */
#include "platform/registry.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "platform/machine_folder.h"
#include "platform/registry_defaults.h"
#include "platform/regular_file.h"
#include "platform/specialfolder.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// access() checks the real user's permission on the encoded path; any error counts as not
// writable.
bool Writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// The file can be replaced through a temporary file beside it: its folder (or the first
// existing one above it, which the missing ones are created in) must be writable.
bool CanWriteFile(const QString& file) {
  // An empty path, which HiveFile gives when no folder can be named, is never writable.
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  if (info.exists() && (!info.isFile() || !Writable(file))) return false;
  QString folder = info.absolutePath();
  // Climbs to the nearest existing ancestor, since Save creates the missing folders below it. For
  // example, for /a/b/c/f with only /a existing, /a must be a writable folder. Reaching the top
  // without finding one fails.
  while (!QFileInfo::exists(folder)) {
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent == folder) return false;
    folder = parent;
  }
  return QFileInfo(folder).isDir() && Writable(folder);
}

QString Format(const char* pattern, const QString& name) { return QString::fromLatin1(pattern).arg(name); }

[[noreturn]] void InvalidType(const QString& name) { throw RegistryError(Format("Invalid data type for '%1'", name)); }
[[noreturn]] void GetFailed(const QString& name) { throw RegistryError(Format("Failed to get data for '%1'", name)); }
[[noreturn]] void SetFailed(const QString& name) { throw RegistryError(Format("Failed to set data for '%1'", name)); }

}  // namespace

QString HiveFile(HKEY root) {
  if (root == HKEY_LOCAL_MACHINE) return MachineFolder() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
  const QString config = UserConfigFolder();
  // An empty config folder gives an empty path: reads then see only the defaults and every save
  // fails.
  return config.isEmpty() ? QString() : config + QStringLiteral("/roduzura/HKEY_CURRENT_USER.reg");
}

bool HiveWritable(HKEY root) { return CanWriteFile(HiveFile(root)); }

// NormalizePath gives nullopt for a key it rejects, and Resolve passes that on.
std::optional<QString> Registry::Resolve(const QString& key) const {
  const auto normal = RegistryHive::NormalizePath(key);
  if (!normal) return std::nullopt;
  // An absolute key, no open key, or the hive's root being open means the normalized key stands
  // alone.
  if (key.startsWith('\\') || !open_ || current_.isEmpty()) return normal;
  // Joined, the path must keep within the depth the hive allows.
  return normal->isEmpty() ? current_ : RegistryHive::NormalizePath(current_ + '\\' + *normal);
}

RegistryHive Registry::Load() const {
  // Starts from the root's defaults, so the well-known values answer even without a file; the
  // file's text is then parsed into the same hive.
  RegistryHive hive(RegistryDefaults(root_));
  const QString file = HiveFile(root_);
  if (file.isEmpty()) return hive;
  QFile in;
  // A missing file, or one OpenRegularFile refuses, leaves only the defaults.
  if (OpenRegularFile(in, file, QIODevice::ReadOnly)) hive.Parse(in.readAll());
  return hive;
}

bool Registry::Save(const RegistryHive& hive) const {
  const QString file = HiveFile(root_);
  if (!CanWriteFile(file)) return false;
  // Creates the missing folders that CanWriteFile allowed for, then writes the whole file.
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  return WriteWholeFile(file, hive.Serialize());
}

bool Registry::Open(const QString& key, bool canCreate, unsigned access) {
  const auto path = Resolve(key);
  if (!path) return false;
  const bool full = (access & KEY_ALL_ACCESS) == KEY_ALL_ACCESS;
  // Full access is refused up front when the file cannot be written, even for a key that already
  // exists.
  if (full && !HiveWritable(root_)) return false;
  RegistryHive hive = Load();
  if (!hive.KeyExists(*path)) {
    if (!canCreate) return false;
    // The missing key is created and saved at once, so it is in the file by the time Open
    // succeeds.
    hive.CreateKey(*path);
    if (!Save(hive)) return false;
  }
  // State changes only here, after every check has passed, so any failure keeps the previous key
  // open.
  current_ = *path;
  openAccess_ = access;
  open_ = true;
  return true;
}

bool Registry::OpenKey(const QString& key, bool canCreate) { return Open(key, canCreate, access_); }

// KEY_READ lacks some KEY_ALL_ACCESS bits, so writes through this key throw and value deletes
// return false.
bool Registry::OpenKeyReadOnly(const QString& key) { return Open(key, false, KEY_READ); }

void Registry::CloseKey() {
  open_ = false;
  current_.clear();
  openAccess_ = 0;
}

bool Registry::KeyExists(const QString& key) const {
  // Works without an open key; a relative key then resolves from the hive's root.
  const auto path = Resolve(key);
  return path && Load().KeyExists(*path);
}

std::optional<RegValue> Registry::Find(const QString& name) const {
  // With no key open there is no value; otherwise each lookup reloads the file.
  if (!open_) return std::nullopt;
  return Load().Value(current_, name);
}

bool Registry::ValueExists(const QString& name) const { return Find(name).has_value(); }

RegDataType Registry::GetDataType(const QString& name) const {
  const auto value = Find(name);
  return value ? value->type : RegDataType::Unknown;
}

QStringList Registry::GetValueNames() const {
  QStringList names;
  if (!open_) return names;
  for (const RegValue& v : Load().Values(current_)) names.append(v.name);
  return names;
}

QStringList Registry::GetKeyNames() const { return open_ ? Load().SubKeys(current_) : QStringList(); }

QString Registry::ReadString(const QString& name) const {
  const auto value = Find(name);
  // A missing value gives an empty string instead of throwing, unlike the other readers.
  if (!value) return {};
  if (value->type != RegDataType::String && value->type != RegDataType::ExpandString) InvalidType(name);
  // Cuts at the first zero unit, so "ab\0c" reads as "ab".
  const qsizetype zero = value->text.indexOf(QChar(u'\0'));
  return zero < 0 ? value->text : value->text.left(zero);
}

qint32 Registry::ReadInteger(const QString& name) const {
  const auto value = Find(name);
  if (!value) GetFailed(name);
  if (value->type != RegDataType::Integer) InvalidType(name);
  return value->number;
}

double Registry::ReadFloat(const QString& name) const {
  const auto value = Find(name);
  if (!value) GetFailed(name);
  // Only binary data of exactly sizeof(double) bytes is accepted, read as little-endian to match
  // WriteFloat.
  if (value->type != RegDataType::Binary || value->bytes.size() != qsizetype(sizeof(double))) InvalidType(name);
  return qFromLittleEndian<double>(value->bytes.constData());
}

QByteArray Registry::ReadBinaryData(const QString& name) const {
  const auto value = Find(name);
  if (!value) GetFailed(name);
  if (value->type != RegDataType::Binary) InvalidType(name);
  return value->bytes;
}

void Registry::Write(const RegValue& value) {
  // Needs every bit of KEY_ALL_ACCESS in the access the key was opened with, not in the object's
  // access.
  if (!open_ || (openAccess_ & KEY_ALL_ACCESS) != KEY_ALL_ACCESS) SetFailed(value.name);
  RegistryHive hive = Load();
  hive.SetValue(current_, value);
  // The change lives only in the loaded copy; if saving it fails, this throws.
  if (!Save(hive)) SetFailed(value.name);
}

void Registry::WriteString(const QString& name, const QString& text) {
  Write(RegValue{name, RegDataType::String, text, 0, {}});
}

void Registry::WriteExpandString(const QString& name, const QString& text) {
  Write(RegValue{name, RegDataType::ExpandString, text, 0, {}});
}

void Registry::WriteInteger(const QString& name, qint32 number) {
  Write(RegValue{name, RegDataType::Integer, {}, number, {}});
}

void Registry::WriteFloat(const QString& name, double number) {
  // Stored as sizeof(double) little-endian bytes of binary data, so GetDataType reports Binary and
  // ReadFloat reads it back.
  QByteArray bytes(sizeof number, '\0');
  qToLittleEndian(number, bytes.data());
  WriteBinaryData(name, bytes);
}

void Registry::WriteBinaryData(const QString& name, const QByteArray& bytes) {
  Write(RegValue{name, RegDataType::Binary, {}, 0, bytes});
}

bool Registry::DeleteValue(const QString& name) {
  // Needs the same full access as writing, but reports failure by returning false instead of
  // throwing.
  if (!open_ || (openAccess_ & KEY_ALL_ACCESS) != KEY_ALL_ACCESS) return false;
  RegistryHive hive = Load();
  return hive.DeleteValue(current_, name) && Save(hive);
}

bool Registry::DeleteKey(const QString& key) {
  const auto path = Resolve(key);
  // Refuses a key that does not resolve, and the hive's root itself. No open-key access is checked
  // here; only the save must succeed.
  if (!path || path->isEmpty()) return false;
  RegistryHive hive = Load();
  return hive.DeleteKey(*path) && Save(hive);
}

}  // namespace platform
