// The board's 25 tiles by number: 1 to 9 are the answer tiles, in reading order, each showing its
// own number; 10 to 25 are the border tiles round them, which show a number only in the final.
#pragma once

constexpr int kFirstAnswerTile = 1;
constexpr int kLastAnswerTile = 9;
constexpr int kFirstBorderTile = 10;
constexpr int kLastBorderTile = 25;
constexpr int kTiles = kLastBorderTile;

constexpr bool isBorderTile(int tile) { return tile >= kFirstBorderTile; }
