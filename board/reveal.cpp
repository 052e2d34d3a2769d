// The reveal after a perfect round: the border tiles shrink to the board's edges one pixel a tick,
// then the level rises, its panel lights up and the praise names the next divisor.
#include <algorithm>
#include <array>
#include <string>

#include "board/form.h"
#include "lang/texts.h"

namespace {

enum class Shrink { TowardsLeft, TowardsTop, TowardsRight, TowardsBottom };

struct RevealStep {
  int tile;
  Shrink shrink;
};

constexpr std::array<RevealStep, 16> kRevealOrder = {{
    {10, Shrink::TowardsLeft},
    {12, Shrink::TowardsLeft},
    {20, Shrink::TowardsLeft},
    {21, Shrink::TowardsLeft},
    {22, Shrink::TowardsLeft},
    {14, Shrink::TowardsTop},
    {15, Shrink::TowardsTop},
    {16, Shrink::TowardsTop},
    {11, Shrink::TowardsRight},
    {23, Shrink::TowardsRight},
    {24, Shrink::TowardsRight},
    {25, Shrink::TowardsRight},
    {13, Shrink::TowardsRight},
    {18, Shrink::TowardsBottom},
    {17, Shrink::TowardsBottom},
    {19, Shrink::TowardsBottom},
}};

// The colour each level panel lights up in, by the level just reached.
constexpr std::array<TColor, 10> kLevelPanelColours = {
    0, 0, 0x0080FFFF, 0x0080FF80, 0x00C080FF, 0x00FFB366, 0x004AA5FF, 0x00D1A3A3, 0x00A3FF46, 0x002FFFFF};

void shrinkBy1(int& size) { size = std::max(0, size - 1); }

}  // namespace

void TForm1::Timer3Timer(TObject* /*Sender*/) {
  for (const RevealStep& s : kRevealOrder) {
    TxpButton& tile = xpButton[s.tile];
    switch (s.shrink) {
      case Shrink::TowardsLeft: shrinkBy1(tile.Width); break;
      case Shrink::TowardsTop: shrinkBy1(tile.Height); break;
      case Shrink::TowardsRight:
        shrinkBy1(tile.Width);
        ++tile.Left;
        break;
      case Shrink::TowardsBottom:
        shrinkBy1(tile.Height);
        ++tile.Top;
        break;
    }
  }
  if (xpButton[22].Width != 0) return;

  ++Level;
  Timer3.Enabled = false;
  const auto praise = [this](const LanguageTexts& t) {
    Memo1.Lines[0] = t.praiseLine1;
    Memo1.Lines[1] =
        Level >= 9 ? std::string(t.praiseFinalLine2) : t.praiseLevelLine2 + std::to_string(Level + 1);
    xpButton[kGoButton].Caption = t.goButton;
  };
  if (RU1.Default) praise(kRussianTexts);
  if (UA1.Default) praise(kUkrainianTexts);
  if (EN1.Default) praise(kEnglishTexts);
  Memo1.Visible = true;
  Step = 1;
  if (Level >= 2 && Level <= 9) {
    TPanel& lit = Panel[Level];
    lit.Color = kLevelPanelColours[Level];
    lit.BevelOuter = TBevelCut::bvRaised;
    ++lit.Top;
  }
}
