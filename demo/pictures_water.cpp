// Demo pictures by and in the water: a fish, a lighthouse, a sailing boat, a frog, a penguin, an octopus,
// ducks.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/kit/dice.h"
#include "art/kit/motifs.h"
#include "demo/pictures.h"
#include "art/kit/shapes.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 34, 52};

// Callers run this last, so the bubbles float in front of the picture. Centres stay in the upper
// 80 percent of the canvas, down to y 512 when it is 640 high.
void bubbles(Canvas& canvas, std::uint32_t seed, int count, double maxRadius) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const Point p{dice.uniform(0, canvas.width()), dice.uniform(0, canvas.height() * 0.8)};
    // The factor keeps the smallest bubble at 30 percent of the limit: a `maxRadius` of 22 gives
    // radii from 6.6 to 22.
    const double r = dice.uniform(0.3, 1.0) * maxRadius;
    // The rim covers the outer 18 percent of the radius, and the fainter disc below stops at the
    // same 0.82, so the two do not overlap and darken each other's edge.
    canvas.polygon(band(p, r * 0.82, r * 0.82, r, r, 0, 360), Paint(kWhite, 0.55));
    canvas.circle(p, r * 0.82, Paint(kWhite, 0.12));
    canvas.circle({p.x - r * 0.35, p.y - r * 0.35}, r * 0.2, Paint(kWhite, 0.8));
  }
}

// Builds the stem upwards as a sine wave swaying 16 to either side, repeating about every 180
// units of height. Different phases keep neighbouring plants from swaying alike.
void seaweed(Canvas& canvas, double x, double bottom, double height, double phase) {
  Contour stem;
  // Steps of 8 may stop short of the full height: with 260 the last point is 256 above the bottom.
  for (double y = bottom; y >= bottom - height; y -= 8) {
    stem.push_back({x + 16 * std::sin((bottom - y) * 0.035 + phase), y});
  }
  canvas.polyline(stem, 16, Rgb{60, 160, 96});
}

// Rings spreading on still water.
void ripples(Canvas& canvas, Point c, double rx, double ry, int count) {
  // Rings grow to 1, 1.35 and 1.7 times the given radii while their opacity falls to 0.35, 0.27
  // and 0.19. A sixth ring would take the opacity below zero, so `count` should stay at five or
  // less.
  for (int i = 0; i < count; ++i) {
    const double s = 1.0 + i * 0.35;
    canvas.polygon(band(c, rx * s - 3, ry * s - 2, rx * s, ry * s, 0, 360), Paint(kWhite, 0.35 - i * 0.08));
  }
}

// The arc leaves out 14 degrees on either side of `notch`, and adding the centre as the last point
// turns that gap into a wedge: a notch of 30 opens from 16 to 44. The height is 0.45 of the width,
// as if seen at a slant.
void lilyPad(Canvas& canvas, Point c, double r, double notch) {
  Contour pad = arcPoints(c, r, r * 0.45, notch + 14, notch + 346, 0, 48);
  pad.push_back(c);
  canvas.polygon(pad,
                 Paint::linear({c.x, c.y - r * 0.45}, {110, 196, 96}, {c.x, c.y + r * 0.45}, {64, 150, 70}));
}

// Two layers of petals grow from the same centre: eight long ones offset by 22.5 degrees, then six
// at 0.7 of the length. The yellow heart goes on last to hide where they all meet.
void waterLily(Canvas& canvas, Point c, double r) {
  for (int i = 0; i < 8; ++i) {
    canvas.polygon(leaf(c, polar(c, r, i * 45.0 + 22.5), r * 0.45), Rgb{255, 176, 210});
  }
  for (int i = 0; i < 6; ++i) {
    canvas.polygon(leaf(c, polar(c, r * 0.7, i * 60.0), r * 0.36), Rgb{255, 214, 232});
  }
  canvas.circle(c, r * 0.2, Rgb{255, 210, 70});
}

