// Demo pictures of patterns and treats: two mandalas, an ice cream, and the final's trophy with fireworks.
#include <array>

#include "art/kit/dice.h"
#include "art/kit/motifs.h"
#include "demo/pictures.h"
#include "art/kit/shapes.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 34, 52};

// A ring of petals pointing outwards from `center`.
void petalRing(Canvas& canvas, Point center, int count, double from, double to, double width, double turn,
               const Paint& paint) {
  for (int i = 0; i < count; ++i) {
    // Multiplying by 360.0 before dividing keeps the step fractional, so 16 petals from a turn of
    // 90 stand at 90, 112.5, 135 and so on. A count of zero draws nothing.
    const double a = turn + 360.0 * i / count;
    canvas.polygon(leaf(polar(center, from, a), polar(center, to, a), width), paint);
  }
}

// Uses the same angle formula as petalRing, so a ring with an equal count and a turn shifted by
// half a step lands between the petals.
void dotRing(Canvas& canvas, Point center, int count, double r, double dot, double turn, Rgb color) {
  for (int i = 0; i < count; ++i) {
    canvas.circle(polar(center, r, turn + 360.0 * i / count), dot, color);
  }
}

void firework(Canvas& canvas, Point c, double r, Rgb color) {
  canvas.glow(c, r * 1.3, color, 0.3);
  for (int i = 0; i < 20; ++i) {
    const double a = i * 18.0;
    canvas.line(polar(c, r * 0.25, a), polar(c, r * 0.85, a), r * 0.035, color);
    canvas.circle(polar(c, r, a), r * 0.05, shade(color, 1.4));
  }
  // Ten dots lie 36 degrees apart and the rays 18, so a turn of 9 puts the dots midway between
  // rays, at 9, 45, 81 and onwards.
  dotRing(canvas, c, 10, r * 0.55, r * 0.035, 9, kWhite);
}

}  // namespace

// Paints from the rim inwards, because later shapes cover the inner ends of earlier petals.
// Reordering the calls would bury the middle rings.
Image drawWarmMandala() {
  Canvas canvas(640, 640);
  const Point c{320, 320};
  canvas.fill(Rgb{110, 26, 62});
  canvas.glow(c, 470, {250, 120, 80}, 0.85);
  // The circles are centred on the canvas corners, so a quarter of each shows. The dots at radius
  // 97 run along the middle of the band left between 84 and 110.
  for (const Point& corner : {Point{0, 0}, Point{640, 0}, Point{0, 640}, Point{640, 640}}) {
    canvas.circle(corner, 110, Rgb{255, 190, 80});
    canvas.circle(corner, 84, Rgb{236, 80, 110});
    dotRing(canvas, corner, 16, 97, 6, 0, kWhite);
    canvas.circle(corner, 52, Rgb{255, 226, 140});
  }
  petalRing(canvas, c, 16, 150, 306, 84, 90, Rgb{255, 190, 70});
  petalRing(canvas, c, 16, 170, 280, 40, 90, Rgb{255, 120, 90});
  // The turn is 90 plus half the 22.5 degree step, which moves the dots into the gaps between the
  // sixteen petals.
  dotRing(canvas, c, 16, 292, 8, 101.25, Rgb{255, 236, 170});
  petalRing(canvas, c, 12, 90, 220, 74, 105, Rgb{236, 72, 120});
  petalRing(canvas, c, 12, 110, 196, 30, 105, Rgb{255, 206, 150});
  canvas.polygon(band(c, 120, 120, 136, 136, 0, 360), Rgb{255, 236, 170});
  petalRing(canvas, c, 8, 36, 130, 62, 90, Rgb{255, 226, 110});
  // A radius of 54 hides the inner ends of the eight petals, which start at 36, and leaves room
  // for dots reaching from 33 to 47, clear of the next disc of 26.
  canvas.circle(c, 54, Rgb{200, 56, 90});
  dotRing(canvas, c, 10, 40, 7, 90, Rgb{255, 206, 150});
  canvas.circle(c, 26, Rgb{255, 206, 90});
  canvas.circle(c, 10, kWhite);
  return canvas.image();
}

