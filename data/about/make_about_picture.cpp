// Draws the about box's picture: the profit-and-loss curves of a long
// butterfly (today and at expiry) over a dark blue gradient, as a 306 x 322
// baseline JPEG. Rendered four times larger and averaged down for smooth lines.
//
//   g++ -std=c++20 -O2 make_about_picture.cpp -ljpeg -o make_about_picture
//   ./make_about_picture about.jpg
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it uses FILE and size_t without including them

namespace {

constexpr int kWidth = 306;
constexpr int kHeight = 322;
constexpr int kScale = 4;
constexpr int kBigW = kWidth * kScale;
constexpr int kBigH = kHeight * kScale;

struct Rgb {
  double r, g, b;
};

class Canvas {
 public:
  Canvas() : pixels_(static_cast<size_t>(kBigW) * kBigH) {}

  void Fill(int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= kBigW || y >= kBigH) return;
    Rgb& p = pixels_[static_cast<size_t>(y) * kBigW + static_cast<size_t>(x)];
    p.r += (c.r - p.r) * alpha;
    p.g += (c.g - p.g) * alpha;
    p.b += (c.b - p.b) * alpha;
  }

  // A round brush stamped along the polyline, in small steps.
  void Stroke(const std::vector<std::array<double, 2>>& points, double radius, Rgb c, double alpha) {
    std::vector<bool> done(pixels_.size(), false);
    for (size_t i = 1; i < points.size(); ++i) {
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2));
      for (int s = 0; s <= steps; ++s) {
        const double cx = x0 + (x1 - x0) * s / steps;
        const double cy = y0 + (y1 - y0) * s / steps;
        const int r = static_cast<int>(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy) {
          for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > radius * radius) continue;
            const int px = static_cast<int>(cx) + dx;
            const int py = static_cast<int>(cy) + dy;
            if (px < 0 || py < 0 || px >= kBigW || py >= kBigH) continue;
            const size_t at = static_cast<size_t>(py) * kBigW + static_cast<size_t>(px);
            if (done[at]) continue;  // each pixel once, so alpha does not pile up
            done[at] = true;
            Fill(px, py, c, alpha);
          }
        }
      }
    }
  }

  Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kBigW + static_cast<size_t>(x)]; }

 private:
  std::vector<Rgb> pixels_;
};

double NormalCdf(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

double Call(double s, double k, double r, double vol, double t) {
  const double d1 = (std::log(s / k) + (r + vol * vol / 2) * t) / (vol * std::sqrt(t));
  const double d2 = d1 - vol * std::sqrt(t);
  return s * NormalCdf(d1) - k * std::exp(-r * t) * NormalCdf(d2);
}

// Long butterfly 90/100/110: its value today and at expiry, less what it cost.
double Butterfly(double s, double t) {
  constexpr double r = 0.01, vol = 0.22;
  auto leg = [&](double k) { return t > 0 ? Call(s, k, r, vol, t) : std::max(s - k, 0.0); };
  return leg(90) - 2 * leg(100) + leg(110);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_about_picture OUTPUT.jpg\n");
    return 2;
  }
  Canvas canvas;

  // Background: a vertical gradient from deep navy to a dark teal.
  for (int y = 0; y < kBigH; ++y) {
    const double f = static_cast<double>(y) / (kBigH - 1);
    const Rgb c{18 + 10 * f, 32 + 60 * f, 72 + 40 * f};
    for (int x = 0; x < kBigW; ++x) canvas.Fill(x, y, c, 1.0);
  }

  const double left = 24 * kScale, right = (kWidth - 20) * kScale;
  const double top = 40 * kScale, bottom = (kHeight - 56) * kScale;
  const double lowS = 70, highS = 130, lowV = -4.5, highV = 7.5;
  auto px = [&](double s) { return left + (s - lowS) / (highS - lowS) * (right - left); };
  auto py = [&](double v) { return bottom - (v - lowV) / (highV - lowV) * (bottom - top); };

  // Grid.
  const Rgb grid{120, 160, 200};
  for (double s = 70; s <= 130; s += 10) canvas.Stroke({{px(s), top}, {px(s), bottom}}, 1.5, grid, 0.25);
  for (double v = -4; v <= 7; v += 2) canvas.Stroke({{left, py(v)}, {right, py(v)}}, 1.5, grid, 0.25);

  const double cost = Butterfly(100, 0.25);
  std::vector<std::array<double, 2>> expiry, today;
  for (double s = lowS; s <= highS; s += 0.05) {
    expiry.push_back({px(s), py(Butterfly(s, 0) - cost)});
    today.push_back({px(s), py(Butterfly(s, 0.08) - cost)});
  }

  // Zero line, then the two curves with a soft glow under them.
  canvas.Stroke({{left, py(0)}, {right, py(0)}}, 3, Rgb{235, 235, 235}, 0.8);
  canvas.Stroke(today, 14, Rgb{90, 200, 255}, 0.18);
  canvas.Stroke(today, 5, Rgb{110, 215, 255}, 1.0);
  canvas.Stroke(expiry, 14, Rgb{255, 170, 60}, 0.18);
  canvas.Stroke(expiry, 5, Rgb{255, 190, 80}, 1.0);

  // A row of candles under the chart, rising towards the right.
  for (int i = 0; i < 14; ++i) {
    const double x = left + i * (right - left) / 13.5;
    const double base = (kHeight - 14) * kScale;
    const double h = (10 + 18 * std::abs(std::sin(i * 1.7)) + i * 1.2) * kScale;
    const Rgb c = (i % 3 == 1) ? Rgb{230, 90, 90} : Rgb{100, 220, 140};
    for (double w = -2.5 * kScale; w <= 2.5 * kScale; w += 1)
      canvas.Stroke({{x + w, base}, {x + w, base - h}}, 1, c, 0.9);
  }

  // Average each 4 x 4 block into one pixel.
  std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgb sum{0, 0, 0};
      for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
          const Rgb p = canvas.At(x * kScale + dx, y * kScale + dy);
          sum.r += p.r;
          sum.g += p.g;
          sum.b += p.b;
        }
      }
      const double n = kScale * kScale;
      unsigned char* out = &rgb[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
      out[0] = static_cast<unsigned char>(std::clamp(sum.r / n, 0.0, 255.0));
      out[1] = static_cast<unsigned char>(std::clamp(sum.g / n, 0.0, 255.0));
      out[2] = static_cast<unsigned char>(std::clamp(sum.b / n, 0.0, 255.0));
    }
  }

  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * kWidth * 3];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(file);
  return 0;
}
