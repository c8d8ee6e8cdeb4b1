/*
 * Keeps one hive as two RegKeyTree layers: the defaults given at construction, which nothing here
 * changes, and the stored layer that Parse fills from file text and Serialize writes back. Every
 * query merges them: a stored key decides existence when present, its removed flag hiding the
 * default, otherwise the default decides. Stored values override well-known ones of the same
 * folded name, and removedValues markers hide the rest. Changes touch only the stored layer, so
 * deleting a well-known key or value leaves a marker that survives a save and a Parse.
 */
#include "platform/registry_hive.h"

namespace platform {
namespace {

constexpr char kHeader[] = "; Roduzura registry hive\n";

// Units the file cannot hold literally: C0 controls, DEL and either surrogate half.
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
  // `pos` moves only on success; a backslash before anything but u yields that character.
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

// Inverse of ParseData. An Integer is written as the eight hex digits of its bits, so -1 becomes
// dword:ffffffff. Unknown shares the byte form and reads back as Binary, and no bytes gives
// "hex:".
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
  // The closing quote must end `data`; any trailing text rejects the value.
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
    // Exactly eight digits, as TypedData writes them; the qint32 cast turns ffffffff back into -1.
    if (!ok || digits.size() != 8) return std::nullopt;
    v.type = RegDataType::Integer;
    v.number = qint32(number);
  } else if (data.startsWith(QLatin1String("hex:"))) {
    v.type = RegDataType::Binary;
    const QString list = data.mid(4);
    // "hex:" alone is zero bytes; "hex:," or "hex:1" fails because each part needs two digits.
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

// Whether a key exists, from its stored and its well-known entry (either may be missing).
bool Exists(const RegistryHive::Key* stored, const RegistryHive::Key* known) {
  // A stored non-removed key exists even with no default, and a stored removed one hides its
  // default.
  return stored != nullptr ? !stored->removed : known != nullptr;
}

}  // namespace

// Surrogates and DEL are refused as well, and depth counts only non-empty names; a path of only
// backslashes becomes the root's empty path.
std::optional<QString> RegistryHive::NormalizePath(const QString& path) {
  for (const QChar c : path) {
    if (Unsafe(c.unicode())) return std::nullopt;
  }
  const QStringList names = path.split('\\', Qt::SkipEmptyParts);
  if (names.size() > kMaxKeyDepth) return std::nullopt;
  for (const QString& name : names) {
    if (name.size() > kMaxKeyNameLength) return std::nullopt;
  }
  return names.join('\\');
}

void RegistryHive::Parse(const QByteArray& text) {
  stored_ = RegKeyTree();
  Key* current = nullptr;
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.startsWith('[')) {
      // Any bracket line ends the previous key, so values under a malformed or deletion line are
      // skipped.
      current = nullptr;
      if (!line.endsWith(']')) continue;
      QString path = line.mid(1, line.size() - 2);
      const bool removed = path.startsWith('-');
      if (removed) path.remove(0, 1);
      const auto normal = NormalizePath(path);
      if (!normal || (removed && normal->isEmpty())) continue;
      // A repeated key line reaches the same key: a plain one keeps the values read before it,
      // while a deletion line clears them.
      Key& key = stored_.Add(*normal);
      if (removed) {
        key.removed = true;
        key.values.Clear();
        key.removedValues.Clear();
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
      // Repeated markers collapse to one, keeping the first spelling.
      if (current->removedValues.Find(*name) == nullptr) current->removedValues.Put(*name);
      continue;
    }
    auto value = ParseData(data);
    if (!value) continue;
    value->name = *name;
    // A later line with the same folded name replaces the earlier value in its first position.
    current->values.Put(*value);
  }
}

QByteArray RegistryHive::Serialize() const {
  QString out = QString::fromLatin1(kHeader);
  QString path;
  // Depth first, a key before its subkeys; `path` grows and shrinks with the walk.
  const auto write = [&](const auto& self, const Key& key) -> void {
    const bool root = path.isEmpty();
    const bool holds = key.removed || !key.values.empty() || !key.removedValues.empty();
    // The root is written only when it holds something. Any other key is written when it holds
    // something or is a leaf, so an empty created key survives, and keys with only subkeys come
    // back through Add.
    if (holds || (!root && key.children.empty())) {
      out += '\n';
      // A leading "\" (dropped on reading) keeps a key named "-..." from reading as a deletion.
      const QString shown = !key.removed && path.startsWith('-') ? '\\' + path : path;
      out += (key.removed ? QStringLiteral("[-") : QStringLiteral("[")) + shown + QStringLiteral("]\n");
      // Matches Parse, which clears values on a deletion line.
      if (!key.removed) {
        for (const QString& name : key.removedValues.items()) out += Quote(name) + QStringLiteral("=-\n");
        for (const RegValue& v : key.values.items()) out += Quote(v.name) + '=' + TypedData(v) + '\n';
      }
    }
    // Subkeys come in folded-name order, each with its first spelling; the truncate restores the
    // parent's path for the next sibling.
    for (const auto& [folded, index] : key.children) {
      const qsizetype length = path.size();
      if (!root) path += '\\';
      path += stored_.At(index).name;
      self(self, stored_.At(index));
      path.truncate(length);
    }
  };
  write(write, stored_.Root());
  return out.toUtf8();
}

