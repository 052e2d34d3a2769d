// The animations tick by tick: the blinks of 5 and 7 ticks, the reveal that shrinks the border
// tiles a pixel a tick, the deal-in that brings a tile back a tick, the victory's colour cycle.
#include "board/animations.h"

#include <algorithm>

namespace {

constexpr int kRightBlinkTicks = 5;
constexpr int kWrongBlinkTicks = 7;
constexpr int kDealInterval = 50;
constexpr int kFlashInterval = 400;
constexpr int kBorderDepth = 51;
constexpr int kRightColumnLeft = 299;
constexpr int kBottomRowTop = 337;

enum class Edge { Left, Top, Right, Bottom };

// The edge each border tile lies on: the left column with its corners 10 and 12, the top row,
// the right column with its corners 11 and 13, the bottom row.
struct BorderTile {
  int tile;
  Edge edge;
};
constexpr std::array<BorderTile, 16> kBorder = {{
    {10, Edge::Left},
    {12, Edge::Left},
    {20, Edge::Left},
    {21, Edge::Left},
    {22, Edge::Left},
    {14, Edge::Top},
    {15, Edge::Top},
    {16, Edge::Top},
    {11, Edge::Right},
    {23, Edge::Right},
    {24, Edge::Right},
    {25, Edge::Right},
    {13, Edge::Right},
    {18, Edge::Bottom},
    {17, Edge::Bottom},
    {19, Edge::Bottom},
}};
// The reveal is over once this tile, 51 wide, has shrunk away.
constexpr int kLastToShrink = 22;

// The odd answers first, then the even ones, then the ring clockwise from the top-left corner.
constexpr std::array<int, kTiles> kDealPath = {1,  3,  5,  7,  9,  2,  4,  6,  8,  10, 14, 15, 16,
                                               11, 23, 24, 25, 13, 19, 17, 18, 12, 22, 21, 20};
constexpr int kPictureTick = kTiles + 1;

constexpr std::array<TColor, 9> kVictoryColours = {
    0x00FE30B0,  // violet
    0x0080FFFF,  // light yellow
    0x002F97FF,  // orange
    clFuchsia,
    0x0080FF00,  // spring green
    0x00FF8000,  // azure
    0x006400AE,  // purple red
    0x003333FF,  // light red
    clWhite,     // the caption's own colour, which it rests in between
};

std::size_t at(int tile) { return static_cast<std::size_t>(tile - 1); }
Box& boxOf(BoardState& b, int tile) {
  return b.borderBoxes.at(static_cast<std::size_t>(tile - kFirstBorderTile));
}

// Go hides the border tiles and gives each its depth back on its edge, and its colour.
void gatherBorder(BoardState& b) {
  for (const BorderTile& t : kBorder) {
    b.tileShown[at(t.tile)] = false;
    b.ink[at(t.tile)] = BoardState::Ink::Own;
    Box& box = boxOf(b, t.tile);
    switch (t.edge) {
      case Edge::Left: box.width = kBorderDepth; break;
      case Edge::Top: box.height = kBorderDepth; break;
      case Edge::Right:
        box.width = kBorderDepth;
        box.left = kRightColumnLeft;
        break;
      case Edge::Bottom:
        box.height = kBorderDepth;
        box.top = kBottomRowTop;
        break;
    }
  }
}

void shrinkBy1(int& size) { size = std::max(0, size - 1); }

}  // namespace

BoardState::BoardState(const Form& design) : dealTimerInterval(design.dealTimer.Interval) {
  tileShown.fill(true);
  ink.fill(Ink::Own);
  for (int n = kFirstBorderTile; n <= kLastBorderTile; ++n) boxOf(*this, n) = Form::tilePlace(n);
}

