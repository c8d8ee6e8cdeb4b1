#pragma once
// The text of the registry error that a call raises, or "<no error>".
#include <QString>
#include <functional>

#include "platform/registry.h"

namespace testsupport {

inline QString RegistryErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::RegistryError& e) {
    return e.message();
  }
  return QStringLiteral("<no error>");
}

}  // namespace testsupport
