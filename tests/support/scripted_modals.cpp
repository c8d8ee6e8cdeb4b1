/*
 * Registers itself as the modal script while alive; each Run records the form's name, then
 * consumes the next queued script.
 */
#include "scripted_modals.h"

namespace testsupport {

ScriptedModals::ScriptedModals() { vcl::SetModalScript(this); }
ScriptedModals::~ScriptedModals() { vcl::SetModalScript(nullptr); }

void ScriptedModals::Run(vcl::TForm& form) {
  shown_.push_back(form.Name());
  if (scripts_.empty()) return;
  auto script = std::move(scripts_.front());
  scripts_.pop_front();
  script(form);
}

}  // namespace testsupport
