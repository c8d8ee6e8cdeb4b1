#include "platform/registry_hive.h"

#include <algorithm>

namespace platform {
namespace {

constexpr char kHeader[] = "; Roduzura registry hive\n";

bool Unsafe(char16_t unit) { return unit < 0x20 || unit == 0x7F || QChar::isSurrogate(unit); }

// A quoted text: backslash escapes for \ and ", \uXXXX for control and surrogate units,
// so every UTF-16 text (lone surrogates too) survives the UTF-8 file unchanged.
QString Quote(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '"') {
      out += '\\';
      out += c;
    } else if (Unsafe(u)) {
      out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QChar('0'));
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

// Reads a quoted text at `pos`; on success `pos` is just past the closing quote.
std::optional<QString> Unquote(const QString& line, qsizetype& pos) {
  if (pos >= line.size() || line[pos] != '"') return std::nullopt;
  QString out;
  for (qsizetype i = pos + 1; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == '"') {
      pos = i + 1;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= line.size()) return std::nullopt;
    if (line[i] == 'u') {
      if (i + 4 >= line.size()) return std::nullopt;
      bool ok = false;
      const uint unit = line.mid(i + 1, 4).toUInt(&ok, 16);
      if (!ok) return std::nullopt;
      out += QChar(char16_t(unit));
      i += 4;
    } else {
      out += line[i];
    }
  }
  return std::nullopt;
}

QString TypedData(const RegValue& v) {
  switch (v.type) {
    case RegDataType::String:
      return QStringLiteral("sz:") + Quote(v.text);
    case RegDataType::ExpandString:
      return QStringLiteral("expand_sz:") + Quote(v.text);
    case RegDataType::Integer:
      return QStringLiteral("dword:%1").arg(quint32(v.number), 8, 16, QChar('0'));
    case RegDataType::Binary:
    case RegDataType::Unknown:
      break;
  }
  QString hex = QStringLiteral("hex:");
  for (qsizetype i = 0; i < v.bytes.size(); ++i) {
    if (i) hex += ',';
    hex += QStringLiteral("%1").arg(uint(quint8(v.bytes[i])), 2, 16, QChar('0'));
  }
  return hex;
}

std::optional<RegValue> ParseData(const QString& data) {
  RegValue v;
  qsizetype pos = 0;
  auto quoted = [&](qsizetype prefix) -> bool {
    pos = prefix;
    auto text = Unquote(data, pos);
    if (!text || pos != data.size()) return false;
    v.text = *text;
    return true;
  };
  if (data.startsWith(QLatin1String("sz:"))) {
    v.type = RegDataType::String;
    if (!quoted(3)) return std::nullopt;
  } else if (data.startsWith(QLatin1String("expand_sz:"))) {
    v.type = RegDataType::ExpandString;
    if (!quoted(10)) return std::nullopt;
  } else if (data.startsWith(QLatin1String("dword:"))) {
    bool ok = false;
    const QString digits = data.mid(6);
    const uint number = digits.toUInt(&ok, 16);
    if (!ok || digits.size() != 8) return std::nullopt;
    v.type = RegDataType::Integer;
    v.number = qint32(number);
  } else if (data.startsWith(QLatin1String("hex:"))) {
    v.type = RegDataType::Binary;
    const QString list = data.mid(4);
    if (!list.isEmpty()) {
      for (const QString& part : list.split(',')) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        if (!ok || part.size() != 2) return std::nullopt;
        v.bytes.append(char(byte));
      }
    }
  } else {
    return std::nullopt;
  }
  return v;
}

bool IsUnder(const QString& folded, const QString& folderFolded) {
  return folded == folderFolded || (folded.size() > folderFolded.size() && folded.startsWith(folderFolded) &&
                                    folded[folderFolded.size()] == '\\');
}

void PutValue(std::vector<RegValue>& values, const RegValue& value) {
  const QString key = RegistryHive::Fold(value.name);
  for (RegValue& v : values) {
    if (RegistryHive::Fold(v.name) == key) {
      v = value;
      return;
    }
  }
  values.push_back(value);
}

bool ContainsFolded(const QStringList& list, const QString& name) {
  const QString key = RegistryHive::Fold(name);
  return std::any_of(list.begin(), list.end(), [&](const QString& s) { return RegistryHive::Fold(s) == key; });
}

}  // namespace

std::optional<QString> RegistryHive::NormalizePath(const QString& path) {
  for (const QChar c : path) {
    if (Unsafe(c.unicode())) return std::nullopt;
  }
  return path.split('\\', Qt::SkipEmptyParts).join('\\');
}

RegistryHive::Key& RegistryHive::AddKey(KeyMap& keys, const QString& path) {
  const QStringList parts = path.split('\\', Qt::SkipEmptyParts);
  QString prefix;
  Key* key = nullptr;
  for (const QString& part : parts) {
    prefix = prefix.isEmpty() ? part : prefix + '\\' + part;
    Key& k = keys[Fold(prefix)];
    if (k.path.isEmpty()) k.path = prefix;
    key = &k;
  }
  if (!key) {
    Key& root = keys[QString()];
    key = &root;
  }
  return *key;
}

