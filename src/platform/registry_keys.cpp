/*
 * Holds every key of a layer in one deque, addressed by position, with each parent mapping folded
 * child names to those positions; paths are walked one name at a time from the root.
 */
#include "platform/registry_keys.h"

#include <QStringList>

namespace platform {

RegKeyTree::Key& RegKeyTree::Child(Key& parent, const QString& name) {
  // The new key's index is reserved as keys_.size() before it is appended; an existing child keeps
  // its first spelling.
  const auto [it, added] = parent.children.try_emplace(FoldName(name), keys_.size());
  if (!added) return keys_[it->second];
  Key& key = keys_.emplace_back();
  key.name = name;
  return key;
}

const RegKeyTree::Key* RegKeyTree::FindChild(const Key& parent, const QString& name) const {
  const auto it = parent.children.find(FoldName(name));
  return it == parent.children.end() ? nullptr : &keys_[it->second];
}

RegKeyTree::Key& RegKeyTree::Add(const QString& path) {
  Key* key = &Root();
  for (const QString& name : path.split('\\', Qt::SkipEmptyParts)) key = &Child(*key, name);
  return *key;
}

const RegKeyTree::Key* RegKeyTree::Find(const QString& path) const {
  const Key* key = &Root();
  for (const QString& name : path.split('\\', Qt::SkipEmptyParts)) {
    key = FindChild(*key, name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

void RegKeyTree::Remove(const QString& path) {
  const qsizetype cut = path.lastIndexOf('\\');
  Key* parent = cut < 0 ? &Root() : Find(path.left(cut));
  // Only unlinks the name from its parent; an empty path or a missing parent does nothing.
  if (parent != nullptr && !path.isEmpty()) parent->children.erase(FoldName(path.mid(cut + 1)));
}

}  // namespace platform
