// What a view of the game implements, entry by entry, and what each entry must do. A view is a way
// to show the one game: the desktop's Qt window, the browser's page, the Win32 window. A new view is
// a folder of its own that implements this list and nothing else: no rule of the game, no fact of
// the Bin folder, no colour or face of its own.
//
// Seams (core/services.h), one implementation each:
//   FileStore::locate(name)       the path the store has the file `name` under ("\" may separate its
//                                 parts); "/" separators when it knows no better. Never throws.
//   FileStore::find(path)         Present for a regular file, Absent for a folder or nothing. The
//                                 page, which fetches its files, waits a few frames for the answer
//                                 and says Coming when it has not come by then. Never throws.
//   PictureLoader::loadFile       decodes a picture the core's JPEG header check has passed, turned
//                                 as its EXIF orientation says, scaled to exactly the size asked;
//                                 throws PictureError with the decoder's words when it cannot. It may
//                                 put the decode off, handing back the picture without its pixels
//                                 under a number: the page while the file is Coming, Windows until
//                                 its first frame is on screen. The view then runs
//                                 GameSession::decodeWaiting(number) through the dispatcher once the
//                                 wait is over, which decodes or throws there.
//   SoundDevice::open(path)       takes a sound in; closes the one before; throws SoundError
//                                 when it cannot; a file still Coming is left out that once, the one
//                                 before stopped. SoundDevice::play() starts it and returns at once.
//   UrlOpener::open(url)          hands the address to the system's browser, never waits; says
//                                 nothing when that fails.
//   ErrorBox::show(title,message) a box with an error sign and an OK button, modal: the board takes
//                                 no input until OK, and the game's timers go on beneath it. A
//                                 second error while one is on show comes over it, as a second box
//                                 does on the desktop and on Windows: the newest shows, and its OK
//                                 brings back the one it covered.
//   RandomSource::Randomize()     seeds once per run; Random(n) gives 0 .. n-1, each equally likely.
//
// The clock (core/clock.h), a Clock subclass:
//   startTimer(index, ms)         a timer that runs the form's timer `index` through the dispatcher
//                                 every `ms` milliseconds, never while another event is running.
//   stopTimer(index)              stops it; no tick of it comes afterwards.
//
// The window (FormView below):
//   made from the form            one control of the view for each of the form's controls, made in
//                                 creation order (board/control_order.h), with the menu bar.
//   sync()                        after every event: every control drawn from its data alone, in the
//                                 theme's colours and faces (core/theme.h) where the data leaves them
//                                 open.
//
// Input: the view hands the game what the person did, raw, and never decides what it means. It
// makes the board's input rules (board/input_rules.h) with its window, before it is attached, and
//   pointer events             pointerDown, pointerUp (with the control under the pointer),
//                              pointerEnter, pointerLeave, pointerMove on a control, and doubleClick
//                              in place of a double click's second press;
//   keys                       keyDown with its repeat, Shift and command (Control, Alt or the
//                              system key) flags, and keyUp, for Enter, Space, Tab and the digits;
//   the focus                  focusIn as the view's focus moves within the window, never for the
//                              focus the window loses with its activation; windowActivated and
//                              windowDeactivated with the window (the page: its tab on show and
//                              the system's focus on it, or not);
//   a screen reader's press    activate;
// go to the rules. The view draws the Pressed, Hovered and Focused flags they leave on each control,
// moves its focus where focusToShow() says after every event, and runs a menu choice through the
// dispatcher (dispatch() in core/dispatcher.h).
//
// Start-up (board/game_session.h): the view makes its services, a GameSession on them, hands it
// the built-in pictures and the screen's density with GameSession::place, makes its window and
// clock from the session's form and dispatcher, attaches them with GameSession::attach, runs
// GameSession::start, and shows the window. A view that fetches its files may first ask
// GameSession::firstPicture() which picture the first deal shows, to fetch it early (the page
// does, before it makes its window). Where the platform says the density changed (Qt: the
// window's screen, or its scale; Windows: WM_DPICHANGED), the view calls GameSession::rescale. The
// page decodes the pictures on show again at its own new scale (resize, a resolution media query)
// from the density the game started at, which stays the game's.
#pragma once

#include <cstdint>
#include <optional>

#include "core/controls.h"
#include "core/services.h"

// What a view drew of a control that shows a text: whether its window is on show, and the colour
// it painted the text in.
struct DrawnText {
  bool visible = false;
  std::uint8_t red = 0, green = 0, blue = 0;
};

// The window of a view, as the game sees it.
class FormView {
 public:
  virtual ~FormView() = default;
  // Brings everything shown in line with the form's data; only what changed need be touched.
  virtual void sync() = 0;
  // What the view itself drew of a control that shows a text, as its painter chose it, for the
  // conformance test's reports; none for a control it draws no text for, or where the view cannot
  // be asked (the page says what it drew itself).
  virtual std::optional<DrawnText> drawnText(const TControl&) { return std::nullopt; }
};

// Every seam a view gives the game.
struct ViewServices {
  FileStore& files;
  RandomSource& random;
  PictureLoader& pictures;
  SoundDevice& sound;
  UrlOpener& urls;
  ErrorBox& errorBox;
};
