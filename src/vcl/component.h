#pragma once
// The root of the component layer: a component has a name and an owner, and an
// owner keeps the components it owns in creation order and frees them (last
// first) when it goes. Class tests are dynamic_cast, so derived classes pass.
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace vcl {

class TComponent;

// Event with the component that fired it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

// An error of the component layer itself (list index, file creation, ...).
class Exception : public std::runtime_error {
 public:
  explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class TComponent {
 public:
  explicit TComponent(TComponent* AOwner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // throws vcl::Exception outside 0..ComponentCount()-1

  // Frees every owned component, the last created first.
  void DestroyComponents();

 private:
  TComponent* owner_;
  QString name_;
  std::vector<TComponent*> components_;
};

}  // namespace vcl
