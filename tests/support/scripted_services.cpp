#include "scripted_services.h"

namespace testsupport {

ScriptedMessageBoxes::ScriptedMessageBoxes() { platform::SetMessageBoxService(this); }
ScriptedMessageBoxes::~ScriptedMessageBoxes() { platform::SetMessageBoxService(nullptr); }

int ScriptedMessageBoxes::Show(const QString& text, const QString& caption, unsigned flags) {
  shown_.push_back({text, caption, flags});
  if (!answers_.empty()) {
    const int result = answers_.front();
    answers_.pop_front();
    return result;
  }
  const unsigned buttons = flags & platform::MB_BUTTONMASK;
  return (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL) ? platform::IDYES
                                                                                 : platform::IDOK;
}

RecordingShell::RecordingShell() { platform::SetShellService(this); }
RecordingShell::~RecordingShell() { platform::SetShellService(nullptr); }

}  // namespace testsupport
