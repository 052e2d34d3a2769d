// A small RGB drawing surface that fills shapes with anti-aliased edges.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct Point {
  double x = 0;
  double y = 0;
};

// One closed outline; the last point joins the first.
using Contour = std::vector<Point>;

// Packed 8-bit RGB rows, top to bottom, and how opaque each pixel is where that matters.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::vector<std::uint8_t> alpha;  // one byte a pixel, 255 opaque; empty when all of it is opaque
};

// The colour halfway (t = 0.5) or any other way from a to b.
Rgb mix(Rgb a, Rgb b, double t);
// factor < 1 darkens, factor > 1 lightens towards white.
Rgb shade(Rgb color, double factor);

// What a shape is filled with: one colour, or a straight blend between two points, both with an opacity.
class Paint {
 public:
  Paint(Rgb color, double alpha = 1.0);  // implicit: a colour is a paint
  static Paint linear(Point start, Rgb from, Point end, Rgb to, double alpha = 1.0);

  double alpha() const { return alpha_; }
  bool plain() const { return dx_ == 0 && dy_ == 0; }
  std::array<float, 3> colorAt(double x, double y) const;

 private:
  Rgb from_;
  Rgb to_;
  Point start_;
  double dx_ = 0;  // the blend direction divided by its squared length, 0 for a plain colour
  double dy_ = 0;
  double alpha_;
};

// Coordinates are in drawing units with y growing downwards; a unit is `scale` output pixels, so a
// drawing made at scale 2 is the same drawing drawn afresh at twice the pixels. Each pixel row is
// sampled `supersample` times vertically, and every sample row is covered exactly horizontally,
// which gives smooth edges.
class Canvas {
 public:
  Canvas(int width, int height, int supersample = 4, int scale = 1);

  // The size in drawing units; the image is `scale` times as many pixels each way.
  int width() const { return width_ / scale_; }
  int height() const { return height_ / scale_; }

  void fill(const Paint& paint);
  void rect(double x0, double y0, double x1, double y1, const Paint& paint);
  void ellipse(Point center, double rx, double ry, const Paint& paint);
  void circle(Point center, double r, const Paint& paint) { ellipse(center, r, r, paint); }
  // Filled with the even-odd rule, so an outline crossing itself leaves holes.
  void polygon(const Contour& outline, const Paint& paint);
  // A straight stroke with round ends (the ends are discs, so keep such strokes opaque).
  void line(Point a, Point b, double width, const Paint& paint);
  // A stroke through all the points, not closed.
  void polyline(std::span<const Point> points, double width, const Paint& paint);
  // A soft light: full `alpha` in the middle, fading smoothly to nothing at radius r.
  void glow(Point center, double r, Rgb color, double alpha);

  // Averages the sample rows into the finished picture, opaque: what was never painted is black.
  Image image() const;
  // The same with an alpha channel: what was never painted is transparent (icons with round corners).
  Image imageWithAlpha() const;

 private:
  void span(int sampleRow, double x0, double x1, const Paint& paint);
  std::pair<int, int> sampleRows(double y0, double y1) const;
  double sampleY(int sampleRow) const { return (sampleRow + 0.5) / supersample_; }

  // In output pixels.
  void pixelRect(double x0, double y0, double x1, double y1, const Paint& paint);

  int width_;  // in output pixels
  int height_;
  int supersample_;
  int scale_;
  std::vector<float> samples_;  // width * height * supersample RGB triples, 0..255, premultiplied
  std::vector<float> cover_;    // how opaque each sample is, 0..1
};
