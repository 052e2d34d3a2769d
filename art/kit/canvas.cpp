// A small RGB drawing surface that fills shapes with anti-aliased edges.
#include "art/kit/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Shapes become horizontal runs on sample rows, several rows to a pixel row. The scaling shape
// calls turn drawing units into output pixels, ask sampleRows for the rows to visit and hand each
// run to span, while glow blends its pixels directly. Both paths write samples_ and cover_ with
// the same weight, which keeps the colours premultiplied by cover. Paint lands over what is
// already there, so calls go from back to front. Reading out averages the sample rows of each
// pixel, and imageWithAlpha also divides the cover back out.
Rgb mix(Rgb a, Rgb b, double t) {
  // t is not clamped, so callers keep it within 0..1: going from 0 to 255 with t = 1.2 gives 306,
  // which the cast to a byte turns into 50.
  auto channel = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Rgb shade(Rgb color, double factor) {
  if (factor <= 1.0) {
    return mix({0, 0, 0}, color, factor);
  }
  // The excess over 1 is the share of white: factor 1.4 takes a channel of 100 to 100 + 155 * 0.4
  // = 162, and from 2 upwards the result is plain white.
  return mix(color, {255, 255, 255}, std::min(factor - 1.0, 1.0));
}

Paint::Paint(Rgb color, double alpha) : from_(color), to_(color), alpha_(alpha) {}

Paint Paint::linear(Point start, Rgb from, Point end, Rgb to, double alpha) {
  Paint paint(from, alpha);
  paint.to_ = to;
  paint.start_ = start;
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  // Dividing the direction by its squared length lets colorAt get t from one dot product: from y =
  // 0 to y = 462, dy_ is 1/462 and y = 231 gives 0.5.
  const double length2 = dx * dx + dy * dy;
  // When both points coincide the direction stays 0, so the paint counts as plain and shows `from`
  // everywhere.
  if (length2 > 0) {
    paint.dx_ = dx / length2;
    paint.dy_ = dy / length2;
  }
  return paint;
}

std::array<float, 3> Paint::colorAt(double x, double y) const {
  const double t = std::clamp((x - start_.x) * dx_ + (y - start_.y) * dy_, 0.0, 1.0);
  auto channel = [t](int a, int b) { return static_cast<float>(a + (b - a) * t); };
  return {channel(from_.r, to_.r), channel(from_.g, to_.g), channel(from_.b, to_.b)};
}

Canvas::Canvas(int width, int height, int supersample, int scale)
    : width_(width * scale), height_(height * scale), supersample_(supersample), scale_(scale) {
  if (width <= 0 || height <= 0 || supersample <= 0 || scale <= 0) {
    throw std::invalid_argument("a canvas needs a positive size");
  }
  // Only rows are multiplied by the supersampling, as span works out horizontal cover exactly. The
  // cast comes first so that the whole product is computed in size_t.
  samples_.assign(static_cast<std::size_t>(width_) * height_ * supersample * 3, 0.0f);
  cover_.assign(static_cast<std::size_t>(width_) * height_ * supersample, 0.0f);
}

// The range is deliberately loose and clipped to the canvas, so callers still test each row's
// centre. With 4 samples a pixel, y from 1 to 2 gives rows 4 to 8, though row 8 has its centre at
// 2.125.
std::pair<int, int> Canvas::sampleRows(double y0, double y1) const {
  const int first = std::max(0, static_cast<int>(std::floor(y0 * supersample_)));
  const int last = std::min(height_ * supersample_ - 1, static_cast<int>(std::ceil(y1 * supersample_)));
  return {first, last};
}

void Canvas::span(int sampleRow, double x0, double x1, const Paint& paint) {
  x0 = std::max(x0, 0.0);
  x1 = std::min(x1, static_cast<double>(width_));
  if (x1 <= x0) {
    return;
  }
  const double y = sampleY(sampleRow);
  // Blends are laid out in drawing units.
  const double unitY = y / scale_;
  float* row = &samples_[static_cast<std::size_t>(sampleRow) * width_ * 3];
  float* coverRow = &cover_[static_cast<std::size_t>(sampleRow) * width_];
  const int first = static_cast<int>(std::floor(x0));
  // A run ending exactly on a pixel edge must not touch the next column: x1 = 5.0 gives 4 as the
  // last one.
  const int last = static_cast<int>(std::ceil(x1)) - 1;
  auto color = paint.colorAt(x0 / scale_, unitY);
  for (int x = first; x <= last; ++x) {
    // The share of the pixel's width inside the run: from 2.25 to 4.5, pixels 2, 3 and 4 get 0.75,
    // 1 and 0.5.
    const double cover = std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x));
    if (!paint.plain()) {
      color = paint.colorAt((x + 0.5) / scale_, unitY);
    }
    const auto a = static_cast<float>(paint.alpha() * cover);
    float* pixel = row + x * 3;
    for (int c = 0; c < 3; ++c) {
      pixel[c] += (color[c] - pixel[c]) * a;
    }
    // The same weight as for the colour, from the same start at 0; imageWithAlpha relies on this
    // to recover the colour.
    coverRow[x] += (1.0f - coverRow[x]) * a;
  }
}

void Canvas::fill(const Paint& paint) { pixelRect(0, 0, width_, height_, paint); }

void Canvas::rect(double x0, double y0, double x1, double y1, const Paint& paint) {
  pixelRect(x0 * scale_, y0 * scale_, x1 * scale_, y1 * scale_, paint);
}

