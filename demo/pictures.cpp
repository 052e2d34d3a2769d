// The list of demo pictures in file order.
#include "demo/pictures.h"

#include <array>

// Hands out a view of a constant table, static so that the span stays valid after the call. Each
// entry carries its own number because position and number part at the end: index 25 holds picture
// 26.
std::span<const DemoPicture> demoPictures() {
  static constexpr std::array<DemoPicture, 26> kPictures{{
      {0, drawSunnyHills},   {1, drawFish},        {2, drawBalloon},      {3, drawRocket},
      {4, drawSnowman},      {5, drawButterfly},   {6, drawRainbow},      {7, drawCatFace},
      {8, drawFlowerGarden}, {9, drawLighthouse},  {10, drawSailingBoat}, {11, drawAppleTree},
      {12, drawWarmMandala}, {13, drawOwlAtNight}, {14, drawLadybird},    {15, drawToadstools},
      {16, drawFrogPond},    {17, drawIceCream},   {18, drawCastle},      {19, drawCoolMandala},
      {20, drawPenguin},     {21, drawBee},        {22, drawKite},        {23, drawOctopus},
      {24, drawDuckPond},    {26, drawTrophy},
  }};
  return kPictures;
}
