/*
 * Reads a whole file into memory once platform::OpenRegularFile accepts it, turning any refusal
 * into a vcl::Exception with the native-form path and the platform's reason.
 */
#include "vcl/load_file.h"

#include <QDir>
#include <QFile>

#include "platform/regular_file.h"
#include "vcl/component.h"

namespace vcl {

QByteArray LoadFileBytes(const QString& path) {
  QFile file;
  QString reason;
  if (!platform::OpenRegularFile(file, path, QIODevice::ReadOnly, &reason)) {
    throw Exception(QString("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
  }
  return file.readAll();
}

}  // namespace vcl
