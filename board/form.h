// The game's one window as it was designed: every control at its place, size, font, colour and
// caption, named by what it is. Plain data: the session draws it from the game's state
// (board/draw_form.h), the views draw its controls, and the input rules read them.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/controls.h"
#include "game/tiles.h"

// The application's title, which the error box shows; the window's own caption is the form's.
inline constexpr const char* kApplicationTitle = "Kelmora 1.0";
// The window's colour, which the page also gives the browser for its own frame around the game.
inline constexpr TColor kFormColour = 0x00AA00AA;

// A control's place in the client area.
struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

// The divisors of the level panels, one for each regular round, from 2.
constexpr int kLevelPanels = 8;

class Form : public TObject {
 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The window.
  std::string Caption;
  static constexpr int ClientWidth = 379;
  static constexpr int ClientHeight = 462;
  // The menu bar above the client area, as high as the system's on the machines the game was made on.
  static constexpr int MenuBarHeight = 19;
  TColor Color = kFormColour;
  // The control that has the keyboard focus: the input rules set it as the focus moves, and the
  // view moves its focus to a control the game puts here.
  TControl* ActiveControl = nullptr;
  // A digit key, '1' to '9', went to the window.
  std::function<void(char digit)> OnDigitKey;

  // The controls; board/control_order.h gives the order the window creates them in.
  TImage background;
  TLabel publisherText, publisherLink, developerText, developerLink, credit;  // the footer
  TImage picture;                                                             // under the board
  TGauge wrongGauge, rightGauge;
  TLabel wrongCounter, rightCounter;  // on their gauges
  TBevel pictureFrame;
  TLabel victoryCaption;
  std::array<TxpButton, kTiles> tiles;  // by number, from tile 1 (game/tiles.h)
  TPanel problemLine;
  std::array<TPanel, kLevelPanels> levelPanels;  // ":2" to ":9"
  TMemo message;                                 // over the problem line once a round is decided
  TxpButton goButton;
  TPanel finalPanel;
  TMediaPlayer soundPlayer;
  TTimer rightBlinkTimer, wrongBlinkTimer, revealTimer, dealTimer;  // the deal-in and the victory's flashing
  TMenuItem ukrainianItem, russianItem, englishItem;                // the menu bar, in this order

  // The size pictures are decoded to, in device pixels per layout pixel.
  double PictureScale = 1.0;

  TxpButton& tile(int number) { return tiles.at(static_cast<std::size_t>(number - 1)); }
  const TxpButton& tile(int number) const { return tiles.at(static_cast<std::size_t>(number - 1)); }

  // A tile's place on the board as designed.
  static Box tilePlace(int tile);
  // The colour of a tile's number between answers.
  static TColor tileColour(int tile);
  // Where the level panels and the final's stand until they light up, which moves them down a pixel.
  static constexpr int kPanelRowTop = 3;
  // The level row's panels, ":2" to ":9", from the left, and the final's after them.
  static constexpr std::array<int, kLevelPanels + 1> kLevelPanelLeft = {80,  100, 121, 142, 163,
                                                                        184, 205, 226, 247};
  static constexpr int kFinalPanelLeft = kLevelPanelLeft[kLevelPanels];
};
