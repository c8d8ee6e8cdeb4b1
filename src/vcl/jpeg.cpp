/*
 * Encodes and decodes JPEG through libjpeg for TJPEGImage, which holds its picture as a QImage in
 * RGB888. Each direction fills a heap job and calls one function, Compress or Decompress, that
 * sets the setjmp point. A library error jumps back there, where the library state and any buffer
 * are freed and false is returned with the message in the job. Encode packs the image's rows for
 * Compress; LoadFromData copies Decompress's packed rows into a new image, and the file methods
 * wrap both with errors naming the path.
 */
#include "vcl/jpeg.h"

#include <QDir>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include "platform/whole_file.h"
#include "vcl/component.h"
#include "vcl/graphics.h"
#include "vcl/load_file.h"

namespace vcl {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it
// jumps back to the setjmp of the one function that drives the library. Only
// libjpeg's own C frames lie between the two.
extern "C" void JpegErrorExit(j_common_ptr info);
// Warnings and trace messages are sent here and dropped instead of being printed.
extern "C" void JpegSilent(j_common_ptr /*info*/) {}

// pub must stay the first member: JpegErrorExit casts the library's pointer to it back to the
// whole ErrorManager.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];

  // The library's error handling, ending in a jump to `jump` with the text in `message`.
  jpeg_error_mgr* Prepare() {
    jpeg_std_error(&pub);
    pub.error_exit = JpegErrorExit;
    pub.output_message = JpegSilent;
    message[0] = '\0';
    return &pub;
  }
};

extern "C" void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, error->message);
  // Makes setjmp in Compress or Decompress return 1, which takes its error branch.
  std::longjmp(error->jump, 1);
}

// Reached through a pointer, so its values stay valid after the jump, unlike non-volatile locals
// changed after setjmp.
struct CompressJob {
  jpeg_compress_struct info;
  ErrorManager error;
  const unsigned char* rgb = nullptr;
  int width = 0;
  int height = 0;
  int quality = 90;
  // Allocated and grown by jpeg_mem_dest; the caller frees it with std::free.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
};

bool Compress(CompressJob* job) {
  job->info.err = job->error.Prepare();
  // The output buffer may already exist when the error comes, so it is freed here.
  if (setjmp(job->error.jump) != 0) {
    jpeg_destroy_compress(&job->info);
    std::free(job->out);
    job->out = nullptr;
    return false;
  }
  jpeg_create_compress(&job->info);
  jpeg_mem_dest(&job->info, &job->out, &job->outSize);
  job->info.image_width = static_cast<JDIMENSION>(job->width);
  job->info.image_height = static_cast<JDIMENSION>(job->height);
  job->info.input_components = 3;
  job->info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&job->info);
  jpeg_set_quality(&job->info, job->quality, TRUE);  // TRUE: baseline tables
  jpeg_start_compress(&job->info, TRUE);
  const size_t stride = static_cast<size_t>(job->width) * 3;
  // One row per call, and next_scanline counts the rows written. The cast drops const only because
  // the library's row type is non-const.
  while (job->info.next_scanline < job->info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(job->rgb + job->info.next_scanline * stride);
    jpeg_write_scanlines(&job->info, &row, 1);
  }
  jpeg_finish_compress(&job->info);
  jpeg_destroy_compress(&job->info);
  return true;
}

// Far above any screen or stored picture, and small enough that a damaged header
// cannot make the decoder ask for gigabytes.
constexpr unsigned long long kMaxPixels = 40ULL * 1000 * 1000;

struct DecompressJob {
  jpeg_decompress_struct info;
  ErrorManager error;
  const unsigned char* data = nullptr;
  unsigned long size = 0;
  unsigned char* rgb = nullptr;  // malloc'ed, width * height * 3
  int width = 0;
  int height = 0;
};

