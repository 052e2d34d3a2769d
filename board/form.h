// TForm1: the game's one window: every control with its design values, and every handler.
//
// Where each part of TForm1 is defined:
//   board/form.cpp          the constructor: every control at its design values
//   board/blink.cpp         Timer1Timer (right-answer blink), Timer2Timer (wrong-answer blink)
//   board/reveal.cpp        Timer3Timer: the reveal and the level advance
//   board/deal_in.cpp       Timer4Timer: the deal-in and the victory flashing
//   board/control_order.cpp the controls' creation and Tab orders, for the views
//   board/input_rules.cpp   presses, clicks, keys, the focus and Tab, as every view feeds them
//   game/start.cpp          FormCreate
//   game/problems.cpp       LoadStartupSet, LoadLevelSet, DrawOrder
//   game/answer.cpp         xpButton1Click, xpButton10Click
//   game/digit_keys.cpp     FormKeyPress: the digit keys answer as a click on a tile
//   game/outcome.cpp        DecideRoundEnd (the end of Timer1Timer)
//   game/next_round.cpp     xpButton26Click, the Go button
//   game/picture_choice.cpp ChooseStartupPicture, ChooseDealInPicture
//   lang/language.cpp       RU1Click, UA1Click, EN1Click
//   media/files.cpp         ShowPictureFile, PlaySoundFile
//   media/links.cpp         Label2Click, Label4Click and the footer's mouse-move handlers
#pragma once

#include <array>
#include <string>

#include "game/state.h"
#include "core/controls.h"
#include "core/services.h"

// The machine's services the window reaches through.
struct FormServices {
  FileStore& files;
  RandomSource& random;
  PictureLoader& pictures;
  SoundDevice& sound;
  UrlOpener& urls;
};

// Tile numbers and places on the board.
constexpr int kFirstAnswerTile = 1;
constexpr int kLastAnswerTile = 9;
constexpr int kFirstBorderTile = 10;
constexpr int kLastBorderTile = 25;
constexpr int kGoButton = 26;

// The application's title, which the error box shows; the window's own caption is the form's.
inline constexpr const char* kApplicationTitle = "Kelmora 1.0";
// The window's colour, which the page also gives the browser for its own frame around the game.
inline constexpr TColor kFormColour = 0x00AA00AA;

class TForm1 : public TObject, public GameState {
 public:
  explicit TForm1(FormServices services);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The window.
  std::string Caption;
  static constexpr int ClientWidth = 379;
  static constexpr int ClientHeight = 462;
  // The menu bar above the client area, as high as the system's on the machines the game was made on.
  static constexpr int MenuBarHeight = 19;
  TColor Color = kFormColour;
  // The control that has the keyboard focus: the input rules set it as the focus moves, and the
  // view moves its focus to a control a handler puts here.
  TControl* ActiveControl = nullptr;

  // Controls, in the order the window creates them.
  TImage Image2;  // background
  TLabel Label1, Label2, Label3, Label4, Label5;
  TImage Image1;  // the picture under the board
  TGauge Gauge1;  // wrong answers
  TGauge Gauge2;  // right answers
  TLabel Label6, Label7;
  TBevel Bevel1;
  TLabel Label8;                       // the victory caption
  std::array<TxpButton, 27> xpButton;  // [1..9] answer tiles, [10..25] border tiles, [26] Go
  std::array<TPanel, 11> Panel;        // [1] problem panel, [2..9] level row, [10] the final
  TMemo Memo1;
  TMediaPlayer MediaPlayer1;
  TTimer Timer1, Timer2, Timer3, Timer4;
  TMenuItem UA1, RU1, EN1;  // the menu bar, in this order

  // The size pictures are decoded to, in device pixels per layout pixel.
  double PictureScale = 1.0;

  // Handlers.
  void Label2Click(TObject* Sender);
  void Label2MouseMove(TObject* Sender);
  void Label1MouseMove(TObject* Sender);
  void Label4Click(TObject* Sender);
  void Label4MouseMove(TObject* Sender);
  void Label3MouseMove(TObject* Sender);
  void Label5MouseMove(TObject* Sender);
  void xpButton1Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Timer3Timer(TObject* Sender);
  void xpButton26Click(TObject* Sender);
  void xpButton10Click(TObject* Sender);
  void RU1Click(TObject* Sender);
  void UA1Click(TObject* Sender);
  void EN1Click(TObject* Sender);
  void Timer4Timer(TObject* Sender);
  void Image2MouseMove(TObject* Sender);
  void FormKeyPress(TObject* Sender, char Key);

  // The border colour each border tile's caption has between answers.
  static TColor BorderColour(int tile);

  // Helpers the handlers share.
  void LoadStartupSet();
  void LoadLevelSet();
  void DrawOrder(bool allGroups);
  void DecideRoundEnd();
  void ChooseStartupPicture();
  void ChooseDealInPicture();
  void ShowPictureFile(const std::string& name);
  void PlaySoundFile(const std::string& name);

 private:
  void JudgeAnswer(TxpButton& tile);
  void ApplyLanguage(TMenuItem& chosen);

  FormServices services_;
};
