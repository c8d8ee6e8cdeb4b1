#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "platform/regular_file.h"
#include "platform/service_seam.h"

namespace platform {
namespace {

bool IsWebAddress(const QString& file) {
  return file.startsWith("http://", Qt::CaseInsensitive) || file.startsWith("https://", Qt::CaseInsensitive) ||
         file.startsWith("mailto:", Qt::CaseInsensitive);
}

class ProcessShellService final : public ShellService {
 public:
  bool Execute(const ShellRequest& request) override {
    const QFileInfo info(request.file);
    if (!IsWebAddress(request.file) && info.isFile() && info.isExecutable()) {
      // Arguments are passed as one list item per blank-separated word; no shell sees them.
      const QStringList args = QProcess::splitCommand(request.parameters);
      // The path as the system resolves it: a text-cleaned one could name another program.
      const QString program = AbsolutePath(request.file);
      const QString dir = request.directory.isEmpty() ? FolderPart(program) : request.directory;
      return QProcess::startDetached(program, args, dir);
    }
    return QProcess::startDetached("xdg-open", {request.file});
  }
};

ProcessShellService g_processService;
constinit ServiceSeam<ShellService> g_seam{g_processService};

}  // namespace

bool ShellExecute(const ShellRequest& request) { return g_seam.Active().Execute(request); }

void SetShellService(ShellService* service) { g_seam.Replace(service); }

}  // namespace platform
