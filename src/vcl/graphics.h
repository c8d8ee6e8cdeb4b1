#pragma once
// Bitmaps and their canvas: pen (colour, solid or dashed), brush (colour, or
// clear), a font, fills, lines from the pen position, ellipses, and text at its
// top-left corner with an opaque or transparent background.
//
// Coordinates are pixel corners, as the windows were written for. A one-pixel solid line
// is set pixel by pixel, walking only its steps inside the picture; dashed and wide lines
// go through QPainter. A rectangle over the whole picture, outlined and filled in one
// opaque colour, is a fill of the picture, which a chart's repaint begins with.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace vcl {

enum class TPenStyle { psSolid, psDash };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  QColor Color = Qt::black;
  TPenStyle Style = TPenStyle::psSolid;
  int Width = 1;
};

struct TBrush {
  QColor Color = Qt::white;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

class TBitmap;

// Draws into an image that its holder owns. The holder ends the drawing before it
// reads or resizes the image.
class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  QFont Font;
  QColor FontColor = Qt::black;
  // Text is drawn without a background while set, or while the brush is clear.
  bool TransparentText = false;

  QPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  // From the pen position up to, not including, (x, y). A one-pixel solid line takes,
  // at each step along its longer axis, the pixel nearest to it across, a half going to
  // the pixel above or to the left (the platform's diamond rule for cosmetic lines).
  void LineTo(int x, int y);
  void FillRect(const QRect& rect);  // with the brush, no outline
  // Both in the box from (x1, y1) up to, not including, (x2, y2): outline with
  // the pen, filled with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  // A bitmap of this picture's size and format drawn at (0, 0) becomes this picture
  // without copying a pixel: both share the pixels until either draws again.
  void Draw(int x, int y, const TBitmap& bitmap);

  // Holder side. `changed` runs after every drawing; `renew`, before a drawing replaces
  // every pixel, lets the holder put a picture in place whose pixels no copy shares.
  void Attach(QImage* image, std::function<void()> changed = {}, std::function<void()> renew = {});
  void End();

 private:
  QPainter* Begin();
  void Changed();
  QPen MakePen() const;
  QBrush MakeBrush() const;
  bool FillsWhole(int x1, int y1, int x2, int y2) const;

  QImage* image_ = nullptr;
  std::unique_ptr<QPainter> painter_;
  std::function<void()> changed_;
  std::function<void()> renew_;
  QPoint penPos_;
};

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps the picture in the part that stays; new parts are white.
  void SetSize(int width, int height);
  TCanvas& Canvas() { return canvas_; }
  const QImage& Image() const;

 private:
  void Renew();

  mutable QImage image_;
  // The picture before, while a copy (the paint box's) still shares it: the next picture
  // drawn whole goes into it once that copy lets go, so a repaint neither copies nor
  // allocates a picture.
  QImage spare_;
  mutable TCanvas canvas_;
};

}  // namespace vcl
