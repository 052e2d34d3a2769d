// The game window's shape as the start-up yardsticks copy it: where its 25 tiles and Go lie.
#pragma once

#include <array>

namespace window_shape {

struct Box {
  int left, top, width, height;
};

// The board's 25 tiles and the Go button, where the game has them.
constexpr std::array<Box, 26> kButtons = {{
    {80, 118, 73, 73},   {153, 118, 73, 73}, {226, 118, 73, 73}, {80, 191, 73, 73},  {153, 191, 73, 73},
    {226, 191, 73, 73},  {80, 264, 73, 73},  {153, 264, 73, 73}, {226, 264, 73, 73}, {29, 68, 51, 51},
    {299, 68, 51, 51},   {29, 337, 51, 51},  {299, 337, 50, 51}, {80, 68, 73, 51},   {153, 68, 73, 51},
    {226, 68, 73, 51},   {153, 337, 73, 51}, {80, 337, 73, 51},  {226, 337, 73, 51}, {29, 118, 51, 73},
    {29, 191, 51, 73},   {29, 264, 51, 73},  {299, 118, 51, 73}, {299, 191, 51, 73}, {298, 264, 51, 73},
    {133, 392, 113, 30},
}};

}  // namespace window_shape
