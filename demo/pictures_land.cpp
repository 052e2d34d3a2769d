// Demo pictures of land scenes: hills, a snowman, a rainbow, a garden, an apple tree, toadstools, a castle.
#include <array>
#include <cstdint>

#include "art/kit/dice.h"
#include "art/kit/motifs.h"
#include "demo/pictures.h"
#include "art/kit/shapes.h"

namespace {

// Builds seven landscapes from back to front: sky first, then ground, plants and buildings, so the
// order of the calls is the depth of the scene. y grows downwards. The ground in front is a wide
// ellipse centred below the canvas, of which only the top shows, apart from the garden's flat
// lawn. Most shapes have fixed coordinates, so moving one does not move what sits on it; scattered
// things are placed by a Dice with a constant seed.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 34, 52};
constexpr std::array<Rgb, 6> kPetals{
    {{255, 120, 150}, {255, 215, 70}, {170, 120, 235}, {255, 255, 255}, {255, 150, 70}, {120, 170, 255}}};

// The gradient ends at horizonY; each caller then paints its ground over the lower part.
void sky(Canvas& canvas, Rgb top, Rgb horizon, double horizonY) {
  canvas.fill(Paint::linear({0, 0}, top, {0, horizonY}, horizon));
}

// Little flowers without stems dotted over a meadow.
void meadowFlowers(Canvas& canvas, std::uint32_t seed, int count, double top, double bottom, double size) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x takes the first number and y the second. The 20 px
    // margin keeps flower centres away from the sides.
    const Point p{dice.uniform(20, canvas.width() - 20), dice.uniform(top, bottom)};
    flower(canvas, p, size * dice.uniform(0.7, 1.1), kPetals[dice.below(static_cast<int>(kPetals.size()))],
           {250, 200, 60});
  }
}

// Three tiers, 0.84, 0.64 and 0.44 of h wide, each 0.42 * h high but starting only 0.25 * h above
// the last, so they overlap by 0.17 * h. The tip ends 0.15 + 0.5 + 0.42 = 1.07 of h above the
// base, a little more than h itself.
void pineTree(Canvas& canvas, Point base, double h) {
  canvas.rect(base.x - 0.06 * h, base.y - 0.2 * h, base.x + 0.06 * h, base.y, Rgb{120, 80, 50});
  for (int i = 0; i < 3; ++i) {
    const double bottom = base.y - 0.15 * h - i * 0.25 * h;
    const double half = (0.42 - i * 0.1) * h;
    const double top = bottom - 0.42 * h;
    canvas.polygon({{base.x - half, bottom}, {base.x, top}, {base.x + half, bottom}}, Rgb{40, 120, 86});
    // At 0.2 * h below its tip the tier reaches 0.2 / 0.42 = 0.476 of half to either side; 0.45
    // keeps the snow just inside that edge.
    canvas.polygon({{base.x - half * 0.45, top + 0.2 * h},
                    {base.x, top},
                    {base.x + half * 0.45, top + 0.2 * h},
                    {base.x, top + 0.16 * h}},
                   kWhite);
  }
}

void tulip(Canvas& canvas, Point ground, double height, Rgb color) {
  const Rgb stem{70, 150, 70};
  const Point top{ground.x, ground.y - height};
  canvas.line(ground, top, 6, stem);
  canvas.polygon(leaf({ground.x, ground.y}, {ground.x - 0.3 * height, ground.y - 0.55 * height}, 22), stem);
  // The arc supplies the rounded bottom from left to right, and the points after it come back from
  // right to left as three petal tips. In another order the outline would cross itself.
  Contour cup = arcPoints({top.x, top.y - 4}, 26, 30, 180, 360, 0, 24);
  cup.insert(cup.end(), {{top.x + 26, top.y - 34},
                         {top.x + 13, top.y - 20},
                         {top.x, top.y - 40},
                         {top.x - 13, top.y - 20},
                         {top.x - 26, top.y - 34}});
  canvas.polygon(cup, Paint::linear({top.x, top.y - 40}, shade(color, 1.25), {top.x, top.y + 26}, color));
}

