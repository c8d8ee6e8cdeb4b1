#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace testsupport {

Sandbox::Sandbox() {
  QDir().mkpath(home());
  QDir().mkpath(machineRoot());
  setEnv("HOME", home());
  setEnv("XDG_DATA_HOME", dataHome());
  setEnv("XDG_CONFIG_HOME", configHome());
  setEnv("RODUZURA_MACHINE_ROOT", machineRoot());
}

Sandbox::~Sandbox() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

void Sandbox::setEnv(const char* name, const std::optional<QString>& value) {
  if (saved_.find(name) == saved_.end()) {
    const char* old = std::getenv(name);
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  if (value) {
    ::setenv(name, value->toLocal8Bit().constData(), 1);
  } else {
    ::unsetenv(name);
  }
}

void Sandbox::blockEnv(const char* name) {
  QFile blocker(root() + "/blocker");
  if (!blocker.exists()) blocker.open(QIODevice::WriteOnly);
  setEnv(name, blocker.fileName() + "/below");
}

}  // namespace testsupport
