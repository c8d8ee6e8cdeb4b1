/*
 * Implements the file dialog service with a modal QFileDialog over the active window, set up from
 * the request's kind, overwrite prompt, filter, default extension and file name. The caller gets
 * the chosen path, or nothing on cancel. QtFileDialogs hands out one function-local instance.
 */
#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {
namespace {

class QtFileDialogService final : public FileDialogService {
 public:
  std::optional<QString> ChooseFile(const FileDialogRequest& request) override {
    QFileDialog dialog(QApplication::activeWindow());
    // A save dialog accepts a name that does not exist yet; an open dialog accepts only an
    // existing file.
    const bool save = request.kind == FileDialogRequest::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The request's filter goes through QtNameFilters and is then split at ";;" into Qt's list of
    // name filters.
    if (!request.filter.isEmpty()) dialog.setNameFilters(QtNameFilters(request.filter).split(";;"));
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // Cancel, or an accepted dialog with no selection, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override {
    const QString dir = QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title);
    if (dir.isEmpty()) return std::nullopt;
    return dir;
  }
};

}  // namespace

FileDialogService& QtFileDialogs() {
  static QtFileDialogService service;
  return service;
}

}  // namespace platform::qt
