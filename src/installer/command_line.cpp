/*
 * Decides whether setup runs silently from its first two arguments.
 */
#include "installer/command_line.h"

namespace installer {

bool IsSilentRun(const QStringList& arguments) {
  return arguments.value(0) == kSilentSwitch || arguments.value(1) == kSilentSwitch;
}

}  // namespace installer
