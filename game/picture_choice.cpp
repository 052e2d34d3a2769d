// The choice of the picture under the board: a random one at start-up, then a new one at every
// deal-in that has not been shown in the current cycle of 25, and picture 26 in the final.
#include <string>

#include "board/form.h"
#include "media/bin_files.h"

namespace {

constexpr std::uint8_t kFreeSlot = 26;

}  // namespace

void TForm1::ChooseStartupPicture() {
  // Step doubles as the loop counter here; the first round sets it to 1 afterwards.
  for (Step = 1; Step != 26; ++Step) UsedPictures[Step] = kFreeSlot;
  services_.random.Randomize();
  PictureNo = static_cast<std::uint8_t>(services_.random.Random(kRoundPictures));
  UsedPictures[0] = PictureNo;
  UsedCount = 1;
  PictureName = std::to_string(PictureNo);
  ShowPictureFile(picturePath(PictureName.str()));
}

void TForm1::ChooseDealInPicture() {
  if (Level >= 9) {
    ShowPictureFile(picturePath(std::to_string(kFinalPicture)));
    return;
  }
  if (UsedCount == kRoundPictures) {
    UsedPictures.fill(kFreeSlot);
    UsedCount = 0;
  }
  do {
    PictureNo = static_cast<std::uint8_t>(services_.random.Random(kRoundPictures));
    Found = 0;
    for (ScanIndex = 0; ScanIndex <= 25; ++ScanIndex) {
      if (UsedPictures[ScanIndex] == PictureNo) Found = 1;
    }
  } while (Found == 1);
  Found = 0;
  for (ScanIndex = -1; Found == 0;) {
    ++ScanIndex;
    if (UsedPictures[ScanIndex] == kFreeSlot) {
      UsedPictures[ScanIndex] = PictureNo;
      ++UsedCount;
      Found = 1;
    }
  }
  PictureName = std::to_string(PictureNo);
  ShowPictureFile(picturePath(PictureName.str()));
}
