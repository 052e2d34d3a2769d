// The window's design: every control at its place, size, colour, font and caption.
#include "board/form.h"

#include "board/control_order.h"
#include "board/link_settings.h"
#include "game/texts.h"

namespace {

// Colours are written as 0x00BBGGRR, blue first and red last: kTeal has 40 for blue, 40 for green
// and 00 for red. A web-style RRGGBB value pasted in would swap red and blue.
constexpr TColor kAnswerTileColour = 0x001D1D1D;
constexpr TColor kPurple = 0x00400080;
constexpr TColor kTeal = 0x00404000;
constexpr TColor kProblemLineColour = 0x0072009D;
constexpr TColor kCounterColour = 0x00242424;

// Underline is not a parameter and keeps TFont's own default, so a link's underline has to be set
// on the font afterwards.
TFont font(const char* name, int height, bool bold, TColor color) {
  TFont f;
  f.Name = name;
  f.Height = height;
  f.Bold = bold;
  f.Color = color;
  return f;
}

void place(TControl& c, const Box& b) {
  c.Left = b.left;
  c.Top = b.top;
  c.Width = b.width;
  c.Height = b.height;
}

// Board columns start at 29, 80, 153, 226, 299; rows at 68, 118, 191, 264, 337.
constexpr std::array<Box, kTiles> kTilePlaces = {{
    {80, 118, 73, 73},  {153, 118, 73, 73}, {226, 118, 73, 73},  // 1 2 3
    {80, 191, 73, 73},  {153, 191, 73, 73}, {226, 191, 73, 73},  // 4 5 6
    {80, 264, 73, 73},  {153, 264, 73, 73}, {226, 264, 73, 73},  // 7 8 9
    {29, 68, 51, 51},                                            // 10 top-left
    {299, 68, 51, 51},                                           // 11 top-right
    {29, 337, 51, 51},                                           // 12 bottom-left
    {299, 337, 50, 51},                                          // 13 bottom-right, one narrower
    {80, 68, 73, 51},   {153, 68, 73, 51},  {226, 68, 73, 51},   // 14 15 16 top row
    {153, 337, 73, 51},                                          // 17 bottom row, column 3
    {80, 337, 73, 51},                                           // 18 bottom row, column 2
    {226, 337, 73, 51},                                          // 19 bottom row, column 4
    {29, 118, 51, 73},  {29, 191, 51, 73},  {29, 264, 51, 73},   // 20 21 22 left column
    {299, 118, 51, 73}, {299, 191, 51, 73},                      // 23 24 right column
    {298, 264, 51, 73},                                          // 25, one pixel left of its column
}};

// Indexed by tile number less kFirstBorderTile, so the order of the entries matters. An entry too
// many fails to compile, but a missing one would silently become colour zero.
constexpr std::array<TColor, kLastBorderTile - kFirstBorderTile + 1> kBorderColours = {
    clBlue,    // 10
    clBlue,    // 11
    clBlue,    // 12
    clBlue,    // 13
    kPurple,   // 14
    kTeal,     // 15
    clMaroon,  // 16
    kTeal,     // 17
    clMaroon,  // 18
    kPurple,   // 19
    kPurple,   // 20
    kTeal,     // 21
    clMaroon,  // 22
    clMaroon,  // 23
    kTeal,     // 24
    kPurple,   // 25
};

}  // namespace

// Tiles are numbered from 1 and the table from 0: tile 10 reads index 9, {29, 68, 51, 51}. For
// tile 0 the cast wraps to a huge index, so at() throws std::out_of_range instead of reading
// outside the table.
Box Form::tilePlace(int tile) { return kTilePlaces.at(static_cast<std::size_t>(tile - 1)); }

TColor Form::tileColour(int tile) {
  return isBorderTile(tile) ? kBorderColours.at(static_cast<std::size_t>(tile - kFirstBorderTile))
                            : kAnswerTileColour;
}

