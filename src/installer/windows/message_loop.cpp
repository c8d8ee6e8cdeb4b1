#include "installer/windows/message_loop.h"

#include <QEventLoop>
#include <optional>

#include "platform/unhandled_error.h"

namespace installer {
namespace {

// The loop of RunMessageLoop while it runs. Only this loop is ended by the quit
// message: a message box that is open meanwhile stays until it is answered.
QEventLoop* g_loop = nullptr;
std::optional<int> g_quit;

}  // namespace

void PostQuitMessage(int exitCode) {
  g_quit = exitCode;
  if (g_loop != nullptr) g_loop->exit(exitCode);
}

int RunMessageLoop() {
  if (!g_quit) {
    QEventLoop loop;
    g_loop = &loop;
    loop.exec();
    g_loop = nullptr;
  }
  const int code = g_quit.value_or(0);
  g_quit.reset();
  return code;
}

void ResetMessageLoop() { g_quit.reset(); }

int EndCode(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ProgramEnd& end) {
    return end.code;
  } catch (...) {
    platform::ShowException(std::current_exception());
    return 1;
  }
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    PostQuitMessage(EndCode(std::current_exception()));
  }
}

}  // namespace installer