void Canvas::pixelRect(double x0, double y0, double x1, double y1, const Paint& paint) {
  const auto [first, last] = sampleRows(y0, y1);
  for (int row = first; row <= last; ++row) {
    const double y = sampleY(row);
    // The lower edge is left out, so two rectangles sharing an edge never both paint a row there,
    // which would show with translucent paint.
    if (y >= y0 && y < y1) {
      span(row, x0, x1, paint);
    }
  }
}

void Canvas::ellipse(Point center, double rx, double ry, const Paint& paint) {
  center = {center.x * scale_, center.y * scale_};
  rx *= scale_;
  ry *= scale_;
  if (rx <= 0 || ry <= 0) {
    return;
  }
  const auto [first, last] = sampleRows(center.y - ry, center.y + ry);
  for (int row = first; row <= last; ++row) {
    const double dy = (sampleY(row) - center.y) / ry;
    if (dy * dy < 1.0) {
      // Half the chord at this height: with both radii 10 and the row 6 from the centre, dy is 0.6
      // and half is 8.
      const double half = rx * std::sqrt(1.0 - dy * dy);
      span(row, center.x - half, center.x + half, paint);
    }
  }
}

void Canvas::polygon(const Contour& shape, const Paint& paint) {
  Contour outline = shape;
  for (Point& p : outline) {
    p = {p.x * scale_, p.y * scale_};
  }
  double top = height_;
  double bottom = 0;
  for (const Point& p : outline) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const auto [first, last] = sampleRows(top, bottom);
  std::vector<double> crossings;
  for (int row = first; row <= last; ++row) {
    const double y = sampleY(row);
    crossings.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point& a = outline[i];
      const Point& b = outline[(i + 1) % outline.size()];
      // Each edge owns its upper end but not its lower one, so a corner passed on the way down
      // counts once and crossings come in pairs. Level edges never match, which also keeps the
      // division below from dividing by zero.
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
        crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      span(row, crossings[i], crossings[i + 1], paint);
    }
  }
}

void Canvas::line(Point a, Point b, double width, const Paint& paint) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  const double half = width / 2;
  // A stroke of no length has no direction to divide by, and becomes a single dot.
  if (length > 0) {
    const double nx = -dy / length * half;
    const double ny = dx / length * half;
    polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, paint);
  }
  circle(a, half, paint);
  circle(b, half, paint);
}

void Canvas::polyline(std::span<const Point> points, double width, const Paint& paint) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    line(points[i], points[i + 1], width, paint);
  }
}

void Canvas::glow(Point center, double r, Rgb color, double alpha) {
  center = {center.x * scale_, center.y * scale_};
  r *= scale_;
  const auto [first, last] = sampleRows(center.y - r, center.y + r);
  const int left = std::max(0, static_cast<int>(std::floor(center.x - r)));
  const int right = std::min(width_ - 1, static_cast<int>(std::ceil(center.x + r)));
  for (int row = first; row <= last; ++row) {
    const double dy = sampleY(row) - center.y;
    const double dy2 = dy * dy;
    float* samples = &samples_[static_cast<std::size_t>(row) * width_ * 3];
    float* cover = &cover_[static_cast<std::size_t>(row) * width_];
    for (int x = left; x <= right; ++x) {
      const double dx = x + 0.5 - center.x;
      const double d = std::sqrt(dx * dx + dy2) / r;
      if (d >= 1.0) {
        continue;
      }
      // The squared falloff reaches 0 at the rim, so no edge cover is needed: with alpha 0.35,
      // halfway out gives 0.35 * 0.25 = 0.0875.
      const auto a = static_cast<float>(alpha * (1.0 - d) * (1.0 - d));
      float* pixel = samples + x * 3;
      pixel[0] += (color.r - pixel[0]) * a;
      pixel[1] += (color.g - pixel[1]) * a;
      pixel[2] += (color.b - pixel[2]) * a;
      cover[x] += (1.0f - cover[x]) * a;
    }
  }
}

// The mean of a pixel's samples: `channel` of `channels` values a sample, the pixel's row and column.
static float pixelMean(const std::vector<float>& samples, int width, int supersample, int channels, int y,
                       std::size_t column) {
  const std::size_t rowLength = static_cast<std::size_t>(width) * channels;
  float sum = 0;
  for (int s = 0; s < supersample; ++s) {
    sum += samples[(static_cast<std::size_t>(y) * supersample + s) * rowLength + column];
  }
  return sum / supersample;
}

static std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

Image Canvas::image() const {
  Image result{width_, height_, {}, {}};
  result.rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
  const std::size_t rowLength = static_cast<std::size_t>(width_) * 3;
  for (int y = 0; y < height_; ++y) {
    for (std::size_t i = 0; i < rowLength; ++i) {
      result.rgb[y * rowLength + i] = toByte(pixelMean(samples_, width_, supersample_, 3, y, i));
    }
  }
  return result;
}

Image Canvas::imageWithAlpha() const {
  Image result = image();
  result.alpha.resize(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float cover = pixelMean(cover_, width_, supersample_, 1, y, x);
      const std::size_t pixel = static_cast<std::size_t>(y) * width_ + x;
      result.alpha[pixel] = toByte(cover * 255);
      for (int c = 0; c < 3; ++c) {
        // The samples hold colour times cover, as painted over nothing.
        const float premultiplied = pixelMean(samples_, width_, supersample_, 3, y, x * 3 + c);
        // Without the division, edges would darken: white at half cover is stored as 127.5, and
        // 127.5 / 0.5 restores 255. Unpainted pixels have no cover to divide by and become 0.
        result.rgb[pixel * 3 + c] = cover > 0 ? toByte(premultiplied / cover) : 0;
      }
    }
  }
  return result;
}
