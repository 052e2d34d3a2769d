// The window's design: every control at its place, size, colour, font and caption.
#include "board/form.h"

#include "lang/texts.h"
#include "media/link_settings.h"

namespace {

constexpr TColor kAnswerTileColour = 0x001D1D1D;
// TColor keeps blue, green and red from the high byte down: 0x00400080 is red 0x80, green 0, blue
// 0x40.
constexpr TColor kPurple = 0x00400080;
constexpr TColor kTeal = 0x00404000;
constexpr TColor kProblemPanelColour = 0x0072009D;
constexpr TColor kCounterColour = 0x00242424;

// Builds a fresh TFont, so attributes not passed here, such as Underline, keep their defaults and
// have to be set after the call.
TFont font(const char* name, int height, bool bold, TColor color) {
  TFont f;
  f.Name = name;
  f.Height = height;
  f.Bold = bold;
  f.Color = color;
  return f;
}

void place(TControl& c, const char* name, int left, int top, int width, int height) {
  c.Name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// Tile bounds in client pixels, indexed below by tile number with entry 0 as filler. Neighbours
// meet edge to edge: tile 1 starts at 80 and is 73 wide, so tile 2 starts at 153.
struct TilePlace {
  int left, top, width, height;
};

// Board columns start at 29, 80, 153, 226, 299; rows at 68, 118, 191, 264, 337.
constexpr std::array<TilePlace, 26> kTilePlaces = {{
    {},
    {80, 118, 73, 73},
    {153, 118, 73, 73},
    {226, 118, 73, 73},  // 1 2 3
    {80, 191, 73, 73},
    {153, 191, 73, 73},
    {226, 191, 73, 73},  // 4 5 6
    {80, 264, 73, 73},
    {153, 264, 73, 73},
    {226, 264, 73, 73},  // 7 8 9
    {29, 68, 51, 51},    // 10 top-left
    {299, 68, 51, 51},   // 11 top-right
    {29, 337, 51, 51},   // 12 bottom-left
    {299, 337, 50, 51},  // 13 bottom-right, one narrower
    {80, 68, 73, 51},
    {153, 68, 73, 51},
    {226, 68, 73, 51},   // 14 15 16 top row
    {153, 337, 73, 51},  // 17 bottom row, column 3
    {80, 337, 73, 51},   // 18 bottom row, column 2
    {226, 337, 73, 51},  // 19 bottom row, column 4
    {29, 118, 51, 73},
    {29, 191, 51, 73},
    {29, 264, 51, 73},  // 20 21 22 left column
    {299, 118, 51, 73},
    {299, 191, 51, 73},  // 23 24 right column
    {298, 264, 51, 73},  // 25, one pixel left of its column
}};

// Indexed by tile number, so the first ten entries are filler. The corners share blue, and each
// side has one purple, one teal and one maroon tile.
constexpr std::array<TColor, 26> kBorderColours = {
    0,        0, 0, 0, 0, 0, 0, 0, 0, 0,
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

// Tiles 10 to 25 give their colour and 0 to 9 give the filler 0; at() throws std::out_of_range for
// anything else.
TColor TForm1::BorderColour(int tile) { return kBorderColours.at(tile); }

// MediaPlayer1 is built from the parameter because services_ is declared last and is initialised
// after it. The services are held by reference and must outlive the form. The handlers set below
// capture this, which stays valid because the form cannot be copied.
TForm1::TForm1(FormServices services) : MediaPlayer1(services.sound, services.files), services_(services) {
  Caption = "Kelmora";

  place(Image2, "Image2", 0, 0, ClientWidth, ClientHeight);
  Image2.OnMouseMove = [this](TObject* s) { Image2MouseMove(s); };

  place(Label1, "Label1", 44, 422, 221, 14);
  Label1.Caption = "Скачать эту и другие программы на сайте:";
  Label1.Font = font("Arial", 11, false, clSilver);
  Label1.OnMouseMove = [this](TObject* s) { Label1MouseMove(s); };

  place(Label2, "Label2", 266, 422, 66, 13);
  Label2.Caption = hostOf(kPublisherUrl);
  Label2.Font = font("MS Sans Serif", 11, false, clWhite);
  Label2.Font.Underline = true;
  Label2.Cursor = TCursor::crHandPoint;
  Label2.OnClick = [this](TObject* s) { Label2Click(s); };
  Label2.OnMouseMove = [this](TObject* s) { Label2MouseMove(s); };

  place(Label3, "Label3", 107, 434, 101, 14);
  Label3.Caption = "Сайт разработчика:";
  Label3.Font = font("Arial", 11, false, clSilver);
  Label3.OnMouseMove = [this](TObject* s) { Label3MouseMove(s); };

  place(Label4, "Label4", 208, 434, 61, 13);
  Label4.Caption = hostOf(kDeveloperUrl);
  // Takes over Label2's underline too, so this must come after Label2's font is complete.
  Label4.Font = Label2.Font;
  Label4.Cursor = TCursor::crHandPoint;
  Label4.OnClick = [this](TObject* s) { Label4Click(s); };
  Label4.OnMouseMove = [this](TObject* s) { Label4MouseMove(s); };

  place(Label5, "Label5", 136, 446, 108, 14);
  Label5.Caption = kCreditRussian;
  Label5.Font = font("Arial", 11, false, clSilver);
  Label5.OnMouseMove = [this](TObject* s) { Label5MouseMove(s); };

  // Starts at the corner of tile 10 and lies under the board, so the picture shows as Timer3Timer
  // shrinks the border tiles.
  place(Image1, "Image1", 29, 68, 320, 320);

  place(Gauge1, "Gauge1", 4, 68, 22, 321);
  // Nine steps match the nine answer tiles; Timer4Timer recognises a perfect final by 25, the
  // count of all tiles.
  Gauge1.MaxValue = 9;
  Gauge1.ForeColor = 0x00C080FF;
  Gauge1.Color = clBlack;
  place(Gauge2, "Gauge2", 354, 68, 22, 321);
  Gauge2.MaxValue = 9;
  Gauge2.ForeColor = 0x0080FF00;

  place(Label6, "Label6", 11, 220, 6, 13);
  Label6.Caption = "0";
  Label6.Font = font("MS Sans Serif", 11, false, kCounterColour);
  place(Label7, "Label7", 360, 220, 6, 13);
  Label7.Caption = "0";
  Label7.Font = Label6.Font;
  // Each counter lies over its gauge, so both get the same hint whichever one the pointer meets.
  // Russian matches RU1.Default below.
  Gauge1.Hint = Label6.Hint = kRussianTexts.wrongAnswers;
  Gauge2.Hint = Label7.Hint = kRussianTexts.rightAnswers;

  // Frames the board, from one pixel above its top at 68 to one below its bottom at 388.
  place(Bevel1, "Bevel1", 29, 67, 321, 322);

  place(Label8, "Label8", 32, 208, 313, 41);
  Label8.Visible = false;
  // The fixed width of 313 gives the centred caption room to centre in.
  Label8.AutoSize = false;
  Label8.Alignment = TAlignment::taCenter;
  Label8.Caption = "Победа!";
  Label8.Font = font("Arial", 37, true, clWhite);

  // Covers tiles 1 to 25. Go shares the array but has its own place and handler, so it is set up
  // separately.
  for (int i = 1; i <= kLastBorderTile; ++i) {
    TxpButton& tile = xpButton[i];
    const TilePlace& p = kTilePlaces[i];
    place(tile, "", p.left, p.top, p.width, p.height);
    tile.Name = "xpButton" + std::to_string(i);
    tile.Font = font("Arial", 29, true, i <= kLastAnswerTile ? kAnswerTileColour : kBorderColours[i]);
    tile.Cursor = TCursor::crHandPoint;
    if (i <= kLastAnswerTile) {
      tile.Caption = std::to_string(i);
      // The nine answer tiles share one handler and the border tiles another, so the sender passed
      // on is what tells tiles apart.
      tile.OnClick = [this](TObject* s) { xpButton1Click(s); };
    } else {
      tile.Caption = "xpButton" + std::to_string(i);  // placeholder, emptied at start-up
      tile.OnClick = [this](TObject* s) { xpButton10Click(s); };
    }
  }

  place(Panel[1], "Panel1", 49, 25, 282, 41);
  Panel[1].Caption = "4 : 2 =";
  Panel[1].Color = kProblemPanelColour;
  Panel[1].Font = font("Arial", 29, true, clWhite);

  // Indexed by panel number, with the first two entries unused. Panels overlap by one pixel: panel
  // 3 spans 100 to 122 and panel 4 starts at 121.
  static constexpr std::array<int, 11> kLevelLeft = {0, 0, 80, 100, 121, 142, 163, 184, 205, 226, 247};
  for (int i = 2; i <= 9; ++i) {
    place(Panel[i], "", kLevelLeft[i], 3, i == 2 ? 21 : 22, 20);
    Panel[i].Name = "Panel" + std::to_string(i);
    Panel[i].Caption = ":" + std::to_string(i);
    Panel[i].Font = font("MS Sans Serif", 11, false, clBlack);
  }

  // Lies inside Panel1, which spans 49 to 331 across and 25 to 66 down, and has the same colour.
  // Timer3Timer shows it for the praise.
  place(Memo1, "Memo1", 64, 29, 263, 36);
  Memo1.Visible = false;
  Memo1.Alignment = TAlignment::taCenter;
  Memo1.Color = kProblemPanelColour;
  Memo1.Font = font("MS Sans Serif", 15, true, clWhite);

  TxpButton& go = xpButton[kGoButton];
  place(go, "xpButton26", 133, 392, 113, 30);
  go.Caption = "Перейти";
  go.Font = font("MS Sans Serif", 13, true, clWindowText);
  go.Cursor = TCursor::crHandPoint;
  go.OnClick = [this](TObject* s) { xpButton26Click(s); };

  place(Panel[10], "Panel10", 247, 3, 52, 20);
  Panel[10].Caption = "Финал";
  Panel[10].Font = font("MS Sans Serif", 11, true, clWhite);

  place(MediaPlayer1, "MediaPlayer1", 8, 56, 253, 30);
  // The player is also absent from controlsInCreationOrder, from which the views build their
  // controls.
  MediaPlayer1.Visible = false;

  Timer1.Name = "Timer1";
  Timer1.Interval = 120;
  Timer1.OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Timer2.Name = "Timer2";
  Timer2.Interval = 120;
  Timer2.OnTimer = [this](TObject* s) { Timer2Timer(s); };
  Timer3.Name = "Timer3";
  // In milliseconds. The reveal takes a pixel a tick and ends when tile 22, 51 wide, reaches zero:
  // about 51 ticks, or half a second.
  Timer3.Interval = 10;
  Timer3.OnTimer = [this](TObject* s) { Timer3Timer(s); };
  Timer4.Name = "Timer4";
  // Slow enough to see each tile arrive: 25 tiles and the picture change at tick 26 take about 13
  // seconds.
  Timer4.Interval = 500;
  Timer4.OnTimer = [this](TObject* s) { Timer4Timer(s); };

  UA1.Name = "UA1";
  UA1.Caption = "Українська";
  UA1.Lang = "uk";
  UA1.OnClick = [this](TObject* s) { UA1Click(s); };
  RU1.Name = "RU1";
  RU1.Caption = "Русский";
  RU1.Lang = "ru";
  // Default marks the language in use. Timer3Timer tests the three items independently, so just
  // one should have it set; with two, the later text would overwrite the earlier.
  RU1.Default = true;
  RU1.OnClick = [this](TObject* s) { RU1Click(s); };
  EN1.Name = "EN1";
  EN1.Caption = "English";
  EN1.Lang = "en";
  EN1.OnClick = [this](TObject* s) { EN1Click(s); };
}