// All parts scale with r. The stalk begins inside the circle, 0.8 * r above the centre, and is
// painted first, so the fruit hides its lower end.
void apple(Canvas& canvas, Point c, double r) {
  canvas.line({c.x, c.y - r * 0.8}, {c.x + r * 0.2, c.y - r * 1.35}, r * 0.18, Rgb{110, 70, 40});
  canvas.polygon(leaf({c.x + r * 0.15, c.y - r * 1.15}, {c.x + r * 0.9, c.y - r * 1.45}, r * 0.5),
                 Rgb{80, 170, 70});
  canvas.circle(c, r, Paint::linear({c.x - r, c.y - r}, {245, 80, 70}, {c.x + r, c.y + r}, {190, 30, 40}));
  // The glint stays inside the apple: its far edge is 0.35 * sqrt(2) + 0.22 = 0.71 of r from the
  // centre.
  canvas.circle({c.x - r * 0.35, c.y - r * 0.35}, r * 0.22, Paint(kWhite, 0.55));
}

}  // namespace

Image drawSunnyHills() {
  Canvas canvas(640, 640);
  sky(canvas, {90, 176, 250}, {196, 232, 255}, 430);
  sun(canvas, {130, 130}, 64, true);
  cloud(canvas, {410, 120}, 190);
  cloud(canvas, {570, 225}, 120);
  cloud(canvas, {280, 250}, 96);
  bird(canvas, {330, 175}, 16);
  bird(canvas, {372, 198}, 11);
  canvas.ellipse({480, 520}, 390, 170, Rgb{156, 214, 122});
  canvas.ellipse({110, 560}, 370, 175, Rgb{122, 198, 100});
  canvas.ellipse({330, 730}, 540, 200, Paint::linear({0, 530}, {104, 186, 86}, {0, 640}, {80, 156, 66}));
  tree(canvas, {528, 478}, 200, {84, 170, 76});
  tree(canvas, {60, 440}, 120, {110, 186, 90});
  // At x = 20, the leftmost a flower can be, the front hill's edge is at 730 - 200 * sqrt(1 - (310
  // / 540)^2) = 566, so from 566 down the flowers are centred on grass all the way across.
  meadowFlowers(canvas, 11, 26, 566, 630, 16);
  return canvas.image();
}

Image drawSnowman() {
  Canvas canvas(640, 640);
  sky(canvas, {26, 44, 104}, {116, 146, 206}, 520);
  moon(canvas, {530, 96}, 46);
  starrySky(canvas, 4, 30, 0, 300, 6);
  canvas.ellipse({170, 700}, 430, 210, Rgb{222, 232, 250});
  canvas.ellipse({540, 720}, 380, 220, Rgb{238, 244, 255});
  pineTree(canvas, {90, 540}, 230);
  pineTree(canvas, {565, 560}, 190);
  const Rgb snow{252, 253, 255};
  const Rgb snowShade{200, 216, 240};
  for (const auto& [y, r] : std::array<std::array<double, 2>, 3>{{{520, 112}, {384, 82}, {276, 62}}}) {
    canvas.circle({320, y}, r, Paint::linear({270, y - r}, snow, {370, y + r}, snowShade));
  }
  // Stick arms.
  const Rgb wood{120, 78, 46};
  canvas.line({252, 392}, {160, 318}, 9, wood);
  canvas.line({186, 339}, {172, 296}, 7, wood);
  canvas.line({388, 388}, {482, 310}, 9, wood);
  canvas.line({456, 332}, {494, 318}, 7, wood);
  // Scarf.
  const Rgb scarf{226, 62, 80};
  canvas.polygon(roundedRect(260, 322, 380, 348, 12), scarf);
  canvas.polygon({{338, 336}, {372, 336}, {380, 420}, {348, 420}}, scarf);
  for (double y : {360.0, 384.0, 408.0}) {
    canvas.line({344, y}, {376, y}, 5, shade(scarf, 1.35));
  }
  // Hat.
  const Rgb hat{44, 42, 64};
  canvas.rect(283, 150, 357, 228, hat);
  canvas.rect(283, 204, 357, 220, Rgb{90, 170, 230});
  canvas.polygon(roundedRect(258, 222, 382, 238, 6), hat);
  // Face and buttons.
  for (double x : {298.0, 342.0}) {
    canvas.circle({x, 262}, 8, kInk);
    canvas.circle({x - 2, 259}, 2.5, kWhite);
  }
  canvas.polygon({{318, 274}, {320, 292}, {392, 290}}, Rgb{250, 140, 40});
  for (int i = 0; i < 5; ++i) {
    // Runs from 235 to 305 degrees in four steps of 17.5, centred on 270, which is straight down;
    // a different number of dots needs another start angle.
    canvas.circle(polar({320, 286}, 26, 235 + i * 17.5), 4, kInk);
  }
  // The middle ball ends at 466, so two buttons sit on it and two on the lowest ball. They reach x
  // = 328 and so clear the scarf's tail, which starts at 338.
  for (double y : {372.0, 406.0, 480.0, 520.0}) {
    canvas.circle({320, y}, 8, kInk);
  }
  // Falling snow in front of everything.
  Dice dice(44);
  for (int i = 0; i < 110; ++i) {
    canvas.circle({dice.uniform(0, 640), dice.uniform(0, 640)}, dice.uniform(2, 6),
                  Paint(kWhite, dice.uniform(0.5, 0.9)));
  }
  return canvas.image();
}

