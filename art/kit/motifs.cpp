// Friendly picture pieces shared by the built-in artwork and the demo pictures: sun, clouds, trees, animals.
#include "art/kit/motifs.h"

#include <array>

#include "art/kit/dice.h"
#include "art/kit/shapes.h"

// Each piece is built from simple canvas shapes, placed from a centre or ground point and mostly
// measured as fractions of one size, so it scales as a whole. Later shapes cover earlier ones, so
// the order within a function runs from back to front and is part of the drawing. Mirrored parts
// come from loops where side is -1 and then 1. Larger pieces reuse smaller ones: sittingCat ends
// with catFace, which calls cartoonEye, and flowerOnStem ends with flower.
static constexpr Rgb kWhite{255, 255, 255};
static constexpr Rgb kInk{45, 35, 55};

void sun(Canvas& canvas, Point center, double r, bool smiling) {
  // The halo goes down first so that the rays and the disc stay crisp on top of it.
  canvas.glow(center, r * 2.8, {255, 244, 190}, 0.55);
  for (int i = 0; i < 12; ++i) {
    // Rays sit 30 degrees apart, at 15, 45 and so on up to 345. Each is 16 degrees wide at its
    // base, which leaves gaps of 14, and starts at 1.12 r, clear of the disc.
    const double a = i * 30.0 + 15.0;
    canvas.polygon(
        {polar(center, r * 1.12, a - 8), polar(center, r * 1.55, a), polar(center, r * 1.12, a + 8)},
        Rgb{255, 205, 70});
  }
  canvas.circle(
      center, r,
      Paint::linear({center.x, center.y - r}, {255, 238, 120}, {center.x, center.y + r}, {255, 186, 52}));
  if (!smiling) {
    return;
  }
  const Rgb face{150, 85, 30};
  for (int side : {-1, 1}) {
    canvas.ellipse({center.x + side * 0.32 * r, center.y - 0.12 * r}, 0.075 * r, 0.12 * r, face);
    canvas.glow({center.x + side * 0.52 * r, center.y + 0.2 * r}, 0.22 * r, {255, 130, 110}, 0.6);
  }
  smile(canvas, {center.x, center.y + 0.08 * r}, 0.8 * r, 0.32 * r, 0.07 * r, face);
}

void cloud(Canvas& canvas, Point c, double w) {
  auto puffs = [&](double dy, Rgb color) {
    canvas.circle({c.x - 0.27 * w, c.y + dy}, 0.19 * w, color);
    canvas.circle({c.x - 0.02 * w, c.y - 0.11 * w + dy}, 0.26 * w, color);
    canvas.circle({c.x + 0.25 * w, c.y - 0.02 * w + dy}, 0.19 * w, color);
    canvas.ellipse({c.x, c.y + 0.08 * w + dy}, 0.46 * w, 0.11 * w, color);
  };
  // The bluish copy lies slightly lower and is drawn first, so the white one leaves only its lower
  // rim showing as shade. For a cloud 90 wide the shift is 3.15 units.
  puffs(0.035 * w, {205, 218, 240});
  puffs(0, kWhite);
}

void moon(Canvas& canvas, Point c, double r) {
  canvas.glow(c, r * 2.4, {255, 250, 215}, 0.3);
  // The blend runs between corners of the square around the disc, so the disc itself shows only
  // about 0.15 to 0.85 of it and never either end colour in full.
  canvas.circle(c, r,
                Paint::linear({c.x - r, c.y - r}, {255, 252, 228}, {c.x + r, c.y + r}, {240, 226, 170}));
  const Rgb crater{215, 200, 150};
  // Half opacity lets the moon's own blend show through the craters.
  canvas.circle({c.x - 0.3 * r, c.y - 0.2 * r}, 0.2 * r, Paint(crater, 0.5));
  canvas.circle({c.x + 0.35 * r, c.y + 0.1 * r}, 0.14 * r, Paint(crater, 0.5));
  canvas.circle({c.x - 0.05 * r, c.y + 0.45 * r}, 0.11 * r, Paint(crater, 0.5));
}