// A rubber-duck style duck facing right; `s` is the body's half length.
void duck(Canvas& canvas, Point c, double s) {
  const Rgb yellow{255, 214, 64};
  // The water rings come first so that the duck sits in them. With `s` at 120 their centre is 60
  // below the body's and the inner ring is 132 by 26.4.
  ripples(canvas, {c.x, c.y + 0.5 * s}, 1.1 * s, 0.22 * s, 2);
  canvas.polygon(
      {{c.x - 0.8 * s, c.y - 0.1 * s}, {c.x - 1.2 * s, c.y - 0.5 * s}, {c.x - 0.7 * s, c.y + 0.3 * s}},
      yellow);
  // Painted after the tail triangle, so the body covers the tail's root and only the raised tip
  // sticks out behind.
  canvas.ellipse(c, s, 0.6 * s,
                 Paint::linear({c.x, c.y - 0.6 * s}, {255, 230, 110}, {c.x, c.y + 0.6 * s}, {246, 186, 40}));
  canvas.polygon(leaf({c.x - 0.55 * s, c.y + 0.05 * s}, {c.x + 0.3 * s, c.y - 0.05 * s}, 0.45 * s),
                 Rgb{250, 196, 50});
  // The eye, beak and cheek are placed relative to this point, so moving the head takes its
  // features along.
  const Point head{c.x + 0.75 * s, c.y - 0.72 * s};
  canvas.circle(head, 0.48 * s, Rgb{255, 224, 96});
  canvas.ellipse({head.x + 0.5 * s, head.y + 0.1 * s}, 0.3 * s, 0.12 * s, Rgb{250, 140, 40});
  canvas.circle({head.x + 0.12 * s, head.y - 0.1 * s}, 0.09 * s, kInk);
  canvas.circle({head.x + 0.09 * s, head.y - 0.13 * s}, 0.03 * s, kWhite);
  canvas.glow({head.x + 0.05 * s, head.y + 0.18 * s}, 0.16 * s, {255, 140, 120}, 0.6);
}

}  // namespace

Image drawFish() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {72, 204, 232}, {0, 640}, {20, 78, 160}));
  for (int i = 0; i < 4; ++i) {
    const double x = 80 + i * 160;
    // Each shaft of light leans right and widens from 60 at the surface to 90 at the bottom, kept
    // faint so the water's gradient shows through.
    canvas.polygon({{x - 30, 0}, {x + 30, 0}, {x + 130, 640}, {x + 40, 640}}, Paint(kWhite, 0.07));
  }
  canvas.ellipse({320, 720}, 520, 150, Paint::linear({0, 580}, {246, 222, 160}, {0, 640}, {220, 190, 130}));
  seaweed(canvas, 60, 640, 260, 0);
  seaweed(canvas, 100, 650, 180, 2);
  seaweed(canvas, 560, 640, 300, 1);
  seaweed(canvas, 600, 650, 200, 3);
  canvas.polygon(star({480, 606}, 36, 15, 5, 100), Rgb{255, 128, 110});
  // Little yellow fish swimming the other way.
  for (const Point& p : {Point{520, 130}, Point{580, 176}, Point{130, 520}}) {
    // The tail is on the right and the eye on the left, so these fish face left. The body reaches
    // 28 from the centre and covers the tail's tip, which starts at 20.
    canvas.polygon({{p.x + 20, p.y}, {p.x + 44, p.y - 14}, {p.x + 44, p.y + 14}}, Rgb{250, 190, 40});
    canvas.ellipse(p, 28, 16, Rgb{255, 220, 70});
    canvas.circle({p.x - 14, p.y - 3}, 3.5, kInk);
  }
  // The clownfish.
  const Point body{300, 300};
  const Rgb orange{255, 140, 40};
  const Rgb fin{236, 110, 30};
  // The tail and both fins go before the body, which then hides their inner edges.
  canvas.polygon({{150, 300}, {44, 196}, {80, 300}, {44, 404}}, fin);
  canvas.polygon({{210, 210}, {300, 140}, {380, 214}}, fin);
  canvas.polygon({{240, 392}, {300, 450}, {350, 396}}, fin);
  canvas.ellipse(body, 172, 112, Paint::linear({300, 188}, {255, 170, 70}, {300, 412}, orange));
  // Each pair is the left and right edge of a white stripe. The dark slice is 6 wider on both
  // sides, so 166 to 192 gets a dark border from 160 to 198.
  for (const auto& [x0, x1] : std::array<std::array<double, 2>, 3>{{{166, 192}, {250, 292}, {342, 374}}}) {
    // The centre and radii must equal those of the body ellipse, or the stripes would not end on
    // its outline.
    canvas.polygon(ellipseSlice(body, 172, 112, x0 - 6, x1 + 6), kInk);
    canvas.polygon(ellipseSlice(body, 172, 112, x0, x1), kWhite);
  }
  cartoonEye(canvas, {410, 262}, 30, {60, 120, 200});
  canvas.glow({404, 322}, 28, {255, 100, 110}, 0.5);
  smile(canvas, {440, 316}, 44, 14, 6, kInk);
  bubbles(canvas, 1, 16, 22);
  return canvas.image();
}

