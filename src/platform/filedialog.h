#pragma once
// The open, save and folder dialogs as one service. The program's main block
// installs Qt's dialogs as the default (platform/qt/qt_defaults.h); tests install
// a scripted service that records each request and answers it, so a command that
// asks for a file runs headless. Without either, every dialog counts as cancelled.
#include <QString>
#include <optional>

namespace platform {

struct FileDialogRequest {
  enum Kind { Open, Save };
  Kind kind = Open;
  QString filter;                // pairs "text|pattern|text|pattern", e.g. "Options-Projekt (*.opr)|*.opr"
  QString defaultExt;            // without the dot; appended to a chosen name that has no extension
  QString fileName;              // proposed file name or path
  bool overwritePrompt = false;  // a save dialog asks before an existing file is chosen
};

// The folder dialog is given no folder to start in or preselect.
struct FolderDialogRequest {
  QString title;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> ChooseFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> ChooseFolder(const FolderDialogRequest& request) = 0;
};

std::optional<QString> ChooseFile(const FileDialogRequest& request);
std::optional<QString> ChooseFolder(const FolderDialogRequest& request);

// Installs `service` (not owned) over the default; nullptr restores the default.
void SetFileDialogService(FileDialogService* service);

// Installs the default service (not owned); nullptr restores the one that cancels.
void SetDefaultFileDialogService(FileDialogService* service);

// "text|*.a|text2|*.b;*.c" in Qt's form "text (*.a);;text2 (*.b *.c)". A text that
// already shows its pattern in brackets is kept as it is.
QString QtNameFilters(const QString& filter);

// `path` with ".ext" appended when its file name has no extension and ext is not empty.
QString WithDefaultExt(const QString& path, const QString& ext);

}  // namespace platform
