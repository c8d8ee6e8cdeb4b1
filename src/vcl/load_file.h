#pragma once
// What the components' LoadFromFile read: the whole file, or the component layer's
// error when it cannot be opened.
#include <QByteArray>
#include <QString>

namespace vcl {

// The file's bytes. vcl::Exception "Cannot open file "<path>". <reason>" when it is
// missing, not allowed, or not a regular file.
QByteArray LoadFileBytes(const QString& path);

}  // namespace vcl
