// The end of a round, decided when the blink of a right answer ends: reveal, victory, or a retry.
#include <string>

#include "board/form.h"
#include "media/bin_files.h"
#include "lang/texts.h"

namespace {

constexpr TColor kFinalLitColour = 0x003333FF;

}  // namespace

void TForm1::DecideRoundEnd() {
  // A perfect round of a divisor: its melody plays while the picture is revealed.
  if (Step == 10 && ErrorCount == 0 && Level != 9) {
    PlaySoundFile(melodyPath(PictureName.str()));
    Timer3.Enabled = true;
  }
  // A perfect final: the game is won.
  if (Step == 26 && ErrorCount == 0) {
    Panel[10].Color = kFinalLitColour;
    Panel[10].BevelOuter = TBevelCut::bvRaised;
    ++Panel[10].Top;
    PlaySoundFile(kVictorySound);
    if (UA1.Default) Label8.Caption = kUkrainianTexts.victory;
    if (EN1.Default) Label8.Caption = kEnglishTexts.victory;
    if (RU1.Default) Label8.Caption = kRussianTexts.victory;
    Label8.Visible = true;
    Timer4.Interval = 400;
    Timer4.Enabled = true;
  }
  // A round with wrong answers is played again.
  const auto askAgain = [this](const LanguageTexts& t, const std::string& line2) {
    Memo1.Lines[0] = t.retryLine1;
    Memo1.Lines[1] = line2;
    xpButton[kGoButton].Caption = t.retryButton;
    Memo1.Visible = true;
    Step = 1;
  };
  if (Step == 26 && ErrorCount > 0) {
    if (RU1.Default) askAgain(kRussianTexts, kRussianTexts.retryFinalLine2);
    if (UA1.Default) askAgain(kUkrainianTexts, kUkrainianTexts.retryFinalLine2);
    if (EN1.Default) askAgain(kEnglishTexts, kEnglishTexts.retryFinalLine2);
  }
  if (Step == 10 && ErrorCount > 0 && Level != 9) {
    const std::string divisor = std::to_string(Level + 1);
    if (RU1.Default) askAgain(kRussianTexts, kRussianTexts.retryLevelLine2 + divisor);
    if (UA1.Default) askAgain(kUkrainianTexts, kUkrainianTexts.retryLevelLine2 + divisor);
    if (EN1.Default) askAgain(kEnglishTexts, kEnglishTexts.retryLevelLine2 + divisor);
  }
}
