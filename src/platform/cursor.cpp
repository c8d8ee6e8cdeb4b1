#include "platform/cursor.h"

#include "platform/service_seam.h"

namespace platform {
namespace {

// Without a window system there is no cursor to change.
class NoCursorService final : public CursorService {
 public:
  void SetWait() override {}
  void SetArrow() override {}
};

NoCursorService g_noCursorService;
constinit ServiceSeam<CursorService> g_seam{g_noCursorService};

}  // namespace

void SetWaitCursor() { g_seam.Active().SetWait(); }

void SetArrowCursor() { g_seam.Active().SetArrow(); }

void SetCursorService(CursorService* service) { g_seam.Replace(service); }

}  // namespace platform