Image drawCoolMandala() {
  Canvas canvas(640, 640);
  const Point c{320, 320};
  canvas.fill(Rgb{16, 36, 80});
  canvas.glow(c, 460, {70, 150, 220}, 0.7);
  for (const Point& corner : {Point{0, 0}, Point{640, 0}, Point{0, 640}, Point{640, 640}}) {
    canvas.polygon(star(corner, 120, 60, 8, 0), Rgb{110, 210, 200});
    canvas.circle(corner, 44, Rgb{170, 120, 236});
  }
  canvas.polygon(star(c, 304, 190, 8, 90), Rgb{60, 120, 210});
  // Turned by half the 45 degree step, so its points show in the notches of the larger star.
  canvas.polygon(star(c, 270, 170, 8, 112.5), Rgb{90, 200, 210});
  // Sixteen dots from 90 fall every 22.5 degrees, in line with the eight points of each star.
  dotRing(canvas, c, 16, 214, 20, 90, Rgb{180, 130, 240});
  dotRing(canvas, c, 16, 214, 9, 90, kWhite);
  canvas.polygon(regularPolygon(c, 170, 4, 90), Rgb{30, 60, 130});
  canvas.polygon(regularPolygon(c, 170, 4, 45), Rgb{40, 80, 160});
  canvas.polygon(regularPolygon(c, 130, 6, 90), Rgb{120, 220, 230});
  canvas.polygon(regularPolygon(c, 110, 6, 90), Rgb{60, 150, 220});
  petalRing(canvas, c, 6, 20, 104, 54, 90, Rgb{210, 240, 255});
  petalRing(canvas, c, 6, 30, 84, 40, 120, Rgb{170, 120, 240});
  canvas.circle(c, 30, Rgb{255, 220, 120});
  canvas.circle(c, 12, kWhite);
  return canvas.image();
}

Image drawIceCream() {
  Canvas canvas(640, 640);
  canvas.fill(Rgb{196, 232, 250});
  // A stripe shifts right by 640 between the bottom and top edges, so the loop starts at -640 to
  // fill the top left corner. Stripes 45 wide at a pitch of 90 leave equal gaps.
  for (double x = -640; x < 640; x += 90) {
    canvas.polygon({{x, 640}, {x + 45, 640}, {x + 685, 0}, {x + 640, 0}}, Rgb{176, 222, 246});
  }
  Dice dice(17);
  for (int i = 0; i < 14; ++i) {
    const Point p{dice.uniform(20, 620), dice.uniform(20, 620)};
    // Keeps the background stars out of the middle, where the cone and scoops go. A rejected
    // position still counts as one of the 14 tries, so fewer stars may appear.
    if (p.x < 180 || p.x > 460) {
      canvas.polygon(star(p, 16, 5, 4), kWhite);
    }
  }
  // The cone with its waffle pattern.
  const Contour cone{{224, 372}, {416, 372}, {320, 626}};
  canvas.polygon(cone, Paint::linear({224, 0}, {240, 182, 100}, {416, 0}, {214, 148, 74}));
  // Each offset gives two bars leaning 45 degrees left and right, which cross into the lattice.
  // They run from y 360 to 640, past both ends of the cone, so the clip alone shapes their ends.
  for (double s = -300; s < 300; s += 34) {
    for (int direction : {-1, 1}) {
      const Contour bar{
          {320 + s, 360}, {326 + s, 360}, {326 + s + direction * 280, 640}, {320 + s + direction * 280, 640}};
      canvas.polygon(clipped(bar, cone), Rgb{190, 126, 60});
    }
  }
  // Three scoops, each with a dripping edge.
  struct Scoop {
    Point center;
    double r;
    Rgb color;
  };
  const std::array<Scoop, 3> scoops{{{{320, 346}, 108, {160, 230, 190}},
                                     {{320, 246}, 96, {255, 170, 200}},
                                     {{320, 158}, 84, {255, 240, 200}}}};
  // The array runs from the bottom scoop to the top one, so each scoop and its drips overlap the
  // scoop below.
  for (const Scoop& scoop : scoops) {
    const auto& [p, r, color] = scoop;
    canvas.circle(
        p, r, Paint::linear({p.x - r, p.y - r}, shade(color, 1.15), {p.x + r, p.y + r}, shade(color, 0.92)));
    for (int i = 0; i < 7; ++i) {
      // The seven drips run from -0.9 to 0.9 of the radius in steps of 0.3. Their own radius of
      // 0.17 exceeds half a step, so neighbours merge into a scalloped edge.
      const double x = p.x - r * 0.9 + i * r * 0.3;
      canvas.circle({x, p.y + r * 0.78}, r * 0.17, shade(color, 0.92));
    }
  }
  const std::array<Rgb, 5> sprinkles{
      {{236, 74, 84}, {80, 150, 236}, {255, 208, 70}, {100, 196, 110}, {170, 110, 230}}};
  for (int i = 0; i < 18; ++i) {
    // Centres lie at most 70 from a point 8 above the top scoop's centre, so they stay inside its
    // radius of 84.
    const Point p = polar({320, 150}, dice.uniform(10, 70), dice.uniform(0, 360));
    canvas.polygon(rotated(roundedRect(p.x - 9, p.y - 3, p.x + 9, p.y + 3, 3), p, dice.uniform(0, 180)),
                   sprinkles[i % sprinkles.size()]);
  }
  for (int side : {-1, 1}) {
    canvas.circle({320 + side * 34.0, 240}, 10, kInk);
    // The offset of -3 is not multiplied by `side`, so both eyes catch the light from the same
    // direction.
    canvas.circle({320 + side * 34.0 - 3, 237}, 3, kWhite);
    canvas.glow({320 + side * 58.0, 266}, 22, {255, 110, 140}, 0.6);
  }
  smile(canvas, {320, 262}, 44, 16, 5, kInk);
  // A cherry on top.
  canvas.polyline(curve({320, 60}, {330, 20}, {360, 10}), 5, Rgb{110, 80, 50});
  canvas.circle({318, 72}, 28, Paint::linear({290, 44}, {250, 70, 80}, {346, 100}, {190, 20, 40}));
  canvas.circle({308, 62}, 8, Paint(kWhite, 0.6));
  return canvas.image();
}