Image drawLighthouse() {
  Canvas canvas(640, 800);
  canvas.fill(Paint::linear({0, 0}, {84, 76, 170}, {0, 480}, {255, 190, 130}));
  starrySky(canvas, 9, 18, 0, 200, 6);
  // Centred on the horizon at y 480; the sea painted next covers the lower half, leaving a setting
  // sun.
  canvas.circle({460, 480}, 76, Rgb{255, 224, 130});
  canvas.rect(0, 480, 640, 800, Paint::linear({0, 480}, {64, 96, 176}, {0, 800}, {28, 48, 110}));
  for (int i = 0; i < 6; ++i) {
    const double y = 494 + i * 22;
    // The reflection narrows by 9 a step, from 70 down to 25 in the sixth bar. More than eight
    // bars would make the half width negative.
    const double half = 70 - i * 9;
    canvas.polygon(roundedRect(460 - half, y, 460 + half, y + 7, 3.5), Paint({255, 214, 130}, 0.6));
  }
  // Beams of light, then the tower.
  const Point lamp{200, 160};
  canvas.polygon({lamp, {640, 40}, {640, 250}}, Paint({255, 246, 180}, 0.28));
  canvas.polygon({lamp, {0, 110}, {0, 190}}, Paint({255, 246, 180}, 0.2));
  // The beams and this glow come before the lantern room, which covers the point where they start.
  canvas.glow(lamp, 110, {255, 244, 170}, 0.8);
  const double base = 600;
  const double top = 206;
  // Widens the tower evenly from 46 on each side at y 206 to 76 at y 600.
  auto halfWidth = [&](double y) { return 46 + (y - top) / (base - top) * 30; };
  for (int i = 0; i < 5; ++i) {
    const double y0 = top + (base - top) * i / 5;
    // Computed by the same formula as the next band's `y0`, so adjoining bands meet without a gap.
    // With five bands, red falls on both the top and the bottom one.
    const double y1 = top + (base - top) * (i + 1) / 5;
    canvas.polygon({{200 - halfWidth(y0), y0},
                    {200 + halfWidth(y0), y0},
                    {200 + halfWidth(y1), y1},
                    {200 - halfWidth(y1), y1}},
                   i % 2 == 0 ? Rgb{226, 60, 66} : Rgb{250, 246, 240});
  }
  canvas.polygon(roundedRect(186, 420, 214, 470, 14), Rgb{60, 60, 90});
  canvas.rect(160, 120, 240, 196, Rgb{255, 236, 150});
  for (double x : {180.0, 200.0, 220.0}) {
    canvas.rect(x - 2, 120, x + 2, 196, Rgb{70, 70, 96});
  }
  // The gallery spans y 194 to 208 and so covers the seam between the lantern room, which ends at
  // 196, and the tower, which starts at 206.
  canvas.rect(138, 194, 262, 208, Rgb{60, 60, 90});
  canvas.polygon({{150, 122}, {200, 74}, {250, 122}}, Rgb{226, 60, 66});
  canvas.circle({200, 70}, 8, Rgb{60, 60, 90});
  // Rocks at its foot and gentle waves.
  const Rgb rock{96, 92, 120};
  canvas.polygon({{0, 640}, {60, 580}, {150, 570}, {240, 590}, {300, 580}, {380, 640}, {380, 800}, {0, 800}},
                 rock);
  // The rocks are painted after the tower and reach above y 600, so they hide its flat lower edge.
  canvas.polygon({{0, 700}, {70, 650}, {170, 660}, {250, 720}, {250, 800}, {0, 800}}, shade(rock, 0.8));
  Dice dice(90);
  for (int i = 0; i < 26; ++i) {
    const Point p{dice.uniform(300, 660), dice.uniform(560, 790)};
    canvas.polyline(arcPoints(p, 18, 6, 160, 20, 0, 10), 3, Paint(kWhite, 0.5));
  }
  bird(canvas, {420, 300}, 14);
  bird(canvas, {460, 330}, 10);
  return canvas.image();
}

