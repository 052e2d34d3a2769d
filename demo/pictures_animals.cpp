// Demo pictures of small creatures close up: a butterfly, a cat, a ladybird, a bee.
#include <array>

#include "art/kit/dice.h"
#include "art/kit/motifs.h"
#include "demo/pictures.h"
#include "art/kit/shapes.h"

namespace {

// Paints four animals at fixed coordinates on 640 by 640 canvases, working from the background to
// the details, since later shapes cover earlier ones. y grows downwards, so a smaller y is higher
// up. Paired parts come from loops over side, -1 and 1, which mirror an offset about a middle
// line. The butterfly, the ladybird and the bee share the antennae helper.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 34, 52};

// Each feeler ends in a ball 0.9 * size out and 1.6 * size up: size 50 puts it 45 px to the side
// and 80 px above the head. The curve's middle point is nearly as high but only 0.2 * size out, so
// the feeler rises first and then leans outwards.
void antennae(Canvas& canvas, Point head, double size, Rgb color) {
  for (int side : {-1, 1}) {
    const Point tip{head.x + side * size * 0.9, head.y - size * 1.6};
    canvas.polyline(curve(head, {head.x + side * size * 0.2, head.y - size * 1.4}, tip, 16), size * 0.08,
                    color);
    canvas.circle(tip, size * 0.16, color);
  }
}

}  // namespace

Image drawButterfly() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {196, 232, 255}, {0, 640}, {226, 250, 214}));
  canvas.ellipse({320, 760}, 560, 220, Paint::linear({0, 540}, {140, 210, 110}, {0, 640}, {100, 176, 86}));
  const Rgb petals[] = {{255, 120, 150}, {255, 215, 70}, {255, 255, 255}, {120, 170, 255}};
  // Heights repeat every 3 flowers and colours every 4, so no two of the 8 share both.
  for (int i = 0; i < 8; ++i) {
    flowerOnStem(canvas, {40 + i * 80.0, 650}, 70 + (i % 3) * 22, 22, petals[i % 4], {250, 200, 60});
  }
  const Point c{320, 300};
  for (int side : {-1, 1}) {
    // Reflects a centre about c.x: side 1 keeps x = 196, side -1 turns it into 320 + 124 = 444.
    // The angle has to change sign with it, or both wings would tilt the same way.
    auto wing = [&](Point center, double rx, double ry, double angle) {
      return ellipseOutline({c.x + side * (center.x - c.x), center.y}, rx, ry, side * angle);
    };
    // Each wing is laid down twice, the dark one 12 to 14 px larger in each radius, which leaves a
    // rim around the coloured one.
    canvas.polygon(wing({196, 206}, 144, 104, -30), Rgb{120, 60, 150});
    canvas.polygon(wing({196, 206}, 130, 92, -30),
                   Paint::linear({c.x + side * 260.0, 120}, {255, 130, 196}, {c.x, 300}, {170, 100, 236}));
    canvas.polygon(wing({222, 392}, 96, 76, 30), Rgb{120, 60, 150});
    canvas.polygon(wing({222, 392}, 84, 64, 30),
                   Paint::linear({c.x + side * 200.0, 460}, {255, 190, 90}, {c.x, 320}, {255, 130, 120}));
    canvas.circle({c.x + side * 130.0, 196}, 40, Rgb{255, 236, 150});
    canvas.circle({c.x + side * 130.0, 196}, 22, Rgb{120, 200, 255});
    canvas.circle({c.x + side * 210.0, 150}, 16, kWhite);
    canvas.circle({c.x + side * 100.0, 400}, 26, Rgb{255, 236, 150});
    canvas.circle({c.x + side * 150.0, 440}, 13, kWhite);
  }
  canvas.ellipse({c.x, c.y + 20}, 20, 130, Rgb{80, 56, 90});
  canvas.circle({c.x, c.y - 122}, 32, Rgb{80, 56, 90});
  antennae(canvas, {c.x, c.y - 140}, 50, Rgb{80, 56, 90});
  for (int side : {-1, 1}) {
    canvas.circle({c.x + side * 12.0, c.y - 126}, 8, kWhite);
    canvas.circle({c.x + side * 12.0, c.y - 124}, 4, kInk);
  }
  smile(canvas, {c.x, c.y - 108}, 24, 8, 3, kWhite);
  return canvas.image();
}

Image drawCatFace() {
  Canvas canvas(640, 640);
  canvas.fill(Rgb{255, 206, 218});
  // Odd rows shift by 40, half the 80 px spacing, so their dots fall between those of the row
  // above.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      canvas.circle({col * 80.0 + (row % 2) * 40, row * 80.0}, 14, Rgb{255, 232, 238});
    }
  }
  const Rgb fur{168, 172, 194};
  for (int side : {-1, 1}) {
    canvas.ellipse({320 + side * 130.0, 640}, 90, 60, fur);
    canvas.ellipse({320 + side * 130.0, 620}, 50, 30, Rgb{236, 236, 246});
  }
  catFace(canvas, {320, 360}, 220, fur);
  // A bow on one ear.
  const Rgb bow{255, 100, 160};
  const Point knot{466, 150};
  canvas.polygon({knot, {knot.x - 54, knot.y - 40}, {knot.x - 46, knot.y + 40}}, bow);
  canvas.polygon({knot, {knot.x + 54, knot.y - 40}, {knot.x + 46, knot.y + 40}}, bow);
  canvas.circle(knot, 16, shade(bow, 0.85));
  return canvas.image();
}

