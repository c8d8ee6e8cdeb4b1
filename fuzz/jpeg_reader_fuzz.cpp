// The JPEG reader over libjpeg: any bytes give a picture or an exception.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "vcl/component.h"
#include "vcl/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TJPEGImage jpeg;
  try {
    jpeg.LoadFromData(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const vcl::Exception&) {
  }
  return 0;
}