// Sets looks and start values only. The click, timer and pointer handlers are attached by
// GameSession's constructor once the form exists.
Form::Form() {
  // Comes before the tile loop, which copies each border tile's Name into its caption.
  nameByDesign(*this);
  const LanguageTexts& t = kStartTexts;
  Caption = t.windowCaption;

  place(background, {0, 0, ClientWidth, ClientHeight});

  place(publisherText, {44, 422, 221, 14});
  publisherText.Caption = t.label1;
  publisherText.Font = font("Arial", 11, false, clSilver);

  place(publisherLink, {266, 422, 66, 13});
  // The caption is derived from the same address the link's click opens, so the two cannot drift
  // apart.
  publisherLink.Caption = hostOf(kPublisherUrl);
  publisherLink.Font = font("MS Sans Serif", 11, false, clWhite);
  publisherLink.Font.Underline = true;
  publisherLink.Cursor = TCursor::crHandPoint;

  place(developerText, {107, 434, 101, 14});
  developerText.Caption = t.label3;
  developerText.Font = font("Arial", 11, false, clSilver);

  place(developerLink, {208, 434, 61, 13});
  developerLink.Caption = hostOf(kDeveloperUrl);
  // Copies the whole font, underline included, so this must follow the line that sets
  // publisherLink.Font.Underline.
  developerLink.Font = publisherLink.Font;
  developerLink.Cursor = TCursor::crHandPoint;

  place(credit, {136, 446, 108, 14});
  credit.Caption = t.label5;
  credit.Font = font("Arial", 11, false, clSilver);

  // showPicture multiplies this size by PictureScale to get the decode size: at a scale of 1.5,
  // 320 becomes 480 device pixels each way.
  place(picture, {29, 68, 320, 320});

  place(wrongGauge, {4, 68, 22, 321});
  wrongGauge.MaxValue = 9;
  wrongGauge.ForeColor = 0x00C080FF;
  wrongGauge.Color = clBlack;
  place(rightGauge, {354, 68, 22, 321});
  rightGauge.MaxValue = 9;
  rightGauge.ForeColor = 0x0080FF00;

  place(wrongCounter, {11, 220, 6, 13});
  wrongCounter.Caption = "0";
  wrongCounter.Font = font("MS Sans Serif", 11, false, kCounterColour);
  place(rightCounter, {360, 220, 6, 13});
  rightCounter.Caption = "0";
  rightCounter.Font = wrongCounter.Font;
  // The counter lies on top of its gauge, so both carry the same hint and it does not change as
  // the pointer crosses the number.
  wrongGauge.Hint = wrongCounter.Hint = t.wrongAnswers;
  rightGauge.Hint = rightCounter.Hint = t.rightAnswers;

  // One pixel larger than the picture at the top, right and bottom: the picture ends at 349 and
  // 388, the frame at 350 and 389.
  place(pictureFrame, {29, 67, 321, 322});

  place(victoryCaption, {32, 208, 313, 41});
  victoryCaption.Visible = false;
  // With automatic sizing the label would shrink to its text, and centring within the 313 pixel
  // width would be lost.
  victoryCaption.AutoSize = false;
  victoryCaption.Alignment = TAlignment::taCenter;
  victoryCaption.Caption = t.victory;
  victoryCaption.Font = font("Arial", 37, true, clWhite);

  for (int n = 1; n <= kTiles; ++n) {
    TxpButton& b = tile(n);
    place(b, tilePlace(n));
    b.Font = font("Arial", 29, true, tileColour(n));
    b.Cursor = TCursor::crHandPoint;
    // The border tiles' placeholder captions are emptied at start-up.
    b.Caption = isBorderTile(n) ? b.Name : std::to_string(n);
  }

  place(problemLine, {49, 25, 282, 41});
  problemLine.Caption = "4 : 2 =";
  problemLine.Color = kProblemLineColour;
  problemLine.Font = font("Arial", 29, true, clWhite);

  for (int i = 0; i < kLevelPanels; ++i) {
    TPanel& p = levelPanels[static_cast<std::size_t>(i)];
    // Each panel overlaps the next by one pixel: the first spans 80 to 101 and the second starts
    // at 100. The narrower first panel keeps that overlap the same along the row.
    place(p, {kLevelPanelLeft[static_cast<std::size_t>(i)], kPanelRowTop, i == 0 ? 21 : 22, 20});
    // The divisor is the index plus 2, so index 0 reads ":2" and index 7 reads ":9".
    p.Caption = ":" + std::to_string(i + 2);
    p.Font = font("MS Sans Serif", 11, false, clBlack);
  }

  // Lies wholly inside the problem line's box. While hidden it fails InputRules::takesInput, so
  // Tab passes it by.
  place(message, {64, 29, 263, 36});
  message.Visible = false;
  message.Alignment = TAlignment::taCenter;
  message.Color = kProblemLineColour;
  message.Font = font("MS Sans Serif", 15, true, clWhite);

  place(goButton, {133, 392, 113, 30});
  goButton.Caption = t.goButton;
  goButton.Font = font("MS Sans Serif", 13, true, clWindowText);
  goButton.Cursor = TCursor::crHandPoint;

  place(finalPanel, {kFinalPanelLeft, kPanelRowTop, 52, 20});
  finalPanel.Caption = t.finalPanel;
  finalPanel.Font = font("MS Sans Serif", 11, true, clWhite);

  place(soundPlayer, {8, 56, 253, 30});
  soundPlayer.Visible = false;

  rightBlinkTimer.Interval = 120;
  wrongBlinkTimer.Interval = 120;
  revealTimer.Interval = 10;
  // This interval, in milliseconds, paces both the deal-in and the flashing victory caption, since
  // dealTimerTicked serves both; changing it alters both.
  dealTimer.Interval = 500;

  // Each language is named in its own words rather than from t, so a player can find it whatever
  // language the texts are in.
  ukrainianItem.Caption = "Українська";
  ukrainianItem.Lang = "uk";
  russianItem.Caption = "Русский";
  russianItem.Lang = "ru";
  russianItem.Default = true;
  englishItem.Caption = "English";
  englishItem.Lang = "en";
}