Image drawTrophy() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {30, 20, 84}, {0, 640}, {92, 34, 120}));
  starrySky(canvas, 26, 40, 0, 640, 6);
  firework(canvas, {110, 120}, 90, {255, 110, 170});
  firework(canvas, {530, 110}, 100, {110, 220, 255});
  firework(canvas, {90, 400}, 70, {255, 226, 90});
  firework(canvas, {560, 380}, 80, {130, 240, 140});
  canvas.glow({320, 300}, 280, {255, 220, 120}, 0.35);
  const Rgb light{255, 236, 140};
  const Rgb gold{236, 170, 40};
  const Rgb deep{196, 128, 20};
  // Handles, bowl and rim.
  for (int side : {-1, 1}) {
    canvas.polygon(band({320 + side * 120.0, 250}, 40, 50, 60, 72, side > 0 ? -90 : 90, side > 0 ? 90 : 270),
                   gold);
  }
  // Half an ellipse, 126 wide on each side and 210 deep, which ends at y 390 so that the stem
  // starting at 384 overlaps it.
  const Contour bowl = arcPoints({320, 180}, 126, 210, 180, 360, 0, 64);
  canvas.polygon(bowl, Paint::linear({194, 0}, light, {446, 0}, deep));
  canvas.polygon(roundedRect(226, 200, 246, 340, 10), Paint(kWhite, 0.35));
  canvas.ellipse({320, 180}, 128, 22, light);
  canvas.ellipse({320, 182}, 114, 14, deep);
  canvas.polygon(star({320, 264}, 50, 21, 5), Rgb{255, 250, 220});
  // Stem and base on a wooden block.
  canvas.rect(302, 384, 338, 476, Paint::linear({302, 0}, light, {338, 0}, deep));
  canvas.ellipse({320, 424}, 38, 14, gold);
  canvas.polygon({{262, 470}, {378, 470}, {400, 516}, {240, 516}},
                 Paint::linear({240, 0}, light, {400, 0}, deep));
  canvas.polygon(roundedRect(214, 512, 426, 580, 10),
                 Paint::linear({0, 512}, {150, 90, 60}, {0, 580}, {110, 64, 44}));
  canvas.polygon(roundedRect(276, 530, 364, 562, 5), light);
  // Confetti all around the cup.
  Dice dice(26);
  const std::array<Rgb, 6> colors{
      {{255, 90, 120}, {255, 208, 70}, {90, 200, 255}, {130, 230, 130}, {200, 130, 255}, {255, 150, 60}}};
  for (int i = 0; i < 180; ++i) {
    const Point p{dice.uniform(0, 640), dice.uniform(0, 640)};
    // Drawn before the position test, so a rejected piece uses up the same three numbers as a
    // painted one and changing the bounds leaves the other pieces in place.
    const double turn = dice.uniform(0, 180);
    if (p.x < 180 || p.x > 460 || p.y < 150 || p.y > 590) {
      canvas.polygon(rotated(roundedRect(p.x - 8, p.y - 4, p.x + 8, p.y + 4, 2), p, turn),
                     colors[i % colors.size()]);
    }
  }
  const double streamers[] = {40, 140, 500, 600};
  // The count must match `streamers` and may not exceed the six entries of `colors`, which is
  // indexed here without a modulo.
  for (int i = 0; i < 4; ++i) {
    const double x = streamers[i];
    canvas.polyline(curve({x, 470}, {x + 50, 540}, {x - 10, 630}), 6, colors[i]);
  }
  return canvas.image();
}