Image drawRainbow() {
  Canvas canvas(640, 640);
  sky(canvas, {110, 186, 255}, {226, 242, 255}, 480);
  sun(canvas, {560, 92}, 42, true);
  rainbow(canvas, {320, 530}, 300, 27);
  canvas.ellipse({320, 780}, 560, 250, Paint::linear({0, 530}, {126, 204, 100}, {0, 640}, {86, 164, 70}));
  cloud(canvas, {82, 520}, 210);
  cloud(canvas, {558, 520}, 210);
  cloud(canvas, {250, 120}, 110);
  meadowFlowers(canvas, 6, 22, 580, 632, 15);
  return canvas.image();
}

Image drawFlowerGarden() {
  Canvas canvas(640, 640);
  sky(canvas, {140, 210, 255}, {236, 248, 255}, 360);
  sun(canvas, {90, 90}, 48, false);
  cloud(canvas, {430, 100}, 160);
  // A white picket fence.
  const Rgb fence{252, 250, 244};
  canvas.rect(0, 362, 640, 380, Rgb{220, 214, 204});
  canvas.rect(0, 430, 640, 448, Rgb{220, 214, 204});
  // A picket is 34 px wide and a new one starts every 48, which leaves gaps of 14 where the rails
  // show.
  for (double x = 8; x < 640; x += 48) {
    canvas.polygon({{x, 480}, {x, 340}, {x + 17, 318}, {x + 34, 340}, {x + 34, 480}}, fence);
  }
  // Begins at 460, above the pickets' lower end at 480, so that the fence stands in the grass.
  canvas.rect(0, 460, 640, 640, Paint::linear({0, 460}, {120, 200, 96}, {0, 640}, {84, 160, 70}));
  // Tall flowers at the back, tulips in the middle, little ones at the front.
  for (int i = 0; i < 6; ++i) {
    const double x = 50 + i * 108;
    canvas.line({x, 520}, {x, 300}, 8, Rgb{70, 150, 70});
    canvas.polygon(leaf({x, 440}, {x + 60, 400}, 24), Rgb{70, 150, 70});
    flower(canvas, {x, 290}, 46, i % 2 == 0 ? Rgb{255, 208, 50} : Rgb{255, 170, 60}, {140, 90, 50}, 12);
  }
  for (int i = 0; i < 7; ++i) {
    // Every third tulip, the tallest at 152, gets colour 2, and the others go by i % 2: the row
    // runs 0, 1, 2, 1, 0, 2, 0.
    tulip(canvas, {20 + i * 100.0, 590}, 120 + (i % 3) * 16, kPetals[i % 3 == 2 ? 2 : i % 2]);
  }
  for (int i = 0; i < 9; ++i) {
    flowerOnStem(canvas, {40 + i * 72.0, 640}, 46, 20, kPetals[(i + 3) % kPetals.size()], {250, 200, 60});
  }
  // A bee visiting.
  const Point bee{470, 190};
  canvas.polygon(ellipseOutline({bee.x - 8, bee.y - 24}, 14, 24, 30), Paint(kWhite, 0.8));
  canvas.polygon(ellipseOutline({bee.x + 10, bee.y - 24}, 14, 24, -20), Paint(kWhite, 0.8));
  canvas.ellipse(bee, 30, 21, Rgb{255, 210, 50});
  for (double x : {-8.0, 8.0}) {
    // Slices take canvas positions, so bee.x is added and the stripes follow the bee when it is
    // moved.
    canvas.polygon(ellipseSlice(bee, 30, 21, bee.x + x - 4, bee.x + x + 4), kInk);
  }
  canvas.circle({bee.x + 16, bee.y - 5}, 4, kInk);
  canvas.polyline(arcPoints({bee.x - 60, bee.y + 30}, 40, 24, 60, 300, 0, 20), 3,
                  Paint(Rgb{90, 90, 110}, 0.6));
  return canvas.image();
}

