// Judging a click on a tile: the problem is read back from the problem panel, the answer marked
// green or red, counted on the gauges, and a right answer brings the next problem.
#include <charconv>
#include <string>
#include <string_view>

#include "board/form.h"
#include "media/bin_files.h"

namespace {

// The whole decimal number a text holds; 0 for anything else.
int integerValue(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A counter that stops at its top instead of wrapping back to "no wrong answers".
void countUp(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}

}  // namespace

void TForm1::xpButton1Click(TObject* Sender) { JudgeAnswer(static_cast<TxpButton&>(*Sender)); }

void TForm1::xpButton10Click(TObject* Sender) {
  // The border tiles carry answers only in the final.
  if (Level != 9) return;
  JudgeAnswer(static_cast<TxpButton&>(*Sender));
}

void TForm1::JudgeAnswer(TxpButton& tile) {
  // A tile answered right is on its way out: a second click on it (a double click) is no answer.
  if (tile.Font.Color == clGreen) return;

  ProblemText = Panel[1].Caption;
  const std::string& text = ProblemText.str();
  const std::size_t colon = text.find(':');  // "12 : 3 = ": dividend, blank, colon, blank, divisor
  const std::size_t dividendEnd = colon == std::string::npos || colon < 1 ? 0 : colon - 1;
  Dividend = static_cast<std::uint8_t>(integerValue(std::string_view(text).substr(0, dividendEnd)));
  Divisor = static_cast<std::uint8_t>(
      colon != std::string::npos && colon + 2 < text.size() ? integerValue(text.substr(colon + 2, 1)) : 0);
  const int answer = integerValue(tile.Caption);
  const bool right = Divisor != 0 && answer == Dividend / Divisor;

  if (right) {
    PlaySoundFile(kRightSound);
    tile.Font.Color = clGreen;
    RightBlinkTick = 0;
    ++Step;
    Timer1.Enabled = true;
    ++RightCount;
    Gauge2.SetProgress(RightCount);
    Label7.Caption = std::to_string(RightCount);
    if (Step < 10 || (Level == 9 && Step < 26)) Panel[1].Caption = Problems[Order[Step]].str();
  } else {
    PlaySoundFile(kWrongSound);
    tile.Font.Color = clRed;
    WrongBlinkTick = 0;
    countUp(ErrorCount);
    Timer2.Enabled = true;
    countUp(WrongCount);
    Gauge1.SetProgress(WrongCount);
    Label6.Caption = std::to_string(WrongCount);
  }
}