bool Decompress(DecompressJob* job) {
  job->info.err = job->error.Prepare();
  if (setjmp(job->error.jump) != 0) {
    jpeg_destroy_decompress(&job->info);
    std::free(job->rgb);
    job->rgb = nullptr;
    return false;
  }
  jpeg_create_decompress(&job->info);
  jpeg_mem_src(&job->info, job->data, job->size);
  jpeg_read_header(&job->info, TRUE);
  // Checked on the header's size before any pixel memory is taken: 8000 by 5000 is exactly the
  // limit, while 8001 by 5000 is refused, as is a zero size.
  const unsigned long long pixels = static_cast<unsigned long long>(job->info.image_width) * job->info.image_height;
  if (pixels == 0 || pixels > kMaxPixels) {
    // These early failures set the message themselves and need no jump, since nothing is allocated
    // yet.
    std::snprintf(job->error.message, sizeof job->error.message, "picture too large (%u x %u)", job->info.image_width,
                  job->info.image_height);
    jpeg_destroy_decompress(&job->info);
    return false;
  }
  job->info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&job->info);
  // Any output that is not three bytes per pixel is refused before the buffer is sized for three.
  if (job->info.output_components != 3) {
    std::snprintf(job->error.message, sizeof job->error.message, "unsupported colour format");
    jpeg_destroy_decompress(&job->info);
    return false;
  }
  job->width = static_cast<int>(job->info.output_width);
  job->height = static_cast<int>(job->info.output_height);
  const size_t stride = static_cast<size_t>(job->width) * 3;
  job->rgb = static_cast<unsigned char*>(std::malloc(stride * static_cast<size_t>(job->height)));
  if (job->rgb == nullptr) {
    std::snprintf(job->error.message, sizeof job->error.message, "not enough memory");
    jpeg_destroy_decompress(&job->info);
    return false;
  }
  // Rows are read straight into the packed buffer, one per call.
  while (job->info.output_scanline < job->info.output_height) {
    JSAMPROW row = job->rgb + job->info.output_scanline * stride;
    jpeg_read_scanlines(&job->info, &row, 1);
  }
  jpeg_finish_decompress(&job->info);
  jpeg_destroy_decompress(&job->info);
  return true;
}

}  // namespace

void TJPEGImage::Assign(const TBitmap& bitmap) { Assign(bitmap.Image()); }

// Converting once here lets Encode take three bytes per pixel straight from each scan line.
void TJPEGImage::Assign(const QImage& image) { image_ = image.convertToFormat(QImage::Format_RGB888); }

QByteArray TJPEGImage::Encode() const {
  if (image_.isNull()) throw Exception("Cannot save an empty picture as JPEG");
  // Rows of the image are padded to 4 bytes; the encoder takes them packed.
  const int width = image_.width();
  const int height = image_.height();
  // For example, at width 5 each scan line is 15 bytes padded to 16, and only 15 are copied.
  QByteArray packed(width * height * 3, Qt::Uninitialized);
  for (int y = 0; y < height; ++y) {
    std::memcpy(packed.data() + static_cast<ptrdiff_t>(y) * width * 3, image_.constScanLine(y),
                static_cast<size_t>(width) * 3);
  }
  auto job = std::make_unique<CompressJob>();
  job->rgb = reinterpret_cast<const unsigned char*>(packed.constData());
  job->width = width;
  job->height = height;
  job->quality = CompressionQuality;
  if (!Compress(job.get())) throw Exception(QString("JPEG error: %1").arg(job->error.message));
  // On success the buffer belongs to the caller and is freed after the copy.
  QByteArray result(reinterpret_cast<const char*>(job->out), static_cast<qsizetype>(job->outSize));
  std::free(job->out);
  return result;
}

void TJPEGImage::SaveToFile(const QString& path) const {
  const QByteArray data = Encode();
  QString reason;
  if (platform::ReplaceWholeFile(path, data, &reason) != platform::WholeFileWrite::Written) {
    throw Exception(QString("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
  }
}

void TJPEGImage::LoadFromFile(const QString& path) {
  // Reading errors pass through unchanged; only decoding errors get the path put in front.
  const QByteArray data = LoadFileBytes(path);
  try {
    LoadFromData(data);
  } catch (const Exception& e) {
    throw Exception(QString("%1: %2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(e.what())));
  }
}

void TJPEGImage::LoadFromData(const QByteArray& data) {
  auto job = std::make_unique<DecompressJob>();
  job->data = reinterpret_cast<const unsigned char*>(data.constData());
  job->size = static_cast<unsigned long>(data.size());
  if (!Decompress(job.get())) throw Exception(QString("JPEG error: %1").arg(job->error.message));
  QImage decoded(job->width, job->height, QImage::Format_RGB888);
  for (int y = 0; y < job->height; ++y) {
    std::memcpy(decoded.scanLine(y), job->rgb + static_cast<size_t>(y) * static_cast<size_t>(job->width) * 3,
                static_cast<size_t>(job->width) * 3);
  }
  std::free(job->rgb);
  // image_ changes only after a successful decode, so a failed load keeps the previous picture.
  image_ = decoded;
}

}  // namespace vcl
