/*
 * Fills the about box's year placeholder.
 */
#include "workbench/about_year.h"

namespace workbench {

QString PutYear(const QString& text, int year) {
  static const QString placeholder = QStringLiteral("XXXX");
  const qsizetype at = text.indexOf(placeholder);
  if (at < 0) return text;
  QString result = text;
  // The year is zero-padded to four digits, so 7 gives "0007"; only the first placeholder is
  // replaced.
  return result.replace(at, placeholder.size(), QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')));
}

}  // namespace workbench
