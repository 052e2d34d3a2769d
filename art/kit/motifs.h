// Friendly picture pieces shared by the built-in artwork and the demo pictures: sun, clouds, trees, animals.
#pragma once

#include <cstdint>

#include "art/kit/canvas.h"

// Sizes are in pixels of the canvas, so the pieces work on a small icon and on a large picture alike.
void sun(Canvas& canvas, Point center, double r, bool smiling);
void cloud(Canvas& canvas, Point center, double width);
void moon(Canvas& canvas, Point center, double r);
// Soft twinkling stars scattered between two heights.
void starrySky(Canvas& canvas, std::uint32_t seed, int count, double top, double bottom, double maxSize);
void rainbow(Canvas& canvas, Point center, double outerRadius, double bandWidth);
void tree(Canvas& canvas, Point base, double height, Rgb leaves);
void flower(Canvas& canvas, Point center, double r, Rgb petals, Rgb heart, int petalCount = 5);
void flowerOnStem(Canvas& canvas, Point ground, double height, double r, Rgb petals, Rgb heart);
void house(Canvas& canvas, double left, double ground, double width, Rgb wall, Rgb roof);
void bird(Canvas& canvas, Point center, double size);

// A big round cartoon eye looking slightly down, with a shine.
void cartoonEye(Canvas& canvas, Point center, double r, Rgb iris);
void smile(Canvas& canvas, Point center, double width, double depth, double thickness, Rgb color);
// `size` is the head's radius.
void catFace(Canvas& canvas, Point center, double size, Rgb fur);
void sittingCat(Canvas& canvas, Point ground, double size, Rgb fur);
// `size` is half the owl's body height.
void owl(Canvas& canvas, Point center, double size, Rgb feathers);