void RegistryHive::Parse(const QByteArray& text) {
  stored_.clear();
  Key* current = nullptr;
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.startsWith('[')) {
      current = nullptr;
      if (!line.endsWith(']')) continue;
      QString path = line.mid(1, line.size() - 2);
      const bool removed = path.startsWith('-');
      if (removed) path.remove(0, 1);
      const auto normal = NormalizePath(path);
      if (!normal || (removed && normal->isEmpty())) continue;
      Key& key = AddKey(stored_, *normal);
      if (removed) {
        key.removed = true;
        key.values.clear();
        key.removedValues.clear();
      } else {
        key.removed = false;
        current = &key;
      }
      continue;
    }
    if (!current) continue;
    qsizetype pos = 0;
    const auto name = Unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != '=') continue;
    const QString data = line.mid(pos + 1);
    if (data == QLatin1String("-")) {
      if (!ContainsFolded(current->removedValues, *name)) current->removedValues.append(*name);
      continue;
    }
    auto value = ParseData(data);
    if (!value) continue;
    value->name = *name;
    PutValue(current->values, *value);
  }
}

QByteArray RegistryHive::Serialize() const {
  QString out = QString::fromLatin1(kHeader);
  for (const auto& [folded, key] : stored_) {
    if (folded.isEmpty() && key.values.empty()) continue;
    out += '\n';
    // A leading "\" (dropped on reading) keeps a key named "-..." from reading as a deletion.
    const QString path = !key.removed && key.path.startsWith('-') ? '\\' + key.path : key.path;
    out += (key.removed ? QStringLiteral("[-") : QStringLiteral("[")) + path + QStringLiteral("]\n");
    if (key.removed) continue;
    for (const QString& name : key.removedValues) out += Quote(name) + QStringLiteral("=-\n");
    for (const RegValue& v : key.values) out += Quote(v.name) + '=' + TypedData(v) + '\n';
  }
  return out.toUtf8();
}

const RegistryHive::Key* RegistryHive::Stored(const QString& path) const {
  const auto it = stored_.find(Fold(path));
  return it == stored_.end() ? nullptr : &it->second;
}

const RegistryHive::Key* RegistryHive::Default(const QString& path) const {
  const auto it = defaults_.find(Fold(path));
  return it == defaults_.end() ? nullptr : &it->second;
}

bool RegistryHive::KeyExists(const QString& path) const {
  if (path.isEmpty()) return true;  // the hive's root
  if (const Key* stored = Stored(path)) return !stored->removed;
  return Default(path) != nullptr;
}

std::vector<RegValue> RegistryHive::Values(const QString& path) const {
  std::vector<RegValue> values;
  if (!KeyExists(path)) return values;
  const Key* stored = Stored(path);
  if (const Key* defaults = Default(path)) {
    for (const RegValue& v : defaults->values) {
      if (!stored || !ContainsFolded(stored->removedValues, v.name)) values.push_back(v);
    }
  }
  if (stored) {
    for (const RegValue& v : stored->values) PutValue(values, v);
  }
  return values;
}

std::optional<RegValue> RegistryHive::Value(const QString& path, const QString& name) const {
  const QString key = Fold(name);
  for (const RegValue& v : Values(path)) {
    if (Fold(v.name) == key) return v;
  }
  return std::nullopt;
}

QStringList RegistryHive::SubKeys(const QString& path) const {
  QStringList names;
  if (!KeyExists(path)) return names;
  const QString parent = Fold(path);
  auto collect = [&](const KeyMap& keys) {
    for (const auto& [folded, key] : keys) {
      if (folded.isEmpty() || !KeyExists(key.path)) continue;
      const qsizetype cut = key.path.lastIndexOf('\\');
      const QString parentOf = cut < 0 ? QString() : Fold(key.path.left(cut));
      const QString name = key.path.mid(cut + 1);
      if (parentOf == parent && !ContainsFolded(names, name)) names.append(name);
    }
  };
  collect(defaults_);
  collect(stored_);
  return names;
}

void RegistryHive::CreateKey(const QString& path) {
  if (KeyExists(path)) return;
  const QStringList parts = path.split('\\', Qt::SkipEmptyParts);
  QString prefix;
  for (const QString& part : parts) {
    prefix = prefix.isEmpty() ? part : prefix + '\\' + part;
    if (KeyExists(prefix)) continue;
    Key& key = AddKey(stored_, prefix);
    key.removed = false;
    key.values.clear();
    key.removedValues.clear();
    // A well-known key that was deleted comes back empty.
    if (const Key* defaults = Default(prefix)) {
      for (const RegValue& v : defaults->values) key.removedValues.append(v.name);
    }
  }
}

void RegistryHive::SetValue(const QString& path, const RegValue& value) {
  CreateKey(path);
  Key& key = AddKey(stored_, path);
  key.removedValues.removeIf([&](const QString& s) { return Fold(s) == Fold(value.name); });
  PutValue(key.values, value);
}

bool RegistryHive::DeleteValue(const QString& path, const QString& name) {
  if (!Value(path, name)) return false;
  Key& key = AddKey(stored_, path);
  const QString folded = Fold(name);
  std::erase_if(key.values, [&](const RegValue& v) { return Fold(v.name) == folded; });
  const Key* defaults = Default(path);
  if (defaults && std::any_of(defaults->values.begin(), defaults->values.end(),
                              [&](const RegValue& v) { return Fold(v.name) == folded; })) {
    if (!ContainsFolded(key.removedValues, name)) key.removedValues.append(name);
  }
  return true;
}

bool RegistryHive::DeleteKey(const QString& path) {
  if (path.isEmpty() || !KeyExists(path)) return false;
  const QString folded = Fold(path);
  std::erase_if(stored_, [&](const auto& entry) { return IsUnder(entry.first, folded); });
  for (const auto& [defaultFolded, defaultKey] : defaults_) {
    if (!IsUnder(defaultFolded, folded)) continue;
    Key& key = AddKey(stored_, defaultKey.path);
    key.removed = true;
  }
  return true;
}

}  // namespace platform
