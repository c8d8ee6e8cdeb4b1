#pragma once
// One registry hive in memory and its text file. The file holds the keys and
// values written so far, plus markers for well-known keys and values that were
// deleted; the well-known keys themselves come from a defaults layer and are
// never written out unless changed. Key paths are "A\B\C" and, like value
// names, are compared without regard to case.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace platform {

enum class RegDataType { Unknown, String, ExpandString, Integer, Binary };

struct RegValue {
  QString name;
  RegDataType type = RegDataType::String;
  QString text;       // String, ExpandString
  qint32 number = 0;  // Integer
  QByteArray bytes;   // Binary
};

class RegistryHive {
 public:
  struct Key {
    QString path;          // as first created
    bool removed = false;  // hides the well-known key of this path
    std::vector<RegValue> values;
    QStringList removedValues;  // hide well-known values of this key
  };
  using KeyMap = std::map<QString, Key>;  // by folded path

  RegistryHive() = default;
  explicit RegistryHive(KeyMap defaults) : defaults_(std::move(defaults)) {}

  // "A\\B\\" -> "A\B"; empty components dropped. nullopt for a name this hive cannot
  // store (control characters).
  static std::optional<QString> NormalizePath(const QString& path);
  static QString Fold(const QString& text) { return text.toCaseFolded(); }
  // Adds `path` and every ancestor to `keys`.
  static Key& AddKey(KeyMap& keys, const QString& path);

  // Reads the stored layer from file text; lines that do not parse are skipped.
  void Parse(const QByteArray& text);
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
  const Key* Stored(const QString& path) const;
  const Key* Default(const QString& path) const;

  KeyMap defaults_;
  KeyMap stored_;
};

}  // namespace platform
