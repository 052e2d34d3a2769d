// The window's own state beside the game's: the four animations (the answer blinks, the reveal of
// a perfect round's picture, the deal-in, the victory's flashing), the lit footer links, the
// picture a file brought and the sound last played. The ticks of the form's timers and the game's events
// change it; the form is drawn from it and from the game's state (board/draw_form.h).
#pragma once

#include <array>
#include <string>

#include "board/form.h"
#include "game/moves.h"

struct BoardState {
  explicit BoardState(const Form& design);

  // The colour a tile's number has: its own; green while a right answer blinks and red while a
  // wrong one does; black once a blink is over, but for a border tile, which has its own colour
  // back after a wrong answer's blink.
  enum class Ink { Own, Right, Wrong, Black };

  std::array<bool, kTiles> tileShown;  // by number, from tile 1
  std::array<Ink, kTiles> ink;
  // The border tiles' places, from tile 10: the reveal shrinks them to the board's edges, Go puts
  // them back.
  std::array<Box, kLastBorderTile - kFirstBorderTile + 1> borderBoxes;
  int rightBlinkTicks = 0;
  int wrongBlinkTicks = 0;
  bool wrongBlinking = false;
  bool dealing = false;
  int dealTicks = 0;
  int dealTimerInterval;  // the deal-in's rhythm, or the victory's
  int flashTicks = 0;
  bool publisherLinkLit = false;
  bool developerLinkLit = false;
  BitmapPtr picture;  // from a file; until one comes, the window's built-in picture shows
  std::string sound;  // the name of the sound last handed to the sound device
};

// What the board does at the game's events: it marks the answered tile and starts its blink,
// gathers the border tiles and starts the deal-in, or sets the victory's rhythm.
void follow(BoardState& board, const Event& event);

// A tick of each animation. The blink of a right answer, the reveal and the deal-in say whether
// they have run out, which the game hears of.
bool rightBlinkTick(BoardState& board);
void wrongBlinkTick(BoardState& board);
bool revealTick(BoardState& board);
bool dealTick(BoardState& board);
void flashTick(BoardState& board);

// The colour a tile's number is drawn in, and the victory caption's.
TColor inkColour(const BoardState& board, int tile);
TColor victoryColour(const BoardState& board);
