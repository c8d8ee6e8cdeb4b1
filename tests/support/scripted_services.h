#pragma once
// Scripted stand-ins for the platform's message-box and shell services: they
// record every call and answer from a queue. Installed for their lifetime.
#include <QString>
#include <deque>
#include <vector>

#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

namespace testsupport {

struct ShownBox {
  QString text;
  QString caption;
  unsigned flags;
};

class ScriptedMessageBoxes final : public platform::MessageBoxService {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  // Answers for the next boxes, in order; without one a box is answered IDOK
  // (or IDYES for a yes/no box).
  void answer(int result) { answers_.push_back(result); }

  const std::vector<ShownBox>& shown() const { return shown_; }
  void clear() { shown_.clear(); }

  int Show(const QString& text, const QString& caption, unsigned flags) override;

 private:
  std::deque<int> answers_;
  std::vector<ShownBox> shown_;
};

class RecordingShell final : public platform::ShellService {
 public:
  RecordingShell();
  ~RecordingShell() override;
  RecordingShell(const RecordingShell&) = delete;
  RecordingShell& operator=(const RecordingShell&) = delete;

  bool Execute(const platform::ShellRequest& request) override {
    requests.push_back(request);
    return result;
  }

  std::vector<platform::ShellRequest> requests;
  bool result = true;
};

// Answers file and folder dialogs from a queue (a path, or Cancel; Cancel when
// the queue is empty) and records every request.
class ScriptedFileDialogs final : public platform::FileDialogService {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  void answer(const QString& path) { answers_.push_back({true, path}); }
  void cancel() { answers_.push_back({false, {}}); }
  // Drops the answers no dialog took.
  void forgetAnswers() { answers_.clear(); }

  std::optional<QString> ChooseFile(const platform::FileDialogRequest& request) override;
  std::optional<QString> ChooseFolder(const platform::FolderDialogRequest& request) override;

  std::vector<platform::FileDialogRequest> files;
  std::vector<platform::FolderDialogRequest> folders;

 private:
  std::optional<QString> next();
  struct Answer {
    bool chosen;
    QString path;
  };
  std::deque<Answer> answers_;
};

}  // namespace testsupport