void starrySky(Canvas& canvas, std::uint32_t seed, int count, double top, double bottom, double maxSize) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x is always drawn before y and a seed keeps giving the
    // same sky.
    const Point p{dice.uniform(0, canvas.width()), dice.uniform(top, bottom)};
    const double size = maxSize * dice.uniform(0.25, 1.0);
    const Rgb color = mix({255, 250, 225}, {200, 215, 255}, dice.uniform(0, 1));
    // Sizes spread evenly from 0.25 to 1 of maxSize, so about 40% pass this test and become
    // pointed stars with a glow. Both branches take exactly one more number from the dice, five a
    // star in all, so moving this limit leaves the positions of the other stars unchanged.
    if (size > maxSize * 0.7) {
      canvas.glow(p, size * 2.5, color, 0.35);
      canvas.polygon(star(p, size, size * 0.3, 4, dice.uniform(80, 100)), color);
    } else {
      canvas.circle(p, size * 0.35, Paint(color, dice.uniform(0.5, 0.95)));
    }
  }
}

void rainbow(Canvas& canvas, Point c, double outer, double bandWidth) {
  static constexpr std::array<Rgb, 7> kColors{{{236, 84, 84},
                                               {250, 160, 64},
                                               {252, 224, 88},
                                               {112, 200, 104},
                                               {80, 164, 230},
                                               {110, 110, 210},
                                               {176, 118, 212}}};
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    // Bands go from the outside in: with outer 150 and width 9, r runs from 150 down to 96 and the
    // last band ends at 87. Each later band covers the extra pixel of the one before, and the last
    // gets none as nothing would cover it.
    const double r = outer - i * bandWidth;
    // Each band reaches a pixel into the next so no background shows through the seams.
    const double inner = r - bandWidth - (i + 1 < kColors.size() ? 1.0 : 0.0);
    canvas.polygon(band(c, inner, inner, r, r, 180, 0), kColors[i]);
  }
}

void tree(Canvas& canvas, Point base, double h, Rgb leaves) {
  // The trunk narrows from 0.16 h at the ground to 0.09 h at its top, which the crown drawn
  // afterwards hides. Its blend varies only with x, so the y values of 0 do not matter.
  canvas.polygon({{base.x - 0.08 * h, base.y},
                  {base.x - 0.045 * h, base.y - 0.6 * h},
                  {base.x + 0.045 * h, base.y - 0.6 * h},
                  {base.x + 0.08 * h, base.y}},
                 Paint::linear({base.x - 0.08 * h, 0}, {150, 98, 58}, {base.x + 0.08 * h, 0}, {110, 70, 40}));
  static constexpr std::array<std::array<double, 3>, 5> kPuffs{
      {{0, -0.66, 0.27}, {-0.21, -0.57, 0.2}, {0.21, -0.57, 0.2}, {-0.11, -0.84, 0.19}, {0.12, -0.83, 0.19}}};
  // All the shaded discs come before any leaf-coloured one. In a single loop, the shade of a later
  // puff would fall across the leaves of an earlier one.
  for (const auto& [x, y, r] : kPuffs) {
    canvas.circle({base.x + x * h, base.y + (y + 0.03) * h}, r * h, shade(leaves, 0.75));
  }
  for (const auto& [x, y, r] : kPuffs) {
    canvas.circle({base.x + x * h, base.y + y * h}, r * h, leaves);
  }
  canvas.glow({base.x - 0.1 * h, base.y - 0.85 * h}, 0.25 * h, shade(leaves, 1.4), 0.6);
}

void flower(Canvas& canvas, Point c, double r, Rgb petals, Rgb heart, int petalCount) {
  for (int i = 0; i < petalCount; ++i) {
    // A petal's centre lies 0.56 r out and its radius is 0.44 r, so the flower reaches exactly r.
    // With a petalCount of 0 the loop never divides, and only the heart is drawn.
    canvas.circle(polar(c, r * 0.56, 90.0 + i * 360.0 / petalCount), r * 0.44, petals);
  }
  canvas.circle(c, r * 0.36, heart);
  canvas.circle({c.x - r * 0.1, c.y - r * 0.1}, r * 0.12, Paint(kWhite, 0.5));
}

