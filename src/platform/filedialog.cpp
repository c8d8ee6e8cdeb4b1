#include "platform/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {
namespace {

class QtFileDialogService final : public FileDialogService {
 public:
  std::optional<QString> ChooseFile(const FileDialogRequest& request) override {
    QFileDialog dialog(QApplication::activeWindow());
    const bool save = request.kind == FileDialogRequest::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.filter.isEmpty()) dialog.setNameFilters(QtNameFilters(request.filter).split(";;"));
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override {
    const QString dir = QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title);
    if (dir.isEmpty()) return std::nullopt;
    return dir;
  }
};

QtFileDialogService g_qtService;
FileDialogService* g_service = nullptr;

FileDialogService& Service() { return g_service != nullptr ? *g_service : g_qtService; }

}  // namespace

std::optional<QString> ChooseFile(const FileDialogRequest& request) {
  std::optional<QString> path = Service().ChooseFile(request);
  if (path) *path = WithDefaultExt(*path, request.defaultExt);
  return path;
}

std::optional<QString> ChooseFolder(const FolderDialogRequest& request) { return Service().ChooseFolder(request); }

void SetFileDialogService(FileDialogService* service) { g_service = service; }

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString text = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(';', ' ');
    filters << (text.contains('(') ? text : text + " (" + patterns + ")");
  }
  return filters.join(";;");
}

QString WithDefaultExt(const QString& path, const QString& ext) {
  QString bare = ext;
  while (bare.startsWith('.')) bare.remove(0, 1);
  if (bare.isEmpty() || path.isEmpty() || path.endsWith('/')) return path;
  if (QFileInfo(path).fileName().contains('.')) return path;
  return path + "." + bare;
}

}  // namespace platform
