/*
 * Keeps each component in its owner's list from construction until destruction; a destroyed
 * component first frees the components it owns, then leaves its owner's list.
 */
#include "vcl/component.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) {
    throw Exception(QString("List index out of bounds (%1)").arg(index));
  }
  return components_[static_cast<size_t>(index)];
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Clearing owner_ first keeps the child's destructor from searching this list, which no longer
    // holds it.
    last->owner_ = nullptr;
    delete last;
  }
}

}  // namespace vcl
