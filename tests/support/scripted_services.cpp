#include "scripted_services.h"

namespace testsupport {

ScriptedMessageBoxes::ScriptedMessageBoxes() {
  shown_.reserve(16);  // a box of memory that ran out is recorded without asking for more
  platform::SetMessageBoxService(this);
}
ScriptedMessageBoxes::~ScriptedMessageBoxes() { platform::SetMessageBoxService(nullptr); }

int ScriptedMessageBoxes::Show(const QString& text, const QString& caption, unsigned flags) {
  shown_.push_back({text, caption, flags});
  if (!answers_.empty()) {
    const int result = answers_.front();
    answers_.pop_front();
    return result;
  }
  // Only the button bits choose the default: MB_YESNO or MB_YESNOCANCEL gets IDYES, anything else
  // IDOK.
  const unsigned buttons = flags & platform::MB_BUTTONMASK;
  return (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL) ? platform::IDYES : platform::IDOK;
}

RecordingShell::RecordingShell() { platform::SetShellService(this); }
RecordingShell::~RecordingShell() { platform::SetShellService(nullptr); }

ScriptedFileDialogs::ScriptedFileDialogs() { platform::SetFileDialogService(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() { platform::SetFileDialogService(nullptr); }

// Shared by both dialog kinds, so file and folder dialogs draw from one queue in call order.
std::optional<QString> ScriptedFileDialogs::next() {
  if (answers_.empty()) return std::nullopt;
  const Answer answer = answers_.front();
  answers_.pop_front();
  // A queued cancel uses up its slot and yields nullopt, like an empty queue.
  if (!answer.chosen) return std::nullopt;
  return answer.path;
}

std::optional<QString> ScriptedFileDialogs::ChooseFile(const platform::FileDialogRequest& request) {
  files.push_back(request);
  return next();
}

std::optional<QString> ScriptedFileDialogs::ChooseFolder(const platform::FolderDialogRequest& request) {
  folders.push_back(request);
  return next();
}

}  // namespace testsupport
