// The game window's shape as the start-up yardsticks copy it: where its 25 tiles and Go lie, and
// its texts with what they say at start.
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

// The texts, panels and the message, where the game has them: the footer's five texts, the two
// counters, the victory text, the problem, the levels ":2" to ":9", the message and "Финал". The
// victory text and the message are hidden at start.
struct Text {
  Box box;
  const wchar_t* caption;
  bool visible;
};
constexpr std::array<Text, 19> kTexts = {{
    {{44, 422, 221, 14}, L"Скачать эту и другие программы на сайте:", true},
    {{266, 422, 66, 13}, L"example.org", true},
    {{107, 434, 101, 14}, L"Сайт разработчика:", true},
    {{208, 434, 61, 13}, L"example.net", true},
    {{136, 446, 108, 14}, L"Kelmora © 2026, авторы", true},
    {{11, 220, 6, 13}, L"0", true},
    {{360, 220, 6, 13}, L"0", true},
    {{32, 208, 313, 41}, L"Победа!", false},
    {{49, 25, 282, 41}, L"14 : 2 =", true},
    {{80, 3, 21, 20}, L":2", true},
    {{100, 3, 22, 20}, L":3", true},
    {{121, 3, 22, 20}, L":4", true},
    {{142, 3, 22, 20}, L":5", true},
    {{163, 3, 22, 20}, L":6", true},
    {{184, 3, 22, 20}, L":7", true},
    {{205, 3, 22, 20}, L":8", true},
    {{226, 3, 22, 20}, L":9", true},
    {{64, 29, 263, 36}, L"", false},
    {{247, 3, 52, 20}, L"Финал", true},
}};

}  // namespace window_shape
