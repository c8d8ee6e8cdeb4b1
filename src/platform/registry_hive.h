#pragma once
// One registry hive in memory and its text file. The file holds the keys and
// values written so far, plus markers for well-known keys and values that were
// deleted; the well-known keys themselves come from a defaults layer and are
// never written out unless changed. Key paths are "A\B\C" and, like value
// names, are compared without regard to case.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/registry_keys.h"

namespace platform {

class RegistryHive {
 public:
  using Key = RegKeyTree::Key;

  RegistryHive() = default;
  explicit RegistryHive(RegKeyTree defaults) : defaults_(std::move(defaults)) {}

  // "A\\B\\" -> "A\B"; empty components dropped. nullopt for a path this hive cannot
  // store: control characters, a name longer than kMaxKeyNameLength, more than
  // kMaxKeyDepth names.
  static std::optional<QString> NormalizePath(const QString& path);

  // Reads the stored layer from file text; lines that do not parse are skipped,
  // and so are the values under a key line that does not.
  void Parse(const QByteArray& text);
  // A line for every key that holds something or has no subkeys; the keys above
  // those come back from their paths when the text is read.
  QByteArray Serialize() const;

  bool KeyExists(const QString& path) const;
  std::optional<RegValue> Value(const QString& path, const QString& name) const;
  std::vector<RegValue> Values(const QString& path) const;
  QStringList SubKeys(const QString& path) const;

  void CreateKey(const QString& path);
  void SetValue(const QString& path, const RegValue& value);
  bool DeleteValue(const QString& path, const QString& name);
  bool DeleteKey(const QString& path);

 private:
  RegKeyTree defaults_;
  RegKeyTree stored_;
};

}  // namespace platform
