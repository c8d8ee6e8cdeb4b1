#pragma once
// Creating a window's components: each is owned by the window (so the window
// lists it in creation order, which window translation walks) and placed in a
// parent control.
#include "vcl/component.h"
#include "vcl/control.h"

namespace vcl {

template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  auto* component = new T(owner);
  component->SetName(QString::fromLatin1(name));
  if (parent != nullptr) component->SetParent(parent);
  return component;
}

// The same for components without a place on screen (menus, dialogs, timers).
template <class T>
T* MakeOwned(TComponent* owner, const char* name) {
  auto* component = new T(owner);
  component->SetName(QString::fromLatin1(name));
  return component;
}

}  // namespace vcl
