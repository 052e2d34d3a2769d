// Demo pictures of things in the sky: hot-air balloons, a rocket, an owl at night, a kite.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <vector>

#include "art/kit/dice.h"
#include "art/kit/motifs.h"
#include "demo/pictures.h"
#include "art/kit/shapes.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 34, 52};

// A balloon whose round top has radius r around `center`, painted in vertical gores.
void balloon(Canvas& canvas, Point center, double r, std::span<const Rgb> gores) {
  // Proportions follow from `r`, measured downwards from the crown: with r 160 at y 240 the
  // envelope runs from 72 to 448 and its mouth is 32 to each side.
  const double top = center.y - 1.05 * r;
  const double bottom = center.y + 1.3 * r;
  const double mouth = 0.2 * r;
  // Gives the envelope's half width at a height: a half ellipse above the centre and a cosine
  // taper below. Both give exactly `r` at the centre, so the outline has no step there. `r` must
  // be positive, as zero would divide zero by zero.
  auto halfWidth = [&](double y) {
    if (y <= center.y) {
      const double d = (y - center.y) / (1.05 * r);
      // The clamp stops rounding at the crown from handing sqrt a slightly negative number, which
      // would turn the point into NaN.
      return r * std::sqrt(std::max(0.0, 1.0 - d * d));
    }
    const double t = (y - center.y) / (bottom - center.y);
    // The cosine falls from 1 at the centre to about 0 at the bottom, so the width shrinks from
    // `r` to `mouth`.
    return mouth + (r - mouth) * std::pow(std::cos(t * std::numbers::pi / 2), 1.2);
  };
  constexpr int kSteps = 48;
  // Projects a line of longitude onto the picture: the cosine puts 0 degrees on the right edge, 90
  // on the centre line and 180 on the left edge. The direction flag lets two such lines join end
  // to end into one closed outline.
  auto meridian = [&](double degrees, bool downwards) {
    Contour points;
    for (int i = 0; i <= kSteps; ++i) {
      const double y = top + (bottom - top) * (downwards ? i : kSteps - i) / kSteps;
      points.push_back({center.x + halfWidth(y) * std::cos(degrees * std::numbers::pi / 180), y});
    }
    return points;
  };
  const int count = 8;
  // Each gore spans 22.5 degrees of the front half, so the projection narrows it towards the
  // sides: about 0.08 of `r` at the edge but 0.38 beside the centre. Neighbours use the same
  // meridian, so their edges coincide.
  for (int k = 0; k < count; ++k) {
    Contour gore = meridian(180.0 * k / count, true);
    const Contour back = meridian(180.0 * (k + 1) / count, false);
    gore.insert(gore.end(), back.begin(), back.end());
    // Colours repeat around the envelope, so `gores` must not be empty, as the modulo would divide
    // by zero.
    canvas.polygon(gore, gores[k % gores.size()]);
  }
  // The meridians at 0 and 180 degrees enclose the whole envelope, which lets one faint gradient
  // shade all the gores together.
  Contour outline = meridian(0, true);
  const Contour left = meridian(180, false);
  outline.insert(outline.end(), left.begin(), left.end());
  canvas.polygon(outline, Paint::linear({center.x - r, 0}, kWhite, {center.x + r, 0}, {20, 10, 60}, 0.16));
  canvas.glow({center.x - 0.4 * r, center.y - 0.5 * r}, 0.5 * r, kWhite, 0.35);
  // Ropes and the basket.
  const Rgb rope{120, 90, 70};
  const double basketTop = bottom + 0.32 * r;
  canvas.line({center.x - mouth, bottom}, {center.x - 0.2 * r, basketTop}, 0.025 * r, rope);
  canvas.line({center.x + mouth, bottom}, {center.x + 0.2 * r, basketTop}, 0.025 * r, rope);
  canvas.rect(center.x - mouth, bottom - 0.05 * r, center.x + mouth, bottom + 0.02 * r, Rgb{150, 110, 80});
  const Contour basket =
      roundedRect(center.x - 0.24 * r, basketTop, center.x + 0.24 * r, basketTop + 0.3 * r, 0.05 * r);
  canvas.polygon(basket, Rgb{186, 124, 66});
  // Two bands at 0.1 and 0.2 of `r` split the basket's height of 0.3 into thirds. They are far
  // wider than the basket and are cut to its rounded outline.
  for (int i = 1; i < 3; ++i) {
    const double y = basketTop + i * 0.1 * r;
    canvas.polygon(clipped({{center.x - r, y},
                            {center.x + r, y},
                            {center.x + r, y + 0.02 * r},
                            {center.x - r, y + 0.02 * r}},
                           basket),
                   Rgb{150, 96, 50});
  }
}

}  // namespace

