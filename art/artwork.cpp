// Draws the built-in artwork: the window's background, the first picture under the tiles and the icon.
#include "art/artwork.h"

#include <algorithm>
#include <cmath>

#include "art/kit/motifs.h"
#include "art/kit/shapes.h"

Image drawBackground(int scale) {
  Canvas canvas(379, 462, 4, scale);  // the client area, so that it decodes at the size shown
  // A calm night: dark enough at the bottom for the silver footer text to stay readable.
  canvas.fill(Paint::linear({0, 0}, {20, 14, 56}, {0, 462}, {50, 34, 98}));
  canvas.glow({70, 140}, 170, {96, 58, 170}, 0.35);
  canvas.glow({340, 280}, 190, {58, 72, 170}, 0.3);
  canvas.glow({220, 20}, 140, {120, 60, 150}, 0.25);
  starrySky(canvas, 7, 80, 0, 420, 3.2);
  moon(canvas, {346, 66}, 20);
  canvas.ellipse({80, 528}, 230, 82, Rgb{40, 30, 84});
  canvas.ellipse({340, 540}, 250, 96, Rgb{33, 25, 74});
  canvas.ellipse({200, 566}, 330, 86, Rgb{24, 18, 56});
  return canvas.image();
}

Image drawFirstPicture(int scale) {
  Canvas canvas(320, 320, 4, scale);
  canvas.fill(Paint::linear({0, 0}, {110, 196, 255}, {0, 230}, {205, 238, 255}));
  rainbow(canvas, {150, 238}, 150, 9);
  sun(canvas, {266, 56}, 28, true);
  cloud(canvas, {70, 62}, 90);
  cloud(canvas, {196, 112}, 62);
  canvas.ellipse({50, 300}, 210, 96, Rgb{150, 214, 112});
  canvas.ellipse({310, 312}, 190, 104, Rgb{126, 198, 96});
  canvas.ellipse({160, 372}, 280, 120, Paint::linear({0, 252}, {110, 190, 84}, {0, 320}, {84, 160, 66}));
  house(canvas, 26, 256, 92, {255, 228, 170}, {222, 84, 84});
  tree(canvas, {268, 258}, 116, {92, 178, 80});
  sittingCat(canvas, {172, 300}, 24, {246, 162, 72});
  const Rgb petals[] = {{255, 120, 150}, {255, 220, 80}, {170, 120, 230}, {255, 255, 255}, {255, 150, 70}};
  const Point spots[] = {{22, 312}, {58, 300}, {112, 310}, {232, 304}, {296, 312}};
  for (int i = 0; i < 5; ++i) {
    flowerOnStem(canvas, spots[i], 20, 7, petals[i], {250, 200, 60});
  }
  return canvas.image();
}

// The division sign on a rounded square, laid out on a 16-unit grid and drawn at the size asked for.
// The bar's edges fall on whole pixels at every size, so the small icons stay crisp.
static void paintIcon(Canvas& canvas) {
  const double size = canvas.width();
  const double unit = size / 16;
  canvas.polygon(roundedRect(0, 0, size, size, 3.5 * unit),
                 Paint::linear({0, 0}, {160, 80, 215}, {size, size}, {228, 70, 160}));
  const double barEnd = std::round(3 * unit);
  const double barHalf = std::max(1.0, std::round(unit));
  auto sign = [&](double drop, const Paint& paint) {
    canvas.rect(barEnd, size / 2 - barHalf + drop, size - barEnd, size / 2 + barHalf + drop, paint);
    canvas.circle({size / 2, 4.2 * unit + drop}, 1.5 * unit, paint);
    canvas.circle({size / 2, 11.8 * unit + drop}, 1.5 * unit, paint);
  };
  // Large enough to show it, the sign casts a soft shadow.
  if (size >= 32) sign(0.35 * unit, Paint(Rgb{60, 20, 90}, 0.35));
  sign(0, Rgb{255, 255, 255});
}

Image drawIcon(int size) {
  Canvas canvas(size, size, 8);
  paintIcon(canvas);
  return canvas.imageWithAlpha();
}

Image drawWindowIcon() {
  Canvas canvas(16, 16, 8);
  canvas.fill(Rgb{40, 28, 80});
  paintIcon(canvas);
  return canvas.image();
}
