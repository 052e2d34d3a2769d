// The answer blinks: green tiles blink and vanish, red tiles blink and stay with their colour back.
#include "board/form.h"

namespace {

// Odd, so the blink ends hidden: counting from 0, ticks 1, 3 and 5 hide, 2 and 4 show.
constexpr std::uint8_t kRightBlinkTicks = 5;
constexpr std::uint8_t kWrongBlinkTicks = 7;

}  // namespace

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  ++RightBlinkTick;
  const bool shown = RightBlinkTick % 2 == 0;
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
    if (xpButton[i].Font.Color == clGreen) xpButton[i].Visible = shown;
  }
  if (RightBlinkTick != kRightBlinkTicks) return;
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
    // Green marks the tiles still blinking; black drops them from that set while they stay hidden.
    if (xpButton[i].Font.Color == clGreen) xpButton[i].Font.Color = clBlack;
  }
  Timer1.Enabled = false;
  DecideRoundEnd();
}

void TForm1::Timer2Timer(TObject* /*Sender*/) {
  ++WrongBlinkTick;
  // The parity is opposite to Timer1Timer's, so the last tick, 7, leaves red tiles visible.
  const bool shown = WrongBlinkTick % 2 == 1;
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
    if (xpButton[i].Font.Color == clRed) xpButton[i].Visible = shown;
  }
  if (WrongBlinkTick != kWrongBlinkTicks) return;
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
    if (xpButton[i].Font.Color != clRed) continue;
    // Indexes past kLastAnswerTile are border tiles, whose colour depends on their place.
    xpButton[i].Font.Color = i <= kLastAnswerTile ? clBlack : BorderColour(i);
  }
  Timer2.Enabled = false;
}
