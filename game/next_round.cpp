// The Go button: once a round is over it deals the next one (or the same one again after wrong
// answers, or the final) and starts the deal-in.
#include <array>
#include <string>

#include "board/form.h"
#include "media/bin_files.h"

namespace {

constexpr std::array<int, 16> kHideOrder = {10, 12, 20, 21, 22, 14, 15, 16, 11, 23, 24, 25, 13, 18, 17, 19};
constexpr std::array<int, 5> kLeftColumn = {10, 12, 20, 21, 22};
constexpr std::array<int, 3> kTopRow = {14, 15, 16};
constexpr std::array<int, 5> kRightColumn = {11, 23, 24, 25, 13};
constexpr std::array<int, 3> kBottomRow = {18, 17, 19};
constexpr int kBorderDepth = 51;
constexpr int kRightColumnLeft = 299;
constexpr int kBottomRowTop = 337;

}  // namespace

void TForm1::xpButton26Click(TObject* /*Sender*/) {
  // A round is over: nine right answers and no reveal running, or a final answered through with
  // mistakes. Never while the last right answer still blinks: that blink decides the round.
  const bool roundOver =
      (Gauge2.Progress() == 9 && !Timer3.Enabled) || (Gauge2.Progress() == 25 && Gauge1.Progress() > 0);
  if (!roundOver || Timer1.Enabled) return;

  PlaySoundFile(kGoSound);
  DealIndex = 0;
  for (int tile : kHideOrder) xpButton[tile].Visible = false;
  for (int tile : kLeftColumn) xpButton[tile].Width = kBorderDepth;
  for (int tile : kTopRow) xpButton[tile].Height = kBorderDepth;
  for (int tile : kRightColumn) {
    xpButton[tile].Width = kBorderDepth;
    xpButton[tile].Left = kRightColumnLeft;
  }
  for (int tile : kBottomRow) {
    xpButton[tile].Height = kBorderDepth;
    xpButton[tile].Top = kBottomRowTop;
  }
  for (int tile = kFirstBorderTile; tile <= kLastBorderTile; ++tile) {
    xpButton[tile].Font.Color = BorderColour(tile);
  }
  Timer4.Interval = 50;
  Timer4.Enabled = true;
  Gauge1.SetProgress(0);
  Gauge2.SetProgress(0);
  RightCount = 0;
  WrongCount = 0;
  Label6.Caption = std::to_string(WrongCount);
  Label7.Caption = std::to_string(RightCount);
  Memo1.Visible = false;
  LoadLevelSet();
  DrawOrder(true);
  Panel[1].Caption = Problems[Order[1]].str();
  Step = 1;
  ErrorCount = 0;
}
