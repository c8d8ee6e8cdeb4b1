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
  keepFontCacheWritesInside();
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

// Fontconfig writes a cache it finds stale into the first cache folder it may write, for
// root the system's. A test that runs a program short of memory can make it write an empty
// one there, which leaves every later program without fonts; the sandbox's folder comes
// first, and the system's configuration follows as it stands.
void Sandbox::keepFontCacheWritesInside() {
  const QString folder = root() + "/fontconfig";
  QDir().mkpath(folder);
  QFile conf(folder + "/fonts.conf");
  if (!conf.open(QIODevice::WriteOnly)) return;
  conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                            "<fontconfig>\n  <cachedir>%1</cachedir>\n"
                            "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n")
                 .arg((folder + "/cache").toHtmlEscaped())
                 .toUtf8());
  conf.close();
  setEnv("FONTCONFIG_FILE", conf.fileName());
}

void Sandbox::blockEnv(const char* name) {
  QFile blocker(root() + "/blocker");
  if (!blocker.exists()) blocker.open(QIODevice::WriteOnly);
  setEnv(name, blocker.fileName() + "/below");
}

}  // namespace testsupport
