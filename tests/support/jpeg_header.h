#pragma once
// A JPEG's header read with libjpeg itself, independent of the program's own JPEG class.
// Tests that include it link JPEG::JPEG.
#include <QByteArray>

#include <cstdio>

#include <jpeglib.h>

namespace testsupport {

struct JpegHeader {
  int width = 0, height = 0, components = 0;
  bool progressive = true;
  J_COLOR_SPACE space = JCS_UNKNOWN;
};

inline JpegHeader ReadJpegHeader(const QByteArray& data) {
  JpegHeader h;
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  h.width = static_cast<int>(info.image_width);
  h.height = static_cast<int>(info.image_height);
  h.components = info.num_components;
  h.progressive = info.progressive_mode != 0;
  h.space = info.jpeg_color_space;
  jpeg_destroy_decompress(&info);
  return h;
}

}  // namespace testsupport