void flowerOnStem(Canvas& canvas, Point ground, double height, double r, Rgb petals, Rgb heart) {
  const Rgb stem{70, 150, 70};
  const Point top{ground.x, ground.y - height};
  canvas.line(ground, top, r * 0.16, stem);
  const Point leafBase{ground.x, ground.y - height * 0.35};
  canvas.polygon(leaf(leafBase, {leafBase.x + height * 0.3, leafBase.y - height * 0.2}, height * 0.12), stem);
  // Drawn last to cover the stem's end. `height` reaches the flower's centre, so the whole stands
  // height + r tall: 27 units for 20 and 7.
  flower(canvas, top, r, petals, heart);
}

void house(Canvas& canvas, double left, double ground, double w, Rgb wall, Rgb roof) {
  const double eaves = ground - 0.7 * w;
  // The chimney comes before the roof, which hides its foot. Its top is 0.38 w above the eaves,
  // while the roof slope there falls from about 0.35 w to 0.24 w, so it stands out more on the
  // right.
  canvas.rect(left + 0.66 * w, eaves - 0.38 * w, left + 0.8 * w, eaves, Rgb{160, 80, 70});
  canvas.rect(left, eaves, left + w, ground, wall);
  // A strip of shade under the roof; the roof covers its upper 0.02 w, which leaves 0.04 w in
  // view.
  canvas.rect(left, eaves, left + w, eaves + 0.06 * w, shade(wall, 0.85));
  canvas.polygon({{left - 0.12 * w, eaves + 0.02 * w},
                  {left + 0.5 * w, eaves - 0.48 * w},
                  {left + 1.12 * w, eaves + 0.02 * w}},
                 roof);
  canvas.polygon(roundedRect(left + 0.38 * w, ground - 0.4 * w, left + 0.62 * w, ground + 0.1 * w, 0.12 * w),
                 Rgb{150, 95, 60});
  canvas.circle({left + 0.56 * w, ground - 0.18 * w}, 0.022 * w, Rgb{250, 215, 90});
  // The windows span 0.08 to 0.3 and 0.7 to 0.92 of the wall, equally far from its sides and clear
  // of the door at 0.38 to 0.62.
  for (double x : {0.08, 0.7}) {
    const double x0 = left + x * w;
    const double y0 = ground - 0.56 * w;
    const double s = 0.22 * w;
    // A white square 0.02 w larger on each side; the glass painted over it leaves a frame, and the
    // bars then go on top of the glass.
    canvas.rect(x0 - 0.02 * w, y0 - 0.02 * w, x0 + s + 0.02 * w, y0 + s + 0.02 * w, kWhite);
    canvas.rect(x0, y0, x0 + s, y0 + s,
                Paint::linear({x0, y0}, {190, 230, 255}, {x0 + s, y0 + s}, {120, 180, 235}));
    canvas.rect(x0 + s / 2 - 0.012 * w, y0, x0 + s / 2 + 0.012 * w, y0 + s, kWhite);
    canvas.rect(x0, y0 + s / 2 - 0.012 * w, x0 + s, y0 + s / 2 + 0.012 * w, kWhite);
  }
}

void bird(Canvas& canvas, Point c, double size) {
  const Rgb color{70, 70, 95};
  // Both wings meet at c, so c is the point between them and not the middle of the bird's height.
  canvas.polyline(curve({c.x - size, c.y - 0.35 * size}, {c.x - 0.45 * size, c.y - 0.75 * size}, c, 12),
                  size * 0.16, color);
  canvas.polyline(curve(c, {c.x + 0.45 * size, c.y - 0.75 * size}, {c.x + size, c.y - 0.35 * size}, 12),
                  size * 0.16, color);
}