Image drawSailingBoat() {
  Canvas canvas(800, 640);
  canvas.fill(Paint::linear({0, 0}, {110, 196, 255}, {0, 400}, {232, 246, 255}));
  sun(canvas, {670, 110}, 56, true);
  cloud(canvas, {160, 100}, 170);
  cloud(canvas, {430, 70}, 120);
  canvas.rect(0, 400, 800, 640, Paint::linear({0, 400}, {60, 164, 222}, {0, 640}, {22, 92, 172}));
  // A little island with a palm tree.
  canvas.ellipse({110, 412}, 120, 30, Rgb{244, 220, 150});
  canvas.polyline(curve({110, 404}, {100, 320}, {140, 250}), 14, Rgb{150, 104, 60});
  // Subtracting 10 gives fronds at 0, 40, 90, 140 and 180 degrees, a fan that is even on both
  // sides of the trunk's top.
  for (double a : {10.0, 50.0, 100.0, 150.0, 190.0}) {
    canvas.polygon(leaf({140, 250}, polar({140, 250}, 90, a - 10), 34), Rgb{70, 170, 80});
  }
  canvas.circle({136, 262}, 9, Rgb{140, 100, 60});
  canvas.circle({150, 264}, 9, Rgb{140, 100, 60});
  // The boat.
  canvas.line({430, 446}, {430, 130}, 8, Rgb{140, 96, 60});
  canvas.polygon({{432, 128}, {484, 140}, {432, 152}}, Rgb{255, 210, 70});
  canvas.polygon({{440, 150}, {440, 422}, {600, 422}},
                 Paint::linear({440, 0}, kWhite, {600, 0}, {226, 232, 246}));
  const Contour jib{{420, 170}, {420, 422}, {286, 422}};
  canvas.polygon(jib, Rgb{255, 250, 236});
  for (int i = 0; i < 3; ++i) {
    const double y = 230 + i * 70;
    // The stripes are wider than the sail and are cut to it, so they follow its slanted edge. The
    // stripe on the hull below works the same way.
    canvas.polygon(clipped({{280, y}, {430, y}, {430, y + 24}, {280, y + 24}}, jib), Rgb{90, 160, 240});
  }
  const Contour hull{{262, 436}, {600, 436}, {560, 506}, {306, 506}};
  canvas.polygon(hull, Paint::linear({0, 436}, {236, 80, 80}, {0, 506}, {190, 50, 60}));
  canvas.polygon(clipped({{200, 450}, {700, 450}, {700, 462}, {200, 462}}, hull), kWhite);
  for (double x : {360.0, 420.0, 480.0}) {
    canvas.circle({x, 484}, 9, Rgb{250, 236, 200});
  }
  canvas.ellipse({432, 516}, 170, 12, Paint({20, 60, 120}, 0.35));
  Dice dice(10);
  for (int i = 0; i < 40; ++i) {
    const Point p{dice.uniform(0, 820), dice.uniform(440, 636)};
    // Wavelets near the boat are dropped while the open water beneath it, below y 530, still gets
    // them. Dropped ones use up their turn, so fewer than 40 appear.
    if (p.x < 240 || p.x > 620 || p.y > 530) {
      canvas.polyline(arcPoints(p, 20, 7, 160, 20, 0, 10), 3, Paint(kWhite, 0.45));
    }
  }
  bird(canvas, {560, 230}, 16);
  bird(canvas, {600, 260}, 12);
  bird(canvas, {300, 190}, 12);
  return canvas.image();
}

