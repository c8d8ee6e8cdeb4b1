#pragma once
// Scripted modal showing: each modal window that is shown runs the next script
// in the queue (acting on its controls and closing it, e.g. by clicking OK), and
// is recorded by name. A window shown without a script left ends with mrCancel.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "vcl/form.h"

namespace testsupport {

class ScriptedModals final : public vcl::ModalScript {
 public:
  ScriptedModals();
  ~ScriptedModals() override;
  ScriptedModals(const ScriptedModals&) = delete;
  ScriptedModals& operator=(const ScriptedModals&) = delete;

  void then(std::function<void(vcl::TForm&)> script) { scripts_.push_back(std::move(script)); }
  const std::vector<QString>& shown() const { return shown_; }
  bool allUsed() const { return scripts_.empty(); }

  void Run(vcl::TForm& form) override;

 private:
  std::deque<std::function<void(vcl::TForm&)>> scripts_;
  std::vector<QString> shown_;
};

}  // namespace testsupport