void cartoonEye(Canvas& canvas, Point c, double r, Rgb iris) {
  canvas.circle(c, r, kWhite);
  // Iris and pupil sit a little below the centre; the iris reaches 0.76 r down, so white remains
  // all round it. The two highlights have to come last to lie on top.
  canvas.circle({c.x, c.y + 0.12 * r}, r * 0.64, iris);
  canvas.circle({c.x, c.y + 0.14 * r}, r * 0.36, Rgb{30, 24, 40});
  canvas.circle({c.x - 0.22 * r, c.y - 0.1 * r}, r * 0.18, kWhite);
  canvas.circle({c.x + 0.2 * r, c.y + 0.32 * r}, r * 0.08, kWhite);
}

void smile(Canvas& canvas, Point c, double width, double depth, double thickness, Rgb color) {
  canvas.polyline(arcPoints(c, width / 2, depth, 200, 340, 0, 24), thickness, color);
}

void catFace(Canvas& canvas, Point c, double s, Rgb fur) {
  const Rgb pink{245, 160, 175};
  for (int side : {-1, 1}) {
    // The ears go down before the head, whose ellipse then covers their inner corners.
    canvas.polygon({{c.x + side * 0.9 * s, c.y - 0.3 * s},
                    {c.x + side * 0.72 * s, c.y - 1.08 * s},
                    {c.x + side * 0.18 * s, c.y - 0.74 * s}},
                   fur);
    canvas.polygon({{c.x + side * 0.76 * s, c.y - 0.44 * s},
                    {c.x + side * 0.68 * s, c.y - 0.9 * s},
                    {c.x + side * 0.36 * s, c.y - 0.7 * s}},
                   pink);
  }
  canvas.ellipse(c, s, 0.86 * s, Paint::linear({c.x, c.y - s}, shade(fur, 1.2), {c.x, c.y + s}, fur));
  const Rgb stripe = shade(fur, 0.78);
  // One leaf shape above the centre, turned about the middle of the face, gives three forehead
  // stripes that fan out evenly.
  for (double a : {-25.0, 0.0, 25.0}) {
    canvas.polygon(rotated(leaf({c.x, c.y - 0.84 * s}, {c.x, c.y - 0.5 * s}, 0.12 * s), {c.x, c.y}, a),
                   stripe);
  }
  for (int side : {-1, 1}) {
    canvas.polygon(
        rotated(leaf({c.x + side * s, c.y + 0.05 * s}, {c.x + side * 0.7 * s, c.y + 0.05 * s}, 0.1 * s),
                {c.x + side * s, c.y}, side * 8),
        stripe);
    canvas.glow({c.x + side * 0.58 * s, c.y + 0.3 * s}, 0.24 * s, {255, 130, 140}, 0.55);
    // The two halves reach 0.05 s past the middle and so join into one muzzle. The nose waits
    // until after this loop, or the second half would paint over part of it.
    canvas.ellipse({c.x + side * 0.15 * s, c.y + 0.33 * s}, 0.2 * s, 0.15 * s, Rgb{255, 248, 240});
    cartoonEye(canvas, {c.x + side * 0.37 * s, c.y - 0.1 * s}, 0.2 * s, {110, 190, 90});
  }
  canvas.polygon({{c.x - 0.09 * s, c.y + 0.15 * s}, {c.x + 0.09 * s, c.y + 0.15 * s}, {c.x, c.y + 0.26 * s}},
                 pink);
  for (int side : {-1, 1}) {
    canvas.polyline(arcPoints({c.x + side * 0.07 * s, c.y + 0.27 * s}, 0.07 * s, 0.06 * s, 180, 360, 0, 16),
                    0.028 * s, kInk);
    for (double dy : {-0.06, 0.08}) {
      // dy counts more at the outer end than at the inner one, so the whiskers spread: the upper
      // one rises from 0.29 s to 0.184 s below the centre, the lower one sinks from 0.36 s to
      // 0.408 s.
      canvas.line({c.x + side * 0.34 * s, c.y + (0.32 + dy / 2) * s},
                  {c.x + side * 0.98 * s, c.y + (0.28 + dy * 1.6) * s}, 0.02 * s, Rgb{90, 70, 70});
    }
  }
}