Image drawBalloon() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {110, 194, 255}, {0, 640}, {255, 222, 204}));
  cloud(canvas, {110, 470}, 190);
  cloud(canvas, {540, 150}, 160);
  cloud(canvas, {520, 590}, 140);
  const std::array<Rgb, 4> small{{{170, 110, 230}, {255, 255, 255}, {170, 110, 230}, {255, 210, 90}}};
  balloon(canvas, {540, 380}, 48, small);
  const std::array<Rgb, 2> tiny{{{110, 200, 120}, {255, 160, 70}}};
  balloon(canvas, {96, 150}, 30, tiny);
  // Yellow is listed twice so that it separates red from blue; four entries over eight gores show
  // the sequence two times.
  const std::array<Rgb, 4> big{{{236, 80, 84}, {255, 212, 80}, {80, 154, 232}, {255, 212, 80}}};
  balloon(canvas, {300, 240}, 160, big);
  bird(canvas, {470, 250}, 14);
  bird(canvas, {505, 270}, 10);
  return canvas.image();
}

Image drawRocket() {
  Canvas canvas(640, 800);
  canvas.fill(Paint::linear({0, 0}, {14, 18, 58}, {0, 800}, {64, 30, 104}));
  canvas.glow({160, 300}, 260, {110, 60, 170}, 0.3);
  starrySky(canvas, 3, 130, 0, 800, 7);
  // Home, far below.
  const Point earth{90, 1010};
  // The centre lies below the canvas, so only a cap from y 630 down is visible, and the gradient
  // spans just that part, 630 to 800.
  canvas.circle(earth, 380, Paint::linear({earth.x, 630}, {90, 170, 250}, {earth.x, 800}, {40, 100, 200}));
  canvas.ellipse({20, 700}, 90, 40, Rgb{100, 190, 110});
  canvas.ellipse({230, 760}, 110, 45, Rgb{100, 190, 110});
  canvas.glow({90, 640}, 200, {140, 200, 255}, 0.2);
  // A ringed planet: the back of the ring, the planet, then the front of the ring.
  const Point planet{500, 170};
  const Rgb ring{240, 214, 160};
  canvas.polygon(band(planet, 112, 24, 150, 36, 0, 180, -14), Paint(ring, 0.9));
  canvas.circle(planet, 82, Paint::linear({430, 100}, {255, 186, 110}, {570, 240}, {222, 104, 82}));
  canvas.polygon(band(planet, 112, 24, 150, 36, 180, 360, -14), Paint(ring, 0.95));
  // The rocket, drawn upright around (0, 0), then tilted and placed.
  const Point place{300, 440};
  const double tilt = -28;
  // The outline is moved first and then turned about `place`, which is where its origin has
  // landed. Turning about `place` before moving would swing the rocket away from its spot.
  auto put = [&](const Contour& outline) { return rotated(moved(outline, place.x, place.y), place, tilt); };
  // Sends a single point through `put` as a one-point contour, so circle centres and gradient ends
  // follow the same tilt as the outlines.
  auto at = [&](Point p) { return put({p})[0]; };
  const Rgb red{232, 64, 72};
  // The three flames share the root at y 150 and shrink from 330 to 280 to 220, so they must be
  // painted largest first. The nozzle, drawn later, covers the root.
  const Contour flame = leaf({0, 150}, {0, 330}, 110);
  canvas.glow(at({0, 230}), 150, {255, 170, 60}, 0.5);
  canvas.polygon(put(flame), Rgb{255, 140, 40});
  canvas.polygon(put(leaf({0, 150}, {0, 280}, 64)), Rgb{255, 226, 90});
  canvas.polygon(put(leaf({0, 150}, {0, 220}, 28)), kWhite);
  const Contour fin{{-76, 30}, {-150, 140}, {-144, 190}, {-70, 140}};
  canvas.polygon(put(fin), red);
  canvas.polygon(put(mirrored(fin, 0)), red);
  canvas.polygon(put({{-52, 140}, {52, 140}, {42, 166}, {-42, 166}}), Rgb{120, 120, 150});
  Contour body = curve({-82, -20}, {-92, -150}, {0, -230});
  const Contour right = curve({0, -230}, {92, -150}, {82, -20});
  // Skips the first point of the right curve, because the tip is already the end of the left one.
  // The two bottom corners then follow from right to left, keeping the outline in one direction.
  body.insert(body.end(), right.begin() + 1, right.end());
  body.insert(body.end(), {{72, 144}, {-72, 144}});
  canvas.polygon(put(body), Paint::linear(at({-80, 0}), {252, 252, 255}, at({80, 0}), {196, 200, 224}));
  Contour nose;
  // Takes the body's points above y -128 in their order, so the cap matches the hull's edge and
  // closes straight across. The test works only on upright coordinates, before `put` tilts them.
  std::copy_if(body.begin(), body.end(), std::back_inserter(nose), [](Point p) { return p.y <= -128; });
  canvas.polygon(put(nose), red);
  canvas.polygon(put(ellipseOutline({0, 140}, 14, 56, 0)), red);
  canvas.circle(at({0, -40}), 46, Rgb{150, 160, 196});
  canvas.circle(at({0, -40}), 36, Paint::linear(at({0, -76}), {130, 210, 255}, at({0, -4}), {40, 90, 190}));
  canvas.circle(at({-12, -54}), 10, Paint(kWhite, 0.7));
  return canvas.image();
}

