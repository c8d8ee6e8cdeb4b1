#pragma once
// The registry: keys with named, typed values in two hives, each kept in a text
// file of its own (see registry_hive.h):
//   HKEY_CURRENT_USER:  $XDG_CONFIG_HOME/roduzura/HKEY_CURRENT_USER.reg ($HOME/.config without it)
//   HKEY_LOCAL_MACHINE: MachineFolder()/HKEY_LOCAL_MACHINE.reg (machine_folder.h)
// A key opens with full access when this process can write the hive's file.
// Well-known keys answer with this platform's values (registry_defaults.cpp):
//   HKLM SOFTWARE\Microsoft\Windows\CurrentVersion             ProgramFilesDir = /opt
//   HKCU Volatile Environment                                  APPDATA = the CSIDL_APPDATA folder
//   HKCU SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders
//                                                              Programs = that folder + /applications
// Every call reads the file afresh and every change rewrites it through WriteWholeFile,
// so a failed write leaves the previous file whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/registry_hive.h"

namespace platform {

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

enum RegAccess : unsigned {
  KEY_READ = 0x20019,
  KEY_ALL_ACCESS = 0xF003F,
};

// The registry class's errors; what() is the UTF-8 text, message() the same as QString.
class RegistryError : public std::runtime_error {
 public:
  explicit RegistryError(const QString& text) : std::runtime_error(text.toStdString()), message_(text) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// The hive's file; empty when no folder can be named for it (no $XDG_CONFIG_HOME, no absolute $HOME).
QString HiveFile(HKEY root);

// True when this process could write the hive's file (it, or the folders to create it, are writable).
bool HiveWritable(HKEY root);

class Registry {
 public:
  explicit Registry(HKEY root = HKEY_CURRENT_USER, unsigned access = KEY_ALL_ACCESS) : root_(root), access_(access) {}

  HKEY RootKey() const { return root_; }
  unsigned Access() const { return access_; }
  // The open key's path ("" for the hive's root); meaningless while no key is open.
  const QString& CurrentPath() const { return current_; }
  bool HasCurrentKey() const { return open_; }

  // Opens `key` (relative to the open key unless it begins with "\") with this object's
  // access. Without `canCreate` a missing key does not open; with it, it is created
  // together with its missing parents. False also when full access is asked for and
  // the hive cannot be written. The previous key stays open on failure.
  bool OpenKey(const QString& key, bool canCreate);
  // Opens an existing key for reading, whatever this object's access.
  bool OpenKeyReadOnly(const QString& key);
  void CloseKey();

  bool KeyExists(const QString& key) const;
  bool ValueExists(const QString& name) const;
  RegDataType GetDataType(const QString& name) const;  // Unknown when missing
  QStringList GetValueNames() const;
  QStringList GetKeyNames() const;

  // A string or expandable string, up to its first zero unit; "" when missing.
  // Throws "Invalid data type for '%s'" for a value of another type.
  QString ReadString(const QString& name) const;
  // Throw "Failed to get data for '%s'" when missing, "Invalid data type for '%s'" for another type.
  qint32 ReadInteger(const QString& name) const;
  double ReadFloat(const QString& name) const;  // 8 bytes of binary data
  QByteArray ReadBinaryData(const QString& name) const;

  // Throw "Failed to set data for '%s'" when no key is open, the key is not open for
  // writing, or the hive's file cannot be written.
  void WriteString(const QString& name, const QString& value);
  void WriteExpandString(const QString& name, const QString& value);
  void WriteInteger(const QString& name, qint32 value);
  void WriteFloat(const QString& name, double value);
  void WriteBinaryData(const QString& name, const QByteArray& value);

  // False when there is nothing to delete or the hive cannot be written.
  bool DeleteValue(const QString& name);
  bool DeleteKey(const QString& key);  // with all its subkeys

 private:
  std::optional<QString> Resolve(const QString& key) const;
  RegistryHive Load() const;
  bool Save(const RegistryHive& hive) const;
  bool Open(const QString& key, bool canCreate, unsigned access);
  std::optional<RegValue> Find(const QString& name) const;
  void Write(const RegValue& value);

  HKEY root_;
  unsigned access_;
  unsigned openAccess_ = 0;
  bool open_ = false;
  QString current_;
};

}  // namespace platform