void sittingCat(Canvas& canvas, Point ground, double s, Rgb fur) {
  const Rgb dark = shade(fur, 0.85);
  // The tail comes first so that the body hides where it begins.
  canvas.polyline(curve({ground.x + 0.6 * s, ground.y - 0.25 * s}, {ground.x + 1.7 * s, ground.y - 0.2 * s},
                        {ground.x + 1.35 * s, ground.y - 1.3 * s}),
                  0.26 * s, dark);
  // The tip's radius of 0.16 s is a little more than the tail's half width of 0.13 s, so it covers
  // the round end completely.
  canvas.circle({ground.x + 1.35 * s, ground.y - 1.3 * s}, 0.16 * s, shade(fur, 0.7));
  canvas.ellipse({ground.x, ground.y - 0.85 * s}, 0.85 * s, 0.9 * s, dark);
  canvas.ellipse({ground.x, ground.y - 0.7 * s}, 0.45 * s, 0.6 * s, Rgb{255, 240, 225});
  for (int side : {-1, 1}) {
    canvas.ellipse({ground.x + side * 0.3 * s, ground.y - 0.1 * s}, 0.24 * s, 0.13 * s, Rgb{255, 248, 240});
  }
  // The face goes on last, overlapping the top of the body. Its ears end 1.9 s + 1.08 s = 2.98 s
  // above the ground, about 71.5 units for s = 24.
  catFace(canvas, {ground.x, ground.y - 1.9 * s}, s, fur);
}

void owl(Canvas& canvas, Point c, double s, Rgb feathers) {
  const Rgb dark = shade(feathers, 0.75);
  const Rgb orange{250, 165, 50};
  for (int side : {-1, 1}) {
    canvas.polygon({{c.x + side * 0.62 * s, c.y - 0.55 * s},
                    {c.x + side * 0.62 * s, c.y - 1.15 * s},
                    {c.x + side * 0.2 * s, c.y - 0.8 * s}},
                   dark);
  }
  canvas.ellipse(c, 0.78 * s, s, Paint::linear({c.x, c.y - s}, shade(feathers, 1.15), {c.x, c.y + s}, dark));
  canvas.ellipse({c.x, c.y + 0.3 * s}, 0.5 * s, 0.62 * s, Rgb{248, 230, 196});
  const Rgb mark = shade(feathers, 1.1);
  for (int row = 0; row < 3; ++row) {
    for (int col = -1; col <= 1; ++col) {
      // Odd rows move 0.1 s to the right and everything 0.05 s to the left, which staggers the
      // marks evenly about the middle: -0.25, -0.05 and 0.15 s in rows 0 and 2, -0.15, 0.05 and
      // 0.25 s in row 1.
      const Point p{c.x + col * 0.2 * s + (row % 2) * 0.1 * s - 0.05 * s, c.y + (0.1 + row * 0.2) * s};
      canvas.polyline(arcPoints(p, 0.07 * s, 0.05 * s, 200, 340, 0, 10), 0.03 * s, mark);
    }
  }
  for (int side : {-1, 1}) {
    // The wings come after the belly and its marks so that they lie over the body's sides;
    // multiplying the tilt by side mirrors it.
    canvas.polygon(ellipseOutline({c.x + side * 0.72 * s, c.y + 0.2 * s}, 0.22 * s, 0.55 * s, side * 12),
                   dark);
    canvas.circle({c.x + side * 0.3 * s, c.y - 0.45 * s}, 0.35 * s, Rgb{250, 238, 214});
    cartoonEye(canvas, {c.x + side * 0.3 * s, c.y - 0.45 * s}, 0.26 * s, orange);
    canvas.ellipse({c.x + side * 0.22 * s, c.y + 1.0 * s}, 0.14 * s, 0.07 * s, orange);
  }
  // The beak comes last because it lies where the two pale eye discs overlap.
  canvas.polygon({{c.x - 0.09 * s, c.y - 0.3 * s}, {c.x + 0.09 * s, c.y - 0.3 * s}, {c.x, c.y - 0.1 * s}},
                 orange);
}
