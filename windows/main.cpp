// Kelmora's entry point on Windows: the real services, the window's data, its Win32 view, and the
// message loop.
#include <windows.h>

#include "art/builtin_art.h"
#include "board/form.h"
#include "core/dispatcher.h"
#include "core/random.h"
#ifdef KELMORA_CONFORMANCE
#include "tests/conformance/conformance_build.h"  // fixed draws and the state report of the test build
#endif
#include "windows/main_window.h"
#include "windows/message_box.h"
#include "windows/shell_links.h"
#include "windows/wic_pictures.h"
#include "windows/win_clock.h"
#include "windows/windows_files.h"
#include "windows/winmm_sound.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  WindowsFiles files;
#ifdef KELMORA_CONFORMANCE
  ConformanceRandom random;
#else
  SystemRandom random;
#endif
  WicPictureLoader pictures;
  WinmmSoundDevice sound;
  ShellUrlOpener urls;
  MessageBoxErrorBox errorBox;
  Dispatcher dispatcher(errorBox);
  dispatcher.Title = kApplicationTitle;

  TForm1 form(FormServices{files, random, pictures, sound, urls});
  form.Image1.Picture = firstPicture();
  form.Image2.Picture = backgroundPicture();

  MainWindow window(form, dispatcher);
  // Pictures from files are decoded at the screen's density so they stay sharp on dense screens.
  form.PictureScale = window.scale();
  errorBox.setOwner(window.hwnd());

  WinClock clock(dispatcher);
  clock.attach({&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4});
  dispatcher.afterEach([&] { window.sync(); });
  dispatcher.afterEach([&] { clock.reconcile(); });
#ifdef KELMORA_CONFORMANCE
  reportAfterEachEvent(form, dispatcher);
#endif

  // The picture under the board lies covered by the tiles at start: its file is checked before the
  // window shows, as ever, and decoded once the window has shown its first frame.
  pictures.hold();
  dispatcher.run([&] { form.FormCreate(&form); });
  ShowWindow(window.hwnd(), show);
  UpdateWindow(window.hwnd());

  bool pictureHeld = true;
  MSG message;
  for (;;) {
    // The first time nothing is waiting, the window has painted and what it painted is on screen.
    if (pictureHeld && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      pictureHeld = false;
      dispatcher.run([&] { pictures.decodeHeld(); });
    }
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    if (window.takeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