Image drawFrogPond() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {110, 206, 206}, {0, 640}, {34, 122, 146}));
  ripples(canvas, {140, 160}, 60, 22, 3);
  ripples(canvas, {520, 560}, 70, 24, 3);
  // Bulrushes at the edges.
  for (double x : {30.0, 62.0, 590.0, 616.0}) {
    // The left pair is taller, reaching y 70 instead of 110. The heads hang from this value,
    // starting 20 below it.
    const double top = x < 320 ? 70 : 110;
    canvas.line({x, 660}, {x, top}, 6, Rgb{80, 150, 70});
    canvas.polygon(roundedRect(x - 10, top + 20, x + 10, top + 110, 10), Rgb{130, 86, 50});
  }
  lilyPad(canvas, {150, 280}, 90, 30);
  lilyPad(canvas, {520, 230}, 80, 200);
  lilyPad(canvas, {120, 560}, 70, 300);
  // The flowers must follow their pads, and the large pad comes just before the frog that sits on
  // it.
  waterLily(canvas, {150, 262}, 44);
  waterLily(canvas, {120, 545}, 36);
  lilyPad(canvas, {330, 480}, 230, 60);
  // The frog.
  const Rgb green{112, 200, 82};
  const Rgb darkGreen{80, 164, 66};
  // The hind legs are painted before the body so that it overlaps them; the second loop adds feet,
  // eyes and cheeks after it so that they stay in front.
  for (int side : {-1, 1}) {
    canvas.ellipse({330 + side * 110.0, 470}, 70, 40, darkGreen);
    canvas.ellipse({330 + side * 150.0, 500}, 44, 16, green);
  }
  canvas.ellipse({330, 420}, 130, 96, Paint::linear({330, 324}, {140, 220, 100}, {330, 516}, green));
  canvas.ellipse({330, 450}, 86, 60, Rgb{206, 240, 160});
  for (int side : {-1, 1}) {
    canvas.ellipse({330 + side * 50.0, 506}, 30, 16, darkGreen);
    canvas.circle({330 + side * 70.0, 318}, 50, green);
    cartoonEye(canvas, {330 + side * 70.0, 314}, 36, {120, 80, 40});
    canvas.glow({330 + side * 92.0, 400}, 30, {255, 130, 130}, 0.6);
    canvas.circle({330 + side * 12.0, 372}, 4, darkGreen);
  }
  smile(canvas, {330, 384}, 150, 44, 7, Rgb{50, 110, 50});
  return canvas.image();
}