Image drawOwlAtNight() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {18, 36, 82}, {0, 640}, {54, 72, 140}));
  starrySky(canvas, 13, 60, 0, 560, 7);
  moon(canvas, {410, 250}, 150);
  canvas.ellipse({150, 720}, 360, 170, Rgb{30, 46, 90});
  canvas.ellipse({520, 730}, 330, 180, Rgb{24, 38, 78});
  const Rgb bark{110, 72, 50};
  // Both ends lie outside the canvas, so the branch crosses the picture without visible ends.
  canvas.line({-20, 486}, {660, 440}, 38, bark);
  canvas.line({470, 450}, {590, 380}, 18, bark);
  canvas.line({120, 480}, {60, 420}, 14, bark);
  const Rgb green{80, 160, 90};
  const Point leaves[][2] = {{{590, 380}, {640, 350}}, {{560, 396}, {580, 340}}, {{60, 420}, {20, 380}},
                             {{84, 446}, {70, 390}},   {{200, 476}, {230, 530}}, {{520, 452}, {560, 500}}};
  for (const auto& [base, tip] : leaves) {
    canvas.polygon(leaf(base, tip, 30), green);
  }
  owl(canvas, {320, 352}, 110, {156, 112, 78});
  return canvas.image();
}

Image drawKite() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {84, 166, 250}, {0, 560}, {206, 236, 255}));
  sun(canvas, {86, 86}, 46, false);
  cloud(canvas, {520, 90}, 160);
  cloud(canvas, {170, 300}, 130);
  canvas.ellipse({320, 780}, 560, 230, Paint::linear({0, 550}, {130, 206, 100}, {0, 640}, {92, 170, 74}));
  // The string first, so the kite sits on top of it.
  canvas.polyline(curve({380, 214}, {250, 520}, {40, 660}), 3, Rgb{250, 250, 250});
  const Point cross{380, 214};
  const Point top{380, 80};
  const Point right{486, 200};
  const Point bottom{380, 410};
  const Point left{274, 200};
  // The four triangles share `cross` and take neighbouring corners in turn, so together they fill
  // the whole kite.
  canvas.polygon({top, right, cross}, Rgb{236, 74, 84});
  canvas.polygon({right, bottom, cross}, Rgb{80, 150, 236});
  canvas.polygon({bottom, left, cross}, Rgb{255, 208, 70});
  canvas.polygon({left, top, cross}, Rgb{100, 196, 110});
  canvas.line(top, bottom, 5, Rgb{120, 86, 60});
  canvas.line(left, right, 5, Rgb{120, 86, 60});
  for (int side : {-1, 1}) {
    canvas.circle({380 + side * 34.0, 186}, 14, kWhite);
    canvas.circle({380 + side * 34.0, 189}, 8, kInk);
  }
  smile(canvas, {380, 240}, 70, 26, 6, kInk);
  // The tail, with bows.
  const Contour tail = curve(bottom, {290, 520}, {440, 620}, 40);
  canvas.polyline(tail, 3, Rgb{120, 86, 60});
  const std::array<Rgb, 4> bows{{{236, 74, 84}, {255, 208, 70}, {80, 150, 236}, {170, 110, 230}}};
  for (int i = 0; i < 4; ++i) {
    // Picks the points 8, 17, 26 and 35, so the tail must keep at least 36 points if the 40 passed
    // to `curve` is lowered.
    const Point p = tail[8 + i * 9];
    canvas.polygon({p, {p.x - 22, p.y - 12}, {p.x - 22, p.y + 12}}, bows[i]);
    canvas.polygon({p, {p.x + 22, p.y - 12}, {p.x + 22, p.y + 12}}, bows[i]);
    // The knot comes after both triangles to cover the point where their tips meet.
    canvas.circle(p, 5, shade(bows[i], 0.8));
  }
  bird(canvas, {560, 260}, 14);
  bird(canvas, {596, 284}, 10);
  return canvas.image();
}