void follow(BoardState& b, const Event& e) {
  if (const auto* judged = std::get_if<event::AnswerJudged>(&e)) {
    if (judged->right) {
      b.ink[at(judged->tile)] = BoardState::Ink::Right;
      b.rightBlinkTicks = 0;
    } else {
      b.ink[at(judged->tile)] = BoardState::Ink::Wrong;
      b.wrongBlinkTicks = 0;
      b.wrongBlinking = true;
    }
  } else if (const auto* dealt = std::get_if<event::RoundDealt>(&e)) {
    if (dealt->opening) return;  // the window comes with its tiles dealt
    gatherBorder(b);
    b.dealTicks = 0;
    b.dealing = true;
    b.dealTimerInterval = kDealInterval;
  } else if (std::holds_alternative<event::Victory>(e)) {
    b.dealTimerInterval = kFlashInterval;
  }
}

// Tiles answered right blink hidden first and end hidden; tiles answered wrong blink shown first
// and end shown.
bool rightBlinkTick(BoardState& b) {
  ++b.rightBlinkTicks;
  const bool shown = b.rightBlinkTicks % 2 == 0;
  for (int n = 1; n <= kTiles; ++n) {
    if (b.ink[at(n)] == BoardState::Ink::Right) b.tileShown[at(n)] = shown;
  }
  if (b.rightBlinkTicks != kRightBlinkTicks) return false;
  for (BoardState::Ink& ink : b.ink) {
    if (ink == BoardState::Ink::Right) ink = BoardState::Ink::Black;
  }
  return true;
}

void wrongBlinkTick(BoardState& b) {
  ++b.wrongBlinkTicks;
  const bool shown = b.wrongBlinkTicks % 2 == 1;
  for (int n = 1; n <= kTiles; ++n) {
    if (b.ink[at(n)] == BoardState::Ink::Wrong) b.tileShown[at(n)] = shown;
  }
  if (b.wrongBlinkTicks != kWrongBlinkTicks) return;
  for (int n = 1; n <= kTiles; ++n) {
    BoardState::Ink& ink = b.ink[at(n)];
    if (ink == BoardState::Ink::Wrong) ink = isBorderTile(n) ? BoardState::Ink::Own : BoardState::Ink::Black;
  }
  b.wrongBlinking = false;
}

// Each border tile shrinks a pixel towards its edge of the board.
bool revealTick(BoardState& b) {
  for (const BorderTile& t : kBorder) {
    Box& box = boxOf(b, t.tile);
    switch (t.edge) {
      case Edge::Left: shrinkBy1(box.width); break;
      case Edge::Top: shrinkBy1(box.height); break;
      case Edge::Right:
        shrinkBy1(box.width);
        ++box.left;
        break;
      case Edge::Bottom:
        shrinkBy1(box.height);
        ++box.top;
        break;
    }
  }
  return boxOf(b, kLastToShrink).width == 0;
}

// A tile comes back each tick; the tick after the last tile brings the next picture.
bool dealTick(BoardState& b) {
  ++b.dealTicks;
  if (b.dealTicks <= kTiles) {
    b.tileShown[at(kDealPath[static_cast<std::size_t>(b.dealTicks - 1)])] = true;
    return false;
  }
  if (b.dealTicks != kPictureTick) return false;
  b.dealing = false;
  return true;
}

void flashTick(BoardState& b) {
  ++b.flashTicks;
  if (b.flashTicks == static_cast<int>(kVictoryColours.size())) b.flashTicks = 0;
}

TColor inkColour(const BoardState& b, int tile) {
  switch (b.ink[at(tile)]) {
    case BoardState::Ink::Own: return Form::tileColour(tile);
    case BoardState::Ink::Right: return clGreen;
    case BoardState::Ink::Wrong: return clRed;
    case BoardState::Ink::Black: break;
  }
  return clBlack;
}

TColor victoryColour(const BoardState& b) {
  return b.flashTicks == 0 ? kVictoryColours.back()
                           : kVictoryColours[static_cast<std::size_t>(b.flashTicks - 1)];
}
