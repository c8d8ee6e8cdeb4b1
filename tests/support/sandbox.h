#pragma once
// A private temporary HOME with its XDG and machine folders, so no test touches
// the real user's files or another test's, nor the system's font cache. Restores the
// environment on destruction.
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  QString root() const { return dir_.path(); }
  QString home() const { return root() + "/home"; }
  QString dataHome() const { return home() + "/.local/share"; }
  QString configHome() const { return home() + "/.config"; }
  QString machineRoot() const { return root() + "/machine"; }

  // Sets or (with nullopt) removes a variable for the sandbox's lifetime.
  void setEnv(const char* name, const std::optional<QString>& value);
  // Points a location variable below a regular file, so nothing can be created there,
  // not even by root.
  void blockEnv(const char* name);

 private:
  void keepFontCacheWritesInside();

  QTemporaryDir dir_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testsupport
