/*
 * Routes the open, save and folder dialogs through a replaceable service whose fallback cancels
 * every dialog, and converts the programs' "text|pattern" filters into Qt's form. ChooseFile
 * appends the request's default extension to a returned path.
 */
#include "platform/filedialog.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/service_seam.h"

namespace platform {
namespace {

// Without a window system every dialog counts as cancelled.
class NoWindowFileDialogService final : public FileDialogService {
 public:
  std::optional<QString> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> ChooseFolder(const FolderDialogRequest&) override { return std::nullopt; }
};

NoWindowFileDialogService g_noWindowService;
constinit ServiceSeam<FileDialogService> g_seam{g_noWindowService};

}  // namespace

std::optional<QString> ChooseFile(const FileDialogRequest& request) {
  std::optional<QString> path = g_seam.Active().ChooseFile(request);
  // Only a chosen path gets the extension; a cancelled dialog stays empty.
  if (path) *path = WithDefaultExt(*path, request.defaultExt);
  return path;
}

std::optional<QString> ChooseFolder(const FolderDialogRequest& request) {
  return g_seam.Active().ChooseFolder(request);
}

void SetFileDialogService(FileDialogService* service) { g_seam.Replace(service); }

void SetDefaultFileDialogService(FileDialogService* service) { g_seam.SetDefault(service); }

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Steps through text/pattern pairs, so a trailing text with no pattern is dropped: "A|*.a|B"
  // gives "A (*.a)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString text = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    // ';'-separated patterns become Qt's space-separated ones: "*.b;*.c" gives "*.b *.c".
    patterns.replace(';', ' ');
    filters << (text.contains('(') ? text : text + " (" + patterns + ")");
  }
  return filters.join(";;");
}

QString WithDefaultExt(const QString& path, const QString& ext) {
  // Leading dots are stripped below, so ".opr" and "opr" both give "opr".
  QString bare = ext;
  while (bare.startsWith('.')) bare.remove(0, 1);
  // A path ending in '/' names a folder and is left as it is.
  if (bare.isEmpty() || path.isEmpty() || path.endsWith('/')) return path;
  // Only a dot in the file name counts: "/x.d/report" with "opr" gives "/x.d/report.opr", while
  // "report.txt" stays as it is.
  if (QFileInfo(path).fileName().contains('.')) return path;
  return path + "." + bare;
}

}  // namespace platform
