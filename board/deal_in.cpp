// Timer4: the deal-in that brings the 25 tiles back one a tick and then changes the picture, or,
// after a perfect final, the victory caption cycling through its colours.
#include <array>

#include "board/form.h"

namespace {

// The odd answers first, then the even ones, then the ring clockwise from the top-left corner.
constexpr std::array<int, 25> kDealPath = {1,  3,  5,  7,  9,  2,  4,  6,  8,  10, 14, 15, 16,
                                           11, 23, 24, 25, 13, 19, 17, 18, 12, 22, 21, 20};
constexpr std::uint8_t kPictureTick = 26;

constexpr std::array<TColor, 9> kVictoryColours = {
    0x00FE30B0,  // violet
    0x0080FFFF,  // light yellow
    0x002F97FF,  // orange
    clFuchsia,
    0x0080FF00,  // spring green
    0x00FF8000,  // azure
    0x006400AE,  // purple red
    0x003333FF,  // light red
    clWhite,
};

}  // namespace

void TForm1::Timer4Timer(TObject* /*Sender*/) {
  if (Gauge1.Progress() == 0 && Gauge2.Progress() == 25) {
    ++FlashIndex;
    if (FlashIndex >= 1 && FlashIndex <= kVictoryColours.size()) {
      Label8.Font.Color = kVictoryColours[FlashIndex - 1];
    }
    if (FlashIndex == kVictoryColours.size()) FlashIndex = 0;
    return;
  }
  ++DealIndex;
  if (DealIndex >= 1 && DealIndex <= kDealPath.size()) {
    xpButton[kDealPath[DealIndex - 1]].Visible = true;
  } else if (DealIndex == kPictureTick) {
    Timer4.Enabled = false;
    ChooseDealInPicture();
  }
}
