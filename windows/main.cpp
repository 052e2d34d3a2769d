// Kelmora's entry point on Windows: a teacher's command, or the view's services, the game on them,
// its Win32 window and clock, the records kept when progress is on, and the message loop.
#include <windows.h>

#include "art/builtin_art.h"
#include "board/game_session.h"
#include "windows/main_window.h"
#include "windows/message_loop.h"
#include "windows/player_prompt.h"
#include "windows/teacher_commands.h"
#include "windows/win_clock.h"
#include "windows/windows_records.h"
#include "windows/windows_services.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  WindowsServices services;
  WindowsRecords records(WindowsRecords::dataFolder());
  if (const std::optional<int> done = runTeacherCommand(commandLine, records, services.urls)) return *done;
  GameSession game(services.all());
  MainWindow window(game.form, game.dispatcher);
  // Pictures from files are decoded at the screen's density so they stay sharp on dense screens,
  // and at its new one once the window moves to another screen or the scale changes.
  game.place(firstPicture(), backgroundPicture(), window.scale());
  window.onRescale = [&game](double scale) { game.rescale(scale); };
  services.errorBox.setOwner(window.hwnd());
  WinClock clock(game.dispatcher);
  game.attach(window, clock);
  DialogPlayerPrompt prompt([&game](const std::optional<std::string>& name) {
    game.dispatcher.run([&game, name] { game.whoIsPlaying(name); });
  });
  prompt.setOwner(window.hwnd());
  WindowsProgressClock progressClock;
  game.keepProgress({records, prompt, progressClock, records.keptOnThisDevice()});

  // The picture under the board lies covered by the tiles at start: its file is checked before the
  // window shows, as ever, and decoded once the window has shown its first frame.
  services.pictures.hold();
  game.start();
  ShowWindow(window.hwnd(), show);
  UpdateWindow(window.hwnd());

  return runMessageLoop(window, game, services.pictures);
}
