#include "platform/cursor.h"

namespace platform {
namespace {
CursorService* g_service = nullptr;
}  // namespace

void SetWaitCursor() {
  if (g_service != nullptr) g_service->SetWait();
}

void SetArrowCursor() {
  if (g_service != nullptr) g_service->SetArrow();
}

void SetCursorService(CursorService* service) { g_service = service; }

}  // namespace platform
