#include "common/out_of_memory.h"

#include "platform/memory.h"
#include "platform/messagebox.h"

namespace common {

void ShowAllocationError(int kind, std::uint64_t bytes, const QString& tail) {
  // Room for the box first: the failed allocation may have left it none.
  platform::FreeMessageReserve();
  const struct TakeBack {
    ~TakeBack() { platform::KeepMessageReserve(); }
  } takeBack;
  const QString text = QStringLiteral("Error %1 while trying to allocate %2 bytes of RAM. Not enough memory.%3")
                           .arg(kind)
                           .arg(bytes)
                           .arg(tail);
  platform::MessageBox(text, QString(), platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace common
