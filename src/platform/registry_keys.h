#pragma once
// The keys of one registry layer as a tree. Each key holds its own name only, and
// values and names are found through an index, so reading a hive takes time and
// memory in proportion to its text. Names are compared without regard to case.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// The bounds of the registry this layer stands in for: a key name of at most 255
// characters, a key at most 512 levels below its hive's root.
constexpr qsizetype kMaxKeyNameLength = 255;
constexpr qsizetype kMaxKeyDepth = 512;

enum class RegDataType { Unknown, String, ExpandString, Integer, Binary };

struct RegValue {
  QString name;
  RegDataType type = RegDataType::String;
  QString text;       // String, ExpandString
  qint32 number = 0;  // Integer
  QByteArray bytes;   // Binary
};

inline QString FoldName(const QString& name) { return name.toCaseFolded(); }

inline const QString& NameOf(const QString& name) { return name; }
inline const QString& NameOf(const RegValue& value) { return value.name; }

// Items in the order they were first put, one per name.
template <class T>
class NamedList {
 public:
  const std::vector<T>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

  const T* Find(const QString& name) const {
    const auto it = positions_.find(FoldName(name));
    return it == positions_.end() ? nullptr : &items_[it->second];
  }

  // Replaces the item of the same name, else appends.
  void Put(const T& item) {
    const auto [it, added] = positions_.try_emplace(FoldName(NameOf(item)), items_.size());
    if (added) {
      items_.push_back(item);
    } else {
      items_[it->second] = item;
    }
  }

  bool Erase(const QString& name) {
    const auto it = positions_.find(FoldName(name));
    if (it == positions_.end()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    positions_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) positions_.emplace(FoldName(NameOf(items_[i])), i);
    return true;
  }

  void Clear() {
    items_.clear();
    positions_.clear();
  }

 private:
  std::vector<T> items_;
  std::map<QString, std::size_t> positions_;  // by folded name
};

class RegKeyTree {
 public:
  struct Key {
    QString name;          // as first given; empty for the root
    bool removed = false;  // hides the well-known key of this path
    NamedList<RegValue> values;
    NamedList<QString> removedValues;         // hide well-known values of this key
    std::map<QString, std::size_t> children;  // by folded name
  };

  RegKeyTree() : keys_(1) {}

  Key& Root() { return keys_.front(); }
  const Key& Root() const { return keys_.front(); }

  // The key at a path of names joined by "\" (as NormalizePath gives it), created
  // together with its missing ancestors. References stay valid as keys are added.
  Key& Add(const QString& path);
  Key& Child(Key& parent, const QString& name);  // found or created
  const Key* Find(const QString& path) const;
  Key* Find(const QString& path) { return const_cast<Key*>(std::as_const(*this).Find(path)); }
  const Key* FindChild(const Key& parent, const QString& name) const;
  const Key& At(std::size_t index) const { return keys_[index]; }
  // Takes the key at `path` with everything below it out of the tree.
  void Remove(const QString& path);

 private:
  std::deque<Key> keys_;  // the root first; a removed key stays here, unreachable
};

}  // namespace platform
