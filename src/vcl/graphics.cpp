#include "vcl/graphics.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vcl {
namespace {

// The box from (x1, y1) up to, not including, (x2, y2). Qt strokes a rectangle
// one pixel beyond its size, so the rectangle handed to it is one pixel smaller.
QRect OutlineBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  return QRect(left, top, std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1);
}

bool HoldsPixelsOf32Bits(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

// A one-pixel solid line as the platform's cosmetic lines are drawn (the diamond rule):
// one pixel per step along the longer axis, the start in and the end out, each at the
// pixel nearest the line across it; where the line passes halfway between two, the one
// above or to the left. Only the steps inside the image are walked, so a line that
// reaches far outside costs no more than one across it.
void ThinLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t steps = xMajor ? std::abs(dx) : std::abs(dy);
  if (steps == 0) return;
  const std::int64_t major0 = xMajor ? from.x() : from.y();
  const std::int64_t minor0 = xMajor ? from.y() : from.x();
  const std::int64_t majorSize = xMajor ? image.width() : image.height();
  const std::int64_t minorSize = xMajor ? image.height() : image.width();
  const std::int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t minorSign = minorDelta >= 0 ? 1 : -1;
  const std::int64_t across = std::abs(minorDelta);

  // The steps whose major coordinate lies inside the image.
  const std::int64_t first = std::max<std::int64_t>(0, majorSign > 0 ? -major0 : major0 - (majorSize - 1));
  const std::int64_t last = std::min<std::int64_t>(steps - 1, majorSign > 0 ? majorSize - 1 - major0 : major0);
  if (first > last) return;

  // Step i lies across at r = floor((2 * across * i + bias) / (2 * steps)): the nearest
  // whole number to across * i / steps, a half rounded toward the smaller coordinate.
  const std::int64_t bias = minorSign > 0 ? steps - 1 : steps;
  const std::int64_t denominator = 2 * steps;
  std::int64_t r, remainder;
  if (across < (std::int64_t{1} << 30) && first < (std::int64_t{1} << 30)) {
    // A line within some screens' reach: its start fits 64 bits.
    const std::int64_t start = 2 * across * first + bias;
    r = start / denominator;
    remainder = start % denominator;
  } else {
    __extension__ using Wide = __int128;
    const Wide start = Wide{2} * across * first + bias;
    r = static_cast<std::int64_t>(start / denominator);
    remainder = static_cast<std::int64_t>(start % denominator);
  }

  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const QRgb pixel = colour | 0xFF000000u;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = major0 + majorSign * i;
    const std::int64_t minor = minor0 + minorSign * r;
    if (minor >= 0 && minor < minorSize) {
      const std::int64_t x = xMajor ? major : minor;
      const std::int64_t y = xMajor ? minor : major;
      std::memcpy(bits + y * stride + x * 4, &pixel, sizeof pixel);
    }
    remainder += 2 * across;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++r;
    }
  }
}

}  // namespace

void TCanvas::Attach(QImage* image, std::function<void()> changed, std::function<void()> renew) {
  End();
  image_ = image;
  changed_ = std::move(changed);
  renew_ = std::move(renew);
}

void TCanvas::End() { painter_.reset(); }

QPainter* TCanvas::Begin() {
  if (image_ == nullptr || image_->isNull()) return nullptr;
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return painter_.get();
}

void TCanvas::Changed() {
  if (changed_) changed_();
}

QPen TCanvas::MakePen() const {
  QPen pen(Pen.Color);
  pen.setWidth(std::max(0, Pen.Width));
  if (Pen.Style == TPenStyle::psDash) pen.setDashPattern({18, 6});  // the dash of a one-pixel pen
  return pen;
}