Image drawLadybird() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {196, 240, 150}, {640, 640}, {110, 196, 100}));
  const Point base{40, 620};
  const Point tip{620, 40};
  canvas.polygon(leaf(base, tip, 440), Paint::linear({100, 100}, {120, 206, 90}, {540, 540}, {66, 150, 64}));
  canvas.line(base, {560, 100}, 8, Rgb{160, 226, 120});
  // Dividing by 6.5 keeps t below 0.77, so the last veins branch off well before the tip. The two
  // offsets have the form (-a, -b) and (b, a), mirror images across the diagonal from base to tip,
  // and shrink with 1 - t.
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.5;
    const Point p{base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t};
    canvas.line(p, {p.x - 30 - 40 * (1 - t), p.y - 130 * (1 - t) - 40}, 5, Rgb{160, 226, 120});
    canvas.line(p, {p.x + 130 * (1 - t) + 40, p.y + 30 + 40 * (1 - t)}, 5, Rgb{160, 226, 120});
  }
  for (const Point& p : {Point{170, 300}, Point{470, 470}, Point{560, 250}}) {
    canvas.circle(p, 14, Paint(kWhite, 0.35));
    canvas.circle({p.x - 4, p.y - 4}, 4, Paint(kWhite, 0.9));
  }
  // The ladybird walks towards the leaf's tip.
  const Point c{320, 330};
  const double turn = -45;
  // Takes offsets from c as if the ladybird stood upright and turns them with the body. rotated
  // works on a list of points, hence the single-point list and the [0]. Circles need only their
  // centre turned; ellipses must be given turn as well.
  auto at = [&](double x, double y) { return rotated({{c.x + x, c.y + y}}, c, turn)[0]; };
  canvas.polygon(ellipseOutline(at(0, 8), 134, 150, turn), Paint({20, 60, 20}, 0.25));
  canvas.circle(at(0, -140), 70, kInk);
  for (int side : {-1, 1}) {
    canvas.circle(at(side * 30, -160), 20, kWhite);
    canvas.circle(at(side * 30, -168), 10, kInk);
  }
  antennae(canvas, at(0, -190), 34, kInk);
  canvas.polygon(ellipseOutline(c, 130, 146, turn),
                 Paint::linear(at(-130, -146), {250, 80, 70}, at(130, 146), {200, 30, 40}));
  canvas.polygon(
      rotated({{c.x - 3, c.y - 146}, {c.x + 3, c.y - 146}, {c.x + 3, c.y + 146}, {c.x - 3, c.y + 146}}, c,
              turn),
      kInk);
  for (const auto& [x, y, r] : std::array<std::array<double, 3>, 6>{
           {{-70, -60, 26}, {70, -60, 26}, {-80, 40, 30}, {80, 40, 30}, {-40, 110, 22}, {40, 110, 22}}}) {
    canvas.circle(at(x, y), r, kInk);
  }
  canvas.circle(at(-60, -110), 16, Paint(kWhite, 0.5));
  Dice dice(14);
  for (const Point& p : {Point{80, 80}, Point{560, 560}, Point{90, 520}}) {
    flower(canvas, p, 44, dice.uniform(0, 1) < 0.5 ? kWhite : Rgb{255, 215, 70}, {250, 170, 40}, 8);
  }
  return canvas.image();
}

Image drawBee() {
  Canvas canvas(640, 640);
  // A honeycomb of pointy-topped hexagons.
  const double r = 44;
  canvas.fill(Rgb{206, 136, 30});
  // Pointy-topped hexagons of radius r are r * sqrt(3) wide, 76.2 px here, and their rows lie 1.5
  // * r = 66 px apart.
  const double dx = r * 1.7320508;
  Dice dice(21);
  for (int row = -1; row < 10; ++row) {
    for (int col = -1; col < 9; ++col) {
      // Tested with != 0 because row starts at -1, and -1 % 2 is -1, not 1.
      const Point p{col * dx + (row % 2 != 0 ? dx / 2 : 0), row * r * 1.5};
      const double pick = dice.uniform(0, 1);
      const Rgb fill = pick < 0.2 ? Rgb{255, 236, 170} : pick < 0.6 ? Rgb{255, 196, 54} : Rgb{250, 176, 36};
      // Taking 5 off the radius lets about 8.7 px of the background show between neighbours as the
      // comb's walls.
      canvas.polygon(regularPolygon(p, r - 5, 6, 90),
                     Paint::linear({p.x, p.y - r}, shade(fill, 1.15), {p.x, p.y + r}, fill));
    }
  }
  canvas.glow({320, 330}, 300, {255, 250, 220}, 0.5);
  // The bee.
  const Point body{290, 360};
  // The sting's base lies inside the body's ellipse, which is painted later, so only the point
  // sticks out.
  canvas.polygon({{146, 350}, {110, 366}, {150, 380}}, kInk);
  canvas.polygon(ellipseOutline({250, 226}, 66, 110, 25), Paint({235, 248, 255}, 0.85));
  canvas.polygon(ellipseOutline({340, 220}, 60, 100, -15), Paint({235, 248, 255}, 0.85));
  canvas.ellipse(body, 150, 104, Paint::linear({290, 256}, {255, 226, 80}, {290, 464}, {250, 186, 30}));
  // These are canvas positions within the body's span of 140 to 440, so they must be changed
  // whenever the body moves.
  for (double x : {200.0, 270.0, 340.0}) {
    canvas.polygon(ellipseSlice(body, 150, 104, x, x + 34), kInk);
  }
  const Point head{450, 330};
  canvas.circle(head, 78, Rgb{255, 214, 70});
  antennae(canvas, {head.x + 10, head.y - 60}, 40, kInk);
  cartoonEye(canvas, {head.x + 22, head.y - 14}, 26, {110, 70, 40});
  canvas.glow({head.x + 30, head.y + 34}, 24, {255, 120, 110}, 0.6);
  smile(canvas, {head.x + 24, head.y + 22}, 50, 18, 6, kInk);
  return canvas.image();
}