Image drawAppleTree() {
  Canvas canvas(640, 640);
  sky(canvas, {124, 202, 255}, {222, 243, 255}, 460);
  cloud(canvas, {110, 90}, 150);
  cloud(canvas, {540, 70}, 120);
  canvas.ellipse({320, 760}, 560, 250, Paint::linear({0, 520}, {130, 206, 100}, {0, 640}, {90, 168, 72}));
  tree(canvas, {300, 600}, 540, {76, 164, 70});
  const Point apples[] = {{200, 230}, {300, 180}, {390, 250}, {250, 320}, {350, 330}, {160, 330},
                          {440, 340}, {300, 420}, {200, 420}, {400, 430}, {330, 120}, {230, 130}};
  for (const Point& p : apples) {
    apple(canvas, p, 20);
  }
  // A basket of picked apples.
  apple(canvas, {504, 536}, 22);
  apple(canvas, {532, 550}, 22);
  apple(canvas, {478, 552}, 21);
  const Contour basket{{440, 560}, {580, 560}, {562, 630}, {458, 630}};
  // Painted after its three apples to hide their lower parts, so that they lie in the basket and
  // not in front of it.
  canvas.polygon(basket, Paint::linear({440, 0}, {200, 140, 80}, {580, 0}, {160, 104, 56}));
  for (double y = 574; y < 630; y += 16) {
    // The basket narrows from 140 px at the top to 104 at the bottom, while each slat starts as a
    // strip 160 px wide; clipping fits it to the slanted sides.
    canvas.polygon(clipped({{430, y}, {590, y}, {590, y + 4}, {430, y + 4}}, basket), Rgb{140, 90, 48});
  }
  canvas.polygon(roundedRect(434, 552, 586, 566, 7), Rgb{176, 116, 62});
  apple(canvas, {140, 610}, 18);
  meadowFlowers(canvas, 9, 10, 560, 630, 12);
  return canvas.image();
}

Image drawToadstools() {
  Canvas canvas(640, 640);
  sky(canvas, {34, 80, 66}, {130, 180, 110}, 560);
  for (int i = 0; i < 6; ++i) {
    // Red grows from 44 to 64; the cast is needed because braces do not accept a narrowing int.
    tree(canvas, {40 + i * 118.0, 470}, 300 + (i % 2) * 60, {static_cast<std::uint8_t>(44 + i * 4), 110, 70});
  }
  canvas.ellipse({320, 740}, 560, 250, Paint::linear({0, 500}, {110, 176, 80}, {0, 640}, {70, 136, 60}));
  Dice dice(15);
  for (int i = 0; i < 16; ++i) {
    canvas.glow({dice.uniform(0, 640), dice.uniform(60, 460)}, dice.uniform(10, 22), {255, 250, 150}, 0.9);
  }
  // Everything is measured in r from the ground up: the stem is 1.1 * r high and the cap another
  // 0.8 * r, so r = 210 at y = 580 puts the top at 580 - 399 = 181.
  auto toadstool = [&](Point ground, double r, Rgb cap) {
    const double stemTop = ground.y - 1.1 * r;
    canvas.polygon(
        roundedRect(ground.x - 0.33 * r, stemTop, ground.x + 0.33 * r, ground.y, 0.2 * r),
        Paint::linear({ground.x - 0.33 * r, 0}, {255, 244, 222}, {ground.x + 0.33 * r, 0}, {226, 206, 176}));
    canvas.ellipse({ground.x, stemTop}, 0.95 * r, 0.14 * r, Rgb{236, 212, 182});
    // Covers the upper half of the ellipse just drawn and leaves the lower half visible as the
    // cap's underside.
    canvas.polygon(arcPoints({ground.x, stemTop}, r, 0.8 * r, 0, 180),
                   Paint::linear({ground.x, stemTop - 0.8 * r}, shade(cap, 1.2), {ground.x, stemTop}, cap));
    const std::array<std::array<double, 3>, 6> spots{{{-0.55, 0.22, 0.13},
                                                      {-0.18, 0.55, 0.16},
                                                      {0.3, 0.5, 0.12},
                                                      {0.62, 0.22, 0.12},
                                                      {0.1, 0.2, 0.1},
                                                      {-0.3, 0.25, 0.08}}};
    for (const auto& [x, y, s] : spots) {
      canvas.circle({ground.x + x * r, stemTop - y * r}, s * r, Rgb{255, 250, 240});
    }
  };
  toadstool({110, 600}, 70, {240, 140, 60});
  toadstool({540, 610}, 80, {220, 60, 70});
  // The big one is a house with a door and a window.
  toadstool({320, 580}, 210, {220, 50, 56});
  // Door and window use canvas positions that fit this one stem, which spans x from about 251 to
  // 389 and ends at y = 580; they do not follow if the toadstool is moved or resized.
  canvas.polygon(roundedRect(286, 470, 354, 580, 34), Rgb{140, 90, 56});
  canvas.circle({342, 530}, 5, Rgb{250, 215, 90});
  canvas.circle({320, 410}, 24, Rgb{140, 90, 56});
  canvas.circle({320, 410}, 18, Rgb{255, 226, 120});
  canvas.rect(318, 392, 322, 428, Rgb{140, 90, 56});
  canvas.rect(302, 408, 338, 412, Rgb{140, 90, 56});
  for (int i = 0; i < 5; ++i) {
    flowerOnStem(canvas, {190 + i * 64.0, 632}, 30, 12, kPetals[i], {250, 200, 60});
  }
  return canvas.image();
}

