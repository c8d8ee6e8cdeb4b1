#include "platform/messagebox.h"

#include <cstdio>

#include "platform/service_seam.h"

namespace platform {
namespace {

// Without a window system nobody can answer: the box goes to the error output and
// counts as closed (Cancel where there is one, No for yes/no).
class NoWindowMessageBoxService final : public MessageBoxService {
 public:
  int Show(const QString& text, const QString& caption, unsigned flags) override {
    std::fprintf(stderr, "%s%s%s\n", qUtf8Printable(caption), caption.isEmpty() ? "" : ": ", qUtf8Printable(text));
    switch (flags & MB_BUTTONMASK) {
      case MB_OKCANCEL:
      case MB_YESNOCANCEL:
        return IDCANCEL;
      case MB_YESNO:
        return IDNO;
      default:
        return IDOK;
    }
  }
};

NoWindowMessageBoxService g_noWindowService;
constinit ServiceSeam<MessageBoxService> g_seam{g_noWindowService};

}  // namespace

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
  return g_seam.Active().Show(text, caption, flags);
}

void SetMessageBoxService(MessageBoxService* service) { g_seam.Replace(service); }

void SetDefaultMessageBoxService(MessageBoxService* service) { g_seam.SetDefault(service); }

}  // namespace platform
