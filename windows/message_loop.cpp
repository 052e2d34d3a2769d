// The program's message loop.
#include "windows/message_loop.h"

int runMessageLoop(MainWindow& window, GameSession& game, WicPictureLoader& pictures) {
  bool pictureHeld = true;
  MSG message;
  for (;;) {
    // The first time nothing is waiting, the window has painted and what it painted is on screen.
    if (pictureHeld && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      pictureHeld = false;
      for (const int number : pictures.stopHolding()) {
        game.dispatcher.run([&game, number] { game.decodeWaiting(number); });
      }
    }
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    if (window.takeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
