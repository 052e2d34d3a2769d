// Where things are in the game's window, as a person sees them: places in the client area, which
// lies under the menu bar.
#pragma once

#include <array>

namespace layout {

constexpr int kClientWidth = 379, kClientHeight = 462;

struct Box {
  int left, top, width, height;
  int centreX() const { return left + width / 2; }
  int centreY() const { return top + height / 2; }
};

// The answer tiles 1..9 (each carries its own number outside the final).
constexpr std::array<Box, 10> kAnswerTiles = {{{},
                                               {80, 118, 73, 73},
                                               {153, 118, 73, 73},
                                               {226, 118, 73, 73},
                                               {80, 191, 73, 73},
                                               {153, 191, 73, 73},
                                               {226, 191, 73, 73},
                                               {80, 264, 73, 73},
                                               {153, 264, 73, 73},
                                               {226, 264, 73, 73}}};
constexpr Box kGoButton = {133, 392, 113, 30};
constexpr Box kProblemPanel = {49, 25, 282, 41};
constexpr Box kPicture = {29, 68, 320, 320};
constexpr Box kBoard = {29, 68, 321, 321};
constexpr Box kLeftColumn = {29, 68, 51, 321}, kRightColumn = {298, 68, 52, 321};
// The two answer counters with their gauges beneath: wrong answers on the left, right ones on the right.
constexpr Box kWrongCounter = {4, 212, 22, 26}, kRightCounter = {354, 212, 22, 26};
// The background above the level panels: no control reacts to the pointer there.
constexpr Box kAside = {2, 2, 10, 10};

}  // namespace layout
