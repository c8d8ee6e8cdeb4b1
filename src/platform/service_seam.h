#pragma once
// The shape every service of the platform layer shares (message boxes, file dialogs,
// the cursor, the shell): a fallback that needs no window system, a default that a
// program's main block installs over it (Qt's, platform/qt/qt_defaults.h), and a
// replacement over both, which tests install to script or record the calls. The seam
// owns none of them; each service's file keeps one seam and its own public calls.

namespace platform {

template <typename Interface>
class ServiceSeam {
 public:
  explicit constexpr ServiceSeam(Interface& fallback) : fallback_(&fallback) {}
  ServiceSeam(const ServiceSeam&) = delete;
  ServiceSeam& operator=(const ServiceSeam&) = delete;

  // The replacement, else the default, else the fallback.
  Interface& Active() const {
    if (replacement_ != nullptr) return *replacement_;
    return default_ != nullptr ? *default_ : *fallback_;
  }

  // nullptr takes the replacement away again.
  void Replace(Interface* service) { replacement_ = service; }
  // nullptr leaves the fallback as the default again.
  void SetDefault(Interface* service) { default_ = service; }

 private:
  Interface* fallback_;
  Interface* default_ = nullptr;
  Interface* replacement_ = nullptr;
};

}  // namespace platform
