/*
 * Joins a folder picked in the dialog, given a final slash, with ProductFolder in local separators
 * to form the destination.
 */
#include "installer/destination.h"

#include "installer/folders.h"
#include "installer/install_state.h"

namespace installer {

QString BrowsedDestination(const QString& ChosenFolder) {
  return WithFinalSlash(ChosenFolder) + LocalSeparators(ProductFolder);
}

}  // namespace installer
