#pragma once
// The well-known keys that every hive answers with this platform's values,
// whether or not its file holds them.
#include "platform/registry.h"
#include "platform/registry_hive.h"

namespace platform {

RegKeyTree RegistryDefaults(HKEY root);

}  // namespace platform
