#include <QFont>
#include <QStringList>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {

void InstallFontSubstitutes() {
  // At 8 points DejaVu Sans Condensed averages 6.1 pixels a letter and is 13 high, as
  // Tahoma's 6 x 13; DejaVu Sans, what the family would fall back to, averages 6.8.
  // The installer's MS Sans Serif is of nearly Tahoma's widths too.
  for (const char* family : {"Tahoma", "MS Sans Serif"}) {
    QFont::insertSubstitutions(QString::fromLatin1(family),
                               QStringList{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  }
}

}  // namespace platform::qt
