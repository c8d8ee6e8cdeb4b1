/*
 * Turns an exception that nothing caught into its message text, or "Unknown error" for one not
 * derived from std::exception, shown in an error box.
 */
#include "platform/unhandled_error.h"

#include <QString>

#include "platform/messagebox.h"

namespace platform {

void ShowException(std::exception_ptr error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = QString::fromUtf8(e.what());
  } catch (...) {
    text = QStringLiteral("Unknown error");
  }
  MessageBox(text, QString(), MB_OK | MB_ICONERROR);
}

}  // namespace platform
