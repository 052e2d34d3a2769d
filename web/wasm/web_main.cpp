// Kelmora in the browser's worker: the real services of the page, which the worker's script gives
// or hands to the page, the window's data, and the entry points the worker's queue calls with what
// the page hands over, one event at a time.
#include <emscripten.h>

#include <optional>
#include <string>

#include "board/game_session.h"
#include "board/input_rules.h"
#include "board/progress_book.h"
#include "core/dispatcher.h"
#include "game/progress_report.h"
#include "page_looks.h"  // made from web/protocol.json
#include "web/wasm/web_files.h"
#include "web/wasm/web_pictures.h"
#include "web/wasm/web_progress.h"
#include "web/wasm/web_services.h"
#include "web/wasm/web_sound.h"
#include "web/wasm/web_view.h"

namespace {

struct Game {
  WebFiles files;
  WebRandom random;
  WebPictureLoader pictures;
  WebSoundDevice sound;
  WebUrlOpener urls;
  WebErrorBox errorBox;
  GameSession session{{files, random, pictures, sound, urls, errorBox}};
  Dispatcher& dispatcher = session.dispatcher;
  Form& form = session.form;
  InputRules input{form, dispatcher};  // settles what the person did before the view syncs
  std::optional<WebView> view;         // made by kelmoraView
  WebClock clock;
  WebRecordStore records;  // loaded by the worker before the game starts
  WebPlayerPrompt prompt;
  WebProgressClock progressClock;
};

Game* game = nullptr;

// The window's view, once the page has had it made.
WebView* view() { return game && game->view ? &*game->view : nullptr; }

}  // namespace

