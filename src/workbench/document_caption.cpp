/*
 * One concatenation: with base caption M, file /x/p.opr and unsaved changes, the result is "M -
 * [p.opr*]", extension kept.
 */
#include "workbench/document_caption.h"

#include <QFileInfo>

namespace workbench {

QString DocumentCaption(const QString& maincap, const QString& afilename, bool changed, const QString& untitled) {
  const QString name = afilename.isEmpty() ? untitled : QFileInfo(afilename).fileName();
  return maincap + QStringLiteral(" - [") + name + (changed ? QStringLiteral("*]") : QStringLiteral("]"));
}

}  // namespace workbench