bool RegistryHive::KeyExists(const QString& path) const {
  if (path.isEmpty()) return true;  // the hive's root
  return Exists(stored_.Find(path), defaults_.Find(path));
}

std::vector<RegValue> RegistryHive::Values(const QString& path) const {
  // Well-known values come first, in their order and minus marked ones; stored values then replace
  // by folded name or append.
  if (!KeyExists(path)) return {};
  const Key* stored = stored_.Find(path);
  NamedList<RegValue> values;
  if (const Key* known = defaults_.Find(path)) {
    for (const RegValue& v : known->values.items()) {
      if (!stored || stored->removedValues.Find(v.name) == nullptr) values.Put(v);
    }
  }
  if (stored) {
    for (const RegValue& v : stored->values.items()) values.Put(v);
  }
  return values.items();
}

std::optional<RegValue> RegistryHive::Value(const QString& path, const QString& name) const {
  const QString key = FoldName(name);
  for (const RegValue& v : Values(path)) {
    if (FoldName(v.name) == key) return v;
  }
  return std::nullopt;
}

QStringList RegistryHive::SubKeys(const QString& path) const {
  if (!KeyExists(path)) return {};
  const Key* stored = stored_.Find(path);
  const Key* known = defaults_.Find(path);
  NamedList<QString> names;
  // Well-known subkeys first, then stored ones, each layer in the order of the folded names.
  const auto collect = [&](const RegKeyTree& tree, const Key* parent) {
    if (parent == nullptr) return;
    for (const auto& [folded, index] : parent->children) {
      const QString& name = tree.At(index).name;
      const Key* storedChild = stored ? stored_.FindChild(*stored, name) : nullptr;
      const Key* knownChild = known ? defaults_.FindChild(*known, name) : nullptr;
      // A child's existence is judged from both layers, and a name found in both appears once with
      // the defaults' spelling.
      if (Exists(storedChild, knownChild) && names.Find(name) == nullptr) names.Put(name);
    }
  };
  collect(defaults_, known);
  collect(stored_, stored);
  return QStringList(names.items().begin(), names.items().end());
}

void RegistryHive::CreateKey(const QString& path) {
  if (KeyExists(path)) return;
  Key* stored = &stored_.Root();
  const Key* known = &defaults_.Root();
  for (const QString& name : path.split('\\', Qt::SkipEmptyParts)) {
    known = known ? defaults_.FindChild(*known, name) : nullptr;
    // Read before Child creates the stored entry, which would make every step look existing.
    const bool exists = Exists(stored_.FindChild(*stored, name), known);
    // Each missing step is reset, so a stale removed entry revives with no values.
    stored = &stored_.Child(*stored, name);
    if (exists) continue;
    stored->removed = false;
    stored->values.Clear();
    stored->removedValues.Clear();
    // A well-known key that was deleted comes back empty.
    if (known) {
      for (const RegValue& v : known->values.items()) stored->removedValues.Put(v.name);
    }
  }
}

void RegistryHive::SetValue(const QString& path, const RegValue& value) {
  // This gives the key a stored entry to take the value, even over a well-known key. Dropping the
  // marker keeps a marker and a value of one name from both being saved.
  CreateKey(path);
  Key& key = stored_.Add(path);
  key.removedValues.Erase(value.name);
  key.values.Put(value);
}

bool RegistryHive::DeleteValue(const QString& path, const QString& name) {
  if (!Value(path, name)) return false;
  Key& key = stored_.Add(path);
  key.values.Erase(name);
  const Key* known = defaults_.Find(path);
  // A well-known value also needs a marker, or the default would show through again.
  if (known && known->values.Find(name) != nullptr) key.removedValues.Put(name);
  return true;
}

bool RegistryHive::DeleteKey(const QString& path) {
  if (path.isEmpty() || !KeyExists(path)) return false;
  // Stored entries below the path become unreachable along with their values.
  stored_.Remove(path);
  // Every well-known key at or below the path stays deleted.
  const auto hide = [&](const auto& self, const Key& known, const QString& knownPath) -> void {
    // Each well-known key is marked under its own path, so KeyExists and SubKeys treat it as gone.
    stored_.Add(knownPath).removed = true;
    for (const auto& [folded, index] : known.children) {
      self(self, defaults_.At(index), knownPath + '\\' + defaults_.At(index).name);
    }
  };
  if (const Key* known = defaults_.Find(path)) hide(hide, *known, path);
  return true;
}

}  // namespace platform