Image drawPenguin() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {150, 206, 250}, {0, 430}, {232, 246, 255}));
  canvas.glow({200, 140}, 260, {170, 255, 200}, 0.25);
  canvas.glow({460, 110}, 240, {210, 170, 255}, 0.25);
  // The icebergs have their base at y 430, exactly where the sea starts.
  canvas.polygon({{-10, 430}, {40, 300}, {120, 270}, {170, 330}, {210, 430}}, Rgb{236, 246, 255});
  canvas.polygon({{40, 300}, {120, 270}, {110, 430}, {60, 430}}, Rgb{206, 228, 250});
  canvas.polygon({{470, 430}, {520, 340}, {600, 320}, {660, 430}}, Rgb{226, 240, 255});
  canvas.rect(0, 430, 640, 640, Paint::linear({0, 430}, {70, 150, 220}, {0, 640}, {30, 90, 180}));
  // The ice floe.
  canvas.ellipse({320, 576}, 270, 58, Rgb{170, 210, 240});
  // The lighter top lies 16 above the darker ellipse, whose uncovered lower rim reads as the
  // thickness of the ice.
  canvas.ellipse({320, 560}, 270, 52, Rgb{246, 252, 255});
  // The penguin.
  const Rgb navy{36, 42, 66};
  const Rgb orange{250, 150, 40};
  for (int side : {-1, 1}) {
    canvas.ellipse({320 + side * 48.0, 560}, 44, 16, orange);
    // Multiplying the tilt by `side` turns the flippers in opposite directions, and the body
    // painted next covers their inner parts.
    canvas.polygon(ellipseOutline({320 + side * 118.0, 400}, 28, 90, side * 24.0), navy);
  }
  canvas.ellipse({320, 390}, 120, 170, navy);
  canvas.ellipse({320, 420}, 84, 130, Rgb{252, 252, 255});
  // The two face circles overlap at the middle and reach down into the belly, which starts at y
  // 290, so the white areas join into one shape.
  canvas.circle({288, 290}, 46, Rgb{252, 252, 255});
  canvas.circle({352, 290}, 46, Rgb{252, 252, 255});
  for (int side : {-1, 1}) {
    cartoonEye(canvas, {320 + side * 34.0, 284}, 18, {60, 60, 90});
    canvas.glow({320 + side * 58.0, 318}, 24, {255, 140, 150}, 0.6);
  }
  canvas.polygon({{298, 310}, {342, 310}, {320, 340}}, orange);
  // A blue scarf.
  const Rgb scarf{70, 150, 236};
  canvas.polygon(roundedRect(236, 344, 404, 368, 12), scarf);
  canvas.polygon({{360, 356}, {390, 356}, {404, 430}, {374, 430}}, scarf);
  // The snow comes last so flakes can pass in front of the penguin, and it stops at y 420, just
  // above the waterline.
  Dice dice(20);
  for (int i = 0; i < 60; ++i) {
    canvas.circle({dice.uniform(0, 640), dice.uniform(0, 420)}, dice.uniform(2, 5), Paint(kWhite, 0.85));
  }
  return canvas.image();
}

