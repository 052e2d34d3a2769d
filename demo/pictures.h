// The demo pictures children uncover: scenes, animals and patterns, one drawing function each.
#pragma once

#include <span>

#include "art/kit/canvas.h"

struct DemoPicture {
  int number;  // the file is Bin/Image/<number>.jpg
  Image (*draw)();
};

// Pictures 0 to 24, then 26 for the final; there is no picture 25.
std::span<const DemoPicture> demoPictures();

// Land scenes (pictures_land.cpp).
Image drawSunnyHills();
Image drawSnowman();
Image drawRainbow();
Image drawFlowerGarden();
Image drawAppleTree();
Image drawToadstools();
Image drawCastle();

// Things in the sky (pictures_sky.cpp).
Image drawBalloon();
Image drawRocket();
Image drawOwlAtNight();
Image drawKite();

// By and in the water (pictures_water.cpp).
Image drawFish();
Image drawLighthouse();
Image drawSailingBoat();
Image drawFrogPond();
Image drawPenguin();
Image drawOctopus();
Image drawDuckPond();

// Small creatures close up (pictures_animals.cpp).
Image drawButterfly();
Image drawCatFace();
Image drawLadybird();
Image drawBee();

// Patterns and treats (pictures_patterns.cpp).
Image drawWarmMandala();
Image drawCoolMandala();
Image drawIceCream();
Image drawTrophy();