Image drawCastle() {
  // The one picture here that is not square; writePictures refuses any with a side under 640.
  Canvas canvas(800, 640);
  sky(canvas, {132, 186, 255}, {255, 218, 236}, 520);
  cloud(canvas, {120, 110}, 170);
  cloud(canvas, {660, 150}, 150);
  bird(canvas, {560, 80}, 14);
  bird(canvas, {596, 98}, 10);
  canvas.ellipse({400, 800}, 640, 310, Paint::linear({0, 500}, {132, 206, 104}, {0, 640}, {90, 166, 74}));
  const Rgb stone{214, 204, 238};
  const Rgb stoneShade{186, 172, 222};
  // The width sets the roof's height: tower(360, 440, 150) has its peak at 150 - 80 * 1.2 = 54 and
  // the end of its flagpole at 4, so a wider or higher one would soon lose its flag at the canvas
  // edge.
  auto tower = [&](double x0, double x1, double top, Rgb roof) {
    canvas.rect(x0, top, x1, 540, Paint::linear({x0, 0}, stone, {x1, 0}, stoneShade));
    canvas.polygon({{x0 - 14, top + 2}, {(x0 + x1) / 2, top - (x1 - x0) * 1.2}, {x1 + 14, top + 2}}, roof);
    const double mid = (x0 + x1) / 2;
    const double peak = top - (x1 - x0) * 1.2;
    canvas.line({mid, peak}, {mid, peak - 50}, 4, Rgb{110, 90, 80});
    canvas.polygon({{mid + 2, peak - 50}, {mid + 44, peak - 40}, {mid + 2, peak - 28}}, Rgb{255, 110, 150});
    canvas.polygon(roundedRect(mid - 14, top + 40, mid + 14, top + 86, 14), Rgb{90, 80, 150});
  };
  // The keep with its battlements, then the towers in front of it.
  canvas.rect(250, 260, 550, 540, Paint::linear({250, 0}, stone, {550, 0}, stoneShade));
  // Eight merlons 22 px wide with gaps of 18, lapping 2 px over the wall so that no seam shows.
  // The last one ends at 552, past the wall's 550, but the right tower covers everything from 540
  // on.
  for (double x = 250; x < 550; x += 40) {
    canvas.rect(x, 236, x + 22, 262, stone);
  }
  tower(360, 440, 150, {120, 96, 210});
  tower(170, 260, 220, {90, 126, 226});
  tower(540, 630, 220, {90, 126, 226});
  for (double x : {290.0, 476.0}) {
    canvas.polygon(roundedRect(x, 300, x + 34, 356, 17), Rgb{255, 226, 120});
  }
  canvas.polygon(roundedRect(352, 420, 448, 560, 48), Rgb{130, 84, 56});
  for (double x = 368; x < 440; x += 20) {
    canvas.rect(x, 430, x + 4, 540, Rgb{90, 60, 40});
  }
  Dice dice(18);
  // These are 22 tries, not 22 bricks: those with x from 340 to 460 are dropped. Both numbers are
  // drawn before the test, so changing that band leaves the other bricks where they are.
  for (int i = 0; i < 22; ++i) {
    const double x = dice.uniform(256, 530);
    const double y = dice.uniform(380, 530);
    if (x < 340 || x > 460) {
      canvas.polygon(roundedRect(x, y, x + 26, y + 12, 4), Paint(stoneShade, 0.8));
    }
  }
  tree(canvas, {80, 560}, 160, {90, 176, 80});
  tree(canvas, {720, 566}, 180, {80, 166, 74});
  meadowFlowers(canvas, 20, 18, 580, 630, 14);
  return canvas.image();
}
