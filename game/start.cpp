// FormCreate: the game state reset and the first round of division by 2, ready before the window shows.
#include <exception>

#include "board/form.h"

namespace {

// The order in which start-up empties the border tiles' placeholder captions.
constexpr int kBorderClearOrder[] = {10, 11, 15, 16, 14, 20, 23, 21, 24, 22, 25, 12, 18, 17, 19, 13};

}  // namespace

void TForm1::FormCreate(TObject* /*Sender*/) {
  FlashIndex = 0;
  LanguagePicks = 0;
  for (int tile : kBorderClearOrder) xpButton[tile].Caption.clear();

  // A first picture that is present but unreadable is reported once start-up is done; the
  // first round is dealt all the same, over the window's built-in picture.
  std::exception_ptr pictureError;
  try {
    ChooseStartupPicture();
  } catch (const std::exception&) {  // a platform error, or the memory for a picture
    pictureError = std::current_exception();
  }

  LoadStartupSet();
  DrawOrder(false);
  Panel[1].Caption = Problems[Order[1]].str();
  WrongCount = 0;
  RightCount = 0;
  Step = 1;
  ErrorCount = 0;
  Level = 1;

  if (pictureError) std::rethrow_exception(pictureError);
}