Image drawOctopus() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {64, 64, 160}, {0, 640}, {20, 24, 80}));
  canvas.glow({320, 0}, 420, {120, 200, 255}, 0.35);
  canvas.ellipse({320, 720}, 520, 150, Paint::linear({0, 570}, {240, 206, 170}, {0, 640}, {206, 170, 140}));
  // Coral on the left, a shell and a starfish on the right.
  const Rgb coral{255, 120, 140};
  canvas.polyline(curve({80, 640}, {60, 540}, {100, 440}), 16, coral);
  canvas.polyline(curve({74, 560}, {30, 520}, {30, 470}), 12, coral);
  canvas.polyline(curve({84, 520}, {140, 500}, {150, 460}), 12, coral);
  canvas.polygon(band({540, 610}, 8, 8, 52, 52, 20, 160), Rgb{255, 196, 170});
  for (double a : {40.0, 70.0, 100.0, 130.0}) {
    // The ribs run from 10 to 50, just inside the shell's edges at 8 and 52.
    canvas.line(polar({540, 610}, 10, a), polar({540, 610}, 50, a), 3, Rgb{230, 150, 140});
  }
  canvas.polygon(star({440, 600}, 32, 13, 5, 110), Rgb{255, 200, 70});
  // The octopus: tentacles, then the head over them.
  const Rgb purple{196, 110, 216};
  const Rgb sucker{244, 196, 240};
  for (int i = 0; i < 8; ++i) {
    const double x = 200 + i * 34.0;
    // Maps the arm number to a spread from -1 to 1: arm 0 gives -1 and ends at (30, 470), while
    // arm 3 gives about -0.14 and ends near (279, 521).
    const double side = (i - 3.5) / 3.5;
    const Contour arm =
        curve({x, 330}, {x + side * 160, 430}, {320 + side * 290, 530 - 60 * std::abs(side)}, 20);
    // Drawn piece by piece because the thickness shrinks along the arm, by 1.3 a segment from 34.
    // It would drop below zero after index 26, so a longer curve needs a smaller step. Testing `j
    // + 1` avoids the wrap-around that `size() - 1` has on an empty contour.
    for (std::size_t j = 0; j + 1 < arm.size(); ++j) {
      canvas.line(arm[j], arm[j + 1], 34 - j * 1.3, purple);
    }
    canvas.circle(arm.back(), 10, purple);
    // Suckers start at the seventh point, since the head covers the roots of the arms, and then
    // sit on every fourth one.
    for (std::size_t j = 6; j < arm.size(); j += 4) {
      canvas.circle({arm[j].x, arm[j].y + 6}, 5, sucker);
    }
  }
  // Painted after the arms to hide their roots: the outermost start at x 200 and 438, y 330, both
  // inside this ellipse.
  canvas.ellipse({320, 250}, 156, 146, Paint::linear({320, 104}, {226, 150, 236}, {320, 396}, purple));
  for (const auto& [x, y, r] :
       std::array<std::array<double, 3>, 4>{{{250, 170, 16}, {390, 160, 12}, {420, 230, 9}, {220, 230, 8}}}) {
    canvas.circle({x, y}, r, Paint(sucker, 0.8));
  }
  for (int side : {-1, 1}) {
    cartoonEye(canvas, {320 + side * 56.0, 262}, 38, {90, 60, 140});
    canvas.glow({320 + side * 104.0, 318}, 32, {255, 120, 160}, 0.6);
  }
  smile(canvas, {320, 318}, 80, 26, 7, Rgb{90, 40, 100});
  bubbles(canvas, 23, 14, 18);
  return canvas.image();
}

Image drawDuckPond() {
  Canvas canvas(640, 640);
  canvas.fill(Paint::linear({0, 0}, {130, 206, 255}, {0, 300}, {222, 244, 255}));
  sun(canvas, {540, 90}, 46, false);
  cloud(canvas, {160, 90}, 150);
  canvas.ellipse({160, 330}, 260, 60, Rgb{120, 190, 100});
  canvas.ellipse({480, 334}, 280, 56, Rgb{104, 176, 90});
  tree(canvas, {90, 320}, 120, {84, 160, 76});
  tree(canvas, {560, 322}, 100, {96, 172, 84});
  // The water covers the lower part of both grassy ellipses from y 320 down, so they remain as a
  // bank behind the pond.
  canvas.rect(0, 320, 640, 640, Paint::linear({0, 320}, {100, 180, 236}, {0, 640}, {46, 118, 200}));
  for (double x : {590.0, 610.0, 630.0}) {
    canvas.line({x, 660}, {x - 20, 420}, 6, Rgb{80, 150, 70});
  }
  canvas.polygon(roundedRect(564, 420, 584, 500, 10), Rgb{130, 86, 50});
  lilyPad(canvas, {90, 560}, 70, 100);
  lilyPad(canvas, {540, 600}, 56, 260);
  waterLily(canvas, {90, 546}, 30);
  // The largest duck is painted last, so it and its ripples lie in front of the two smaller, more
  // distant ones.
  duck(canvas, {140, 420}, 50);
  duck(canvas, {230, 380}, 40);
  duck(canvas, {340, 500}, 120);
  return canvas.image();
}