QBrush TCanvas::MakeBrush() const {
  return Brush.Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush) : QBrush(Brush.Color);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  const bool thinSolid = Pen.Width <= 1 && Pen.Style == TPenStyle::psSolid && Pen.Color.alpha() == 255;
  if (thinSolid && image_ != nullptr && !image_->isNull() && HoldsPixelsOf32Bits(*image_)) {
    End();  // the pixels are written directly, not through a painter
    ThinLine(*image_, penPos_, to, Pen.Color.rgb());
    Changed();
  } else if (QPainter* p = Begin()) {
    // Dashed or wide: Qt's line without its end point. A flat-capped Qt line leaves out
    // the end that lies further along its longer axis; a line toward the nearer end
    // covers both ends, and the end pixel gets back what it held.
    const QPoint step = to - penPos_;
    const bool toFurther = std::abs(step.x()) >= std::abs(step.y()) ? step.x() > 0 : step.y() > 0;
    const bool thin = Pen.Width <= 1;
    const bool keepEnd = thin && !toFurther && image_->valid(to);
    const QRgb before = keepEnd ? image_->pixel(to) : 0;
    QPen pen = MakePen();
    if (thin && toFurther) pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->drawLine(penPos_, to);
    if (keepEnd) p->fillRect(QRect(to, QSize(1, 1)), QColor::fromRgb(before));
    Changed();
  }
  penPos_ = to;
}

void TCanvas::FillRect(const QRect& rect) {
  if (QPainter* p = Begin()) {
    if (Brush.Style != TBrushStyle::bsClear) p->fillRect(rect, Brush.Color);
    Changed();
  }
}

// A box over the whole picture, outlined and filled in one opaque colour: every pixel
// takes that colour, as a painter would draw it.
bool TCanvas::FillsWhole(int x1, int y1, int x2, int y2) const {
  return image_ != nullptr && !image_->isNull() && std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 &&
         std::max(x1, x2) >= image_->width() && std::max(y1, y2) >= image_->height() &&
         Brush.Style == TBrushStyle::bsSolid && Brush.Color.alpha() == 255 && Pen.Style == TPenStyle::psSolid &&
         Pen.Color.rgba() == Brush.Color.rgba();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (FillsWhole(x1, y1, x2, y2)) {
    // None of the old pixels is needed: a picture that a copy shares is not copied first.
    End();
    if (renew_) renew_();
    if (!image_->isDetached()) *image_ = QImage(image_->size(), image_->format());
    image_->fill(Brush.Color);
    Changed();
    return;
  }
  if (QPainter* p = Begin()) {
    p->setPen(MakePen());
    p->setBrush(MakeBrush());
    p->drawRect(OutlineBox(x1, y1, x2, y2));
    Changed();
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (QPainter* p = Begin()) {
    p->setPen(MakePen());
    p->setBrush(MakeBrush());
    p->drawEllipse(OutlineBox(x1, y1, x2, y2));
    Changed();
  }
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  if (QPainter* p = Begin()) {
    p->setFont(Font);
    const QFontMetrics metrics(Font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (!TransparentText && Brush.Style != TBrushStyle::bsClear) p->fillRect(box, Brush.Color);
    p->setPen(FontColor);
    p->drawText(QPoint(x, y + metrics.ascent()), text);
    Changed();
  }
  penPos_ = QPoint(x + QFontMetrics(Font).horizontalAdvance(text), y);
}

int TCanvas::TextWidth(const QString& text) const { return QFontMetrics(Font).horizontalAdvance(text); }

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const QImage& source = bitmap.Image();
  if (source.isNull()) return;
  if (x == 0 && y == 0 && image_ != nullptr && source.size() == image_->size() &&
      source.format() == QImage::Format_RGB32 && image_->format() == QImage::Format_RGB32) {
    // Opaque pixels over the whole picture: the copy is the bitmap's picture itself.
    End();
    *image_ = source;
    Changed();
    return;
  }
  if (QPainter* p = Begin()) {
    p->drawImage(QPoint(x, y), source);
    Changed();
  }
}

TBitmap::TBitmap() {
  canvas_.Attach(&image_, {}, [this] { Renew(); });
}

void TBitmap::Renew() {
  if (image_.isDetached()) return;
  if (spare_.isDetached() && spare_.size() == image_.size() && spare_.format() == image_.format()) {
    std::swap(image_, spare_);
  } else {
    spare_ = image_;  // the canvas gives image_ fresh pixels
  }
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == image_.width() && height == image_.height()) return;
  canvas_.End();
  QImage resized;
  if (width > 0 && height > 0) {
    resized = QImage(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
      QPainter p(&resized);
      p.drawImage(QPoint(0, 0), image_);
    }
  }
  image_ = resized;
}

const QImage& TBitmap::Image() const {
  canvas_.End();
  return image_;
}

}  // namespace vcl