extern "C" {

// The start, in four calls the page makes in turns of their own, so that none is a long stall on
// a phone. This one builds the game and its window; pictures are decoded at `pictureScale` device
// pixels per layout pixel.
EMSCRIPTEN_KEEPALIVE void kelmoraStart(double pictureScale) {
  if (game) return;
  game = new Game;
  Game& g = *game;
  // The worker decodes pictures on show again at each new scale of the page's, from the density
  // the game started at: the game's own stays.
  g.session.place(pagePicture(look::builtin::first, g.form.picture.Width, g.form.picture.Height),
                  pagePicture(look::builtin::background, g.form.background.Width, g.form.background.Height),
                  pictureScale);
}

// The course the page's link names, read when the first round is dealt.
EMSCRIPTEN_KEEPALIVE void kelmoraCourse(const char* text) {
  if (game) game->files.linkCourse = text;
}

// The path of the picture the game starts on, which the first deal is decided for now: the worker
// fetches it while the window is made.
EMSCRIPTEN_KEEPALIVE const char* kelmoraFirstPicture() {
  static std::string path;
  if (game) path = game->files.locate(game->session.firstPicture());
  return path.c_str();
}

// Has the page make the window's elements, or take those of the start-up look it came with. Their
// looks follow the start: the window as built, with the design's problem on the problem line, is
// never drawn over the start-up look.
EMSCRIPTEN_KEEPALIVE void kelmoraView() {
  if (!game || game->view) return;
  Game& g = *game;
  g.view.emplace(g.form, g.input);
  g.session.attach(*g.view, g.clock);
}

// Deals the first round, once, and hands the page the window's looks after it. The page is the active
// window from then on, so the first tile takes the focus.
EMSCRIPTEN_KEEPALIVE void kelmoraCreate() {
  static bool created = false;
  if (!game || !game->view || created) return;
  created = true;
  Game& g = *game;
  g.session.keepProgress({g.records, g.prompt, g.progressClock, g.records.keptOnThisDevice()});
  g.session.start();
  game->input.windowActivated();
}

// The person's input, each event in its turn, as the page's number of the control it reached: the
// input rules decide what it means when its turn comes.
EMSCRIPTEN_KEEPALIVE void kelmoraPointerDown(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.pointerDown(*c);
}

EMSCRIPTEN_KEEPALIVE void kelmoraDoubleClick(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.doubleClick(*c);
}

// The primary button came up over control `control`, or over none of them (-1).
EMSCRIPTEN_KEEPALIVE void kelmoraPointerUp(int control) {
  if (view()) game->input.pointerUp(view()->control(control));
}

EMSCRIPTEN_KEEPALIVE void kelmoraPointerEnter(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.pointerEnter(*c);
}

EMSCRIPTEN_KEEPALIVE void kelmoraPointerLeave(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.pointerLeave(*c);
}

EMSCRIPTEN_KEEPALIVE void kelmoraMouseMove(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.pointerMove(*c);
}

// A click with no pointer: a screen reader's, or Enter on a link.
EMSCRIPTEN_KEEPALIVE void kelmoraPress(int control) {
  if (TControl* c = view() ? view()->control(control) : nullptr) game->input.activate(*c);
}

// The file of a picture the game loaded while the file was on its way has come.
EMSCRIPTEN_KEEPALIVE void kelmoraPictureCame(int id) {
  if (game) game->dispatcher.run([id] { game->session.decodeWaiting(id); });
}

EMSCRIPTEN_KEEPALIVE void kelmoraMenu(int item) {
  if (TMenuItem* m = view() ? view()->menuItem(item) : nullptr) dispatch(game->dispatcher, m->OnClick, *m);
}

EMSCRIPTEN_KEEPALIVE void kelmoraTick(int timer) {
  if (!game || timer < 0 || timer >= static_cast<int>(game->session.timers.size())) return;
  TTimer& t = *game->session.timers[timer];
  dispatch(game->dispatcher, t.OnTimer, t);
}

// A key went down: its character ('1' to '9', ' ', '\r' or '\t'), with 256 added while it repeats and
// 512 with Shift.
EMSCRIPTEN_KEEPALIVE void kelmoraKeyDown(int key) {
  if (!game) return;
  const auto character = static_cast<char>(key & 0xff);
  KeyStroke stroke{.key = character == ' '    ? Key::Space
                          : character == '\r' ? Key::Enter
                          : character == '\t' ? Key::Tab
                                              : Key::Digit,
                   .digit = character,
                   .shift = (key & 0x200) != 0,
                   .repeat = (key & 0x100) != 0};
  game->input.keyDown(stroke);
}

EMSCRIPTEN_KEEPALIVE void kelmoraKeyUp(int key) {
  if (game) game->input.keyUp(key == ' ' ? Key::Space : key == '\r' ? Key::Enter : Key::Digit);
}

// The keyboard focus moved to control `index` of the page, or within the page to none of them (-1).
EMSCRIPTEN_KEEPALIVE void kelmoraFocus(int index) {
  if (view()) game->input.focusIn(view()->control(index));
}

// The page's tab became the active window again, or another window, another tab or none did.
EMSCRIPTEN_KEEPALIVE void kelmoraActivated() {
  if (view()) game->input.windowActivated();
}

EMSCRIPTEN_KEEPALIVE void kelmoraDeactivated() {
  if (view()) game->input.windowDeactivated();
}

// The answer to who is playing: a name chosen or typed, or none.
EMSCRIPTEN_KEEPALIVE void kelmoraWhoIsPlaying(const char* name) {
  if (game) game->dispatcher.run([name = std::string(name)] { game->session.whoIsPlaying(name); });
}

EMSCRIPTEN_KEEPALIVE void kelmoraPlayWithNoName() {
  if (game) game->dispatcher.run([] { game->session.whoIsPlaying(std::nullopt); });
}

// A record's write to IndexedDB failed after the game went on.
EMSCRIPTEN_KEEPALIVE void kelmoraRecordingFailed(const char* why) {
  if (game) game->dispatcher.run([why = std::string(why)] { game->session.recordingFailed(why); });
}

// The teacher's report of every child kept on this device, as a page in the game's language and as
// CSV; each stays the worker's until the next call.
EMSCRIPTEN_KEEPALIVE const char* kelmoraProgressReport() {
  static std::string page;
  if (!game) return "";
  page = progressReportHtml(ProgressBook(game->records).records(), game->session.game().language,
                            game->progressClock.localDateTime());
  return page.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kelmoraProgressCsv() {
  static std::string csv;
  if (!game) return "";
  csv = progressCsv(ProgressBook(game->records).records());
  return csv.c_str();
}

// The names of the children kept, one a line, in the order they were first kept.
EMSCRIPTEN_KEEPALIVE const char* kelmoraProgressNames() {
  static std::string names;
  names.clear();
  if (game)
    for (const std::string& name : ProgressBook(game->records).names()) names += name + '\n';
  return names.c_str();
}

// Erases the record of the child kept under `name` (empty: play with no name): 1 when there was one.
EMSCRIPTEN_KEEPALIVE int kelmoraEraseChild(const char* name) {
  return game && ProgressBook(game->records).eraseChild(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kelmoraEraseAll() {
  if (game) ProgressBook(game->records).eraseAll();
}

}  // extern "C"
