// The game's window as a screen reader reads it on Windows: the real window over the core's game,
// read in its own process through oleacc and IAccessible, the calls a screen reader makes.
#include <windows.h>
// After windows.h, which they need.
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "board/spoken.h"
#include "core/game_fixture.h"
#include "windows/main_window.h"
#include "windows/wide_text.h"

namespace {

// Owns one reference to a COM object and gives it back with Release. It takes over a reference the
// caller already holds and adds none, so a borrowed pointer needs an AddRef before it is wrapped.
// Declaring the moves rules out copies, so no reference is released twice.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* p) : p_(p) {}
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  // The swap leaves the old pointer in the other Ref, whose destructor releases it. Assigning an
  // empty temporary therefore releases the held object by the end of that statement.
  Ref& operator=(Ref&& other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~Ref() {
    if (p_ != nullptr) p_->Release();
  }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  // For calls that hand back a reference through a pointer argument. Use it on an empty Ref: a
  // pointer already held would be overwritten without its Release.
  T** out() { return &p_; }

 private:
  T* p_ = nullptr;
};

// IAccessible calls name their target by a VT_I4 variant: CHILDID_SELF is the object itself, any
// other number one of its simple children.
VARIANT self(long child = CHILDID_SELF) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = child;
  return v;
}

// Calls one of the string getters, passed as a member pointer so that name, value, description and
// action share the same handling. A property the object lacks comes back as an empty string.
std::wstring text(IAccessible* object, long child,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  BSTR said = nullptr;
  // A getter may succeed with S_FALSE and no string, which FAILED does not catch, so the null
  // check is needed as well.
  if (FAILED((object->*get)(self(child), &said)) || said == nullptr) return {};
  std::wstring text(said, SysStringLen(said));
  // The caller owns the returned BSTR, so it is freed once its characters are copied.
  SysFreeString(said);
  return text;
}

// The same for role and state. A failed call or a variant that is not VT_I4 gives -1, which
// matches no role constant.
long number(IAccessible* object, long child,
            HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
  VARIANT said;
  VariantInit(&said);
  if (FAILED((object->*get)(self(child), &said)) || said.vt != VT_I4) return -1;
  return said.lVal;
}

// One node as a screen reader meets it: an object of its own, or a child id of its parent.
struct Heard {
  Ref<IAccessible> object;
  long child = CHILDID_SELF;
  long role = 0, state = 0;
  std::string name, value, description, action;

  // A state that could not be read is -1, with all bits set, so such a node counts as not shown.
  bool shown() const { return (state & STATE_SYSTEM_INVISIBLE) == 0; }
};

// Reads every property at once, so a Heard is a snapshot: later changes in the window show only in
// a node heard again. The reference is kept with it so that the node can still be pressed or
// focused.
Heard hear(Ref<IAccessible> object, long child = CHILDID_SELF) {
  Heard h;
  IAccessible* a = object.get();
  h.role = number(a, child, &IAccessible::get_accRole);
  h.state = number(a, child, &IAccessible::get_accState);
  h.name = narrow(text(a, child, &IAccessible::get_accName));
  h.value = narrow(text(a, child, &IAccessible::get_accValue));
  h.description = narrow(text(a, child, &IAccessible::get_accDescription));
  h.action = narrow(text(a, child, &IAccessible::get_accDefaultAction));
  h.object = std::move(object);
  h.child = child;
  return h;
}

// Asks for the client area's object, not that of the whole window with its frame. On failure the
// test is marked failed and the Ref comes back empty, so callers that go on must check it.
Ref<IAccessible> objectOf(HWND hwnd) {
  Ref<IAccessible> object;
  const HRESULT result = AccessibleObjectFromWindow(
      hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(object.out()));
  EXPECT_EQ(result, S_OK) << "no accessible object for the window";
  return object;
}

// The children as AccessibleChildren gives them.
std::vector<Heard> childrenOf(IAccessible* parent) {
  long count = 0;
  EXPECT_EQ(parent->get_accChildCount(&count), S_OK);
  // Each child fills one slot; a negative count is taken as zero so that it cannot become a huge
  // size.
  std::vector<VARIANT> found(static_cast<std::size_t>(std::max(count, 0L)));
  long got = 0;
  if (count > 0) {
    EXPECT_EQ(AccessibleChildren(parent, 0, count, found.data(), &got), S_OK);
  }
  EXPECT_EQ(got, count);
  std::vector<Heard> heard;
  for (long i = 0; i < got; ++i) {
    VARIANT& v = found[static_cast<std::size_t>(i)];
    if (v.vt == VT_DISPATCH) {
      // The variant carries its own reference to the child. QueryInterface adds a second one for
      // the Ref, so the variant's must be released here.
      Ref<IAccessible> child;
      EXPECT_EQ(v.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(child.out())),
                S_OK);
      v.pdispVal->Release();
      heard.push_back(hear(std::move(child)));
    } else if (v.vt == VT_I4) {
      // A simple child has no object: it is reached through the parent with its id. Each such
      // Heard releases the parent when it goes, so each needs its own AddRef.
      parent->AddRef();
      heard.push_back(hear(Ref<IAccessible>(parent), v.lVal));
    } else {
      ADD_FAILURE() << "a child of type " << v.vt;
    }
  }
  return heard;
}

// Handles whatever is queued and returns without waiting for more. Tests call it after an action
// so that posted messages take effect before the window is read again.
void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Runs the game and its real window on the test's own thread, with the accessible client object as
// the way in. The helpers read the children afresh on each call, so what they return reflects the
// window at that moment.
class ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    window = std::make_unique<MainWindow>(g.form, g.dispatcher);
    // The scale comes from the window and is set before the game starts; the sync hook is also in
    // place by then, so the window follows the game from its first step.
    g.form.PictureScale = window->scale();
    g.dispatcher.afterEach([this] { window->sync(); });
    g.start();
    ShowWindow(window->hwnd(), SW_SHOW);
    pump();
    client = objectOf(window->hwnd());
    ASSERT_NE(client.get(), nullptr);
  }
  void TearDown() override {
    // The order matters: the accessible object is released while its window still exists, and COM
    // is closed only after both are gone.
    client = Ref<IAccessible>();
    window.reset();
    pump();
    CoUninitialize();
  }

  std::vector<Heard> children() {
    return client.get() != nullptr ? childrenOf(client.get()) : std::vector<Heard>{};
  }
  std::vector<Heard> withRole(long role) {
    std::vector<Heard> all = children(), kept;
    for (Heard& h : all) {
      if (h.role == role) kept.push_back(std::move(h));
    }
    return kept;
  }
  std::vector<std::pair<std::string, std::string>> gauges() {
    std::vector<std::pair<std::string, std::string>> said;
    for (const Heard& h : withRole(ROLE_SYSTEM_PROGRESSBAR)) said.emplace_back(h.name, h.value);
    return said;
  }
  // Gives the first button with that name. If there is none, the test fails and an empty Heard
  // comes back, which press() stops at because its object is null.
  Heard button(const std::string& name) {
    for (Heard& h : withRole(ROLE_SYSTEM_PUSHBUTTON)) {
      if (h.name == name) return std::move(h);
    }
    ADD_FAILURE() << "no button is named " << name;
    return {};
  }
  // Presses as a screen reader would, through the default action, then pumps so that the result
  // can be read at once. The call must return S_OK even where the press changes nothing, as for a
  // disabled tile.
  void press(const Heard& h) {
    ASSERT_NE(h.object.get(), nullptr);
    EXPECT_EQ(h.object->accDoDefaultAction(self(h.child)), S_OK) << h.name;
    pump();
  }

  Game g;
  std::unique_ptr<MainWindow> window;
  Ref<IAccessible> client;
};

TEST_F(ScreenReader, ReadsTheWindowAtStartUpAsTheDesktopDoes) {
  // hear() takes over a reference, so the client gets an extra one here and stays valid for the
  // rest of the test.
  const Heard whole = hear([&] {
    client->AddRef();
    return Ref<IAccessible>(client.get());
  }());
  EXPECT_EQ(whole.role, ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(whole.name, g.form.Caption);

  const std::vector<Heard> all = children();
  std::vector<std::string> buttons, texts;
  for (const Heard& h : all) {
    EXPECT_TRUE(h.shown()) << h.name << " is a child but not on show";
    EXPECT_FALSE(h.name.empty()) << "a nameless child of role " << h.role;
    EXPECT_NE(h.role, ROLE_SYSTEM_GRAPHIC) << "pictures are decoration";
    if (h.role == ROLE_SYSTEM_PUSHBUTTON) {
      buttons.push_back(h.name);
      EXPECT_EQ(h.action, "Press");
    }
    if (h.role == ROLE_SYSTEM_STATICTEXT) texts.push_back(h.name);
  }
  // Sorting makes the check independent of creation order. Strings compare by unsigned bytes, so
  // the digits come before the Cyrillic caption.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Перейти"}))
      << "the blank tiles are left out";

  // The last space is optional: both "14 : 2 =" and "14 : 2 = " match, while ":2" from the level
  // row does not.
  const std::regex problem(R"(^\d+ : 2 = ?$)");
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [&](const std::string& t) { return std::regex_match(t, problem); }),
            1)
      << "one text reads out the problem";
  for (const char* level : {":2", ":3", ":4", ":5", ":6", ":7", ":8", ":9", "Финал"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), level), texts.end()) << "the level row's " << level;

  EXPECT_EQ(gauges(), (std::vector<std::pair<std::string, std::string>>{{"Неправильные ответы", "0"},
                                                                        {"Правильные ответы", "0"}}));
  std::vector<std::pair<std::string, std::string>> counters;
  // A counter's name is just its number, so its description says what it counts. The other texts
  // have no description, which is how the counters are picked out.
  for (const Heard& h : withRole(ROLE_SYSTEM_STATICTEXT)) {
    if (!h.description.empty()) counters.emplace_back(h.name, h.description);
  }
  EXPECT_EQ(counters, (std::vector<std::pair<std::string, std::string>>{{"0", "Неправильные ответы"},
                                                                        {"0", "Правильные ответы"}}));

  const std::vector<Heard> links = withRole(ROLE_SYSTEM_LINK);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].name, g.form.publisherLink.Caption);
  EXPECT_EQ(links[1].name, g.form.developerLink.Caption);
  for (const Heard& link : links) {
    EXPECT_EQ(link.action, "Jump");
    EXPECT_NE(link.state & STATE_SYSTEM_LINKED, 0) << link.name;
  }
}

// What the focus events lead a screen reader to: each child window's own object.
// MSAA hands on what the board's table says: the controls it reads out, in creation order, each by
// its name, its description and the press it takes; a line end written as Windows writes it.
TEST_F(ScreenReader, TheChildrenAreWhatTheBoardsTableReadsOut) {
  g.run([this] {
    g.form.message.Lines = {"  Great!", "  Again"};
    g.form.message.Visible = true;
  });
  struct Told {
    std::string name, description;
    bool pressable;
    bool operator==(const Told&) const = default;
  };
  std::vector<Told> table, heard;
  for (const PlacedControl& placed : controlsInCreationOrder(g.form)) {
    const Spoken s = spokenOf(g.form, placed);
    if (!s.readOut) continue;
    std::string name;
    // Each "\n" in the table's name is expected as "\r\n" from the window, so "a\nb" must be heard
    // as "a\r\nb".
    for (const char c : s.name) name += c == '\n' ? std::string("\r\n") : std::string(1, c);
    table.push_back({name, s.description, s.pressable()});
  }
  // A node counts as pressable when it has a default action. Comparing whole lists also catches a
  // missing, extra or misplaced child.
  for (const Heard& h : children()) heard.push_back({h.name, h.description, !h.action.empty()});
  EXPECT_EQ(heard, table);
}

// Goes through the child windows themselves instead of the client object's children, so it also
// meets the blank tiles that the client's list leaves out.
TEST_F(ScreenReader, EachTileWindowIsTheButtonItShows) {
  int tiles = 0, blanks = 0;
  for (HWND child = GetWindow(window->hwnd(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    // The class name is compared without regard to case, and hidden windows are skipped: only
    // tiles on show are checked.
    if (lstrcmpiW(kind, L"Button") != 0 || !IsWindowVisible(child)) continue;
    wchar_t caption[32] = {};
    GetWindowTextW(child, caption, 32);
    const Heard tile = hear(objectOf(child));
    EXPECT_EQ(tile.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(tile.name, narrow(caption));
    // A blank tile stands for nothing: it is not read out.
    EXPECT_EQ(tile.shown(), caption[0] != L'\0') << narrow(caption);
    ++(caption[0] != L'\0' ? tiles : blanks);
  }
  // The nine digits and the "Перейти" button.
  EXPECT_EQ(tiles, 10);
  EXPECT_GT(blanks, 0) << "the border's blank tiles are on show at start";
}

TEST_F(ScreenReader, AnswersPressedByTheDefaultActionMoveTheGaugesAndCounters) {
  const std::string problem = g.form.problemLine.Caption;
  ASSERT_EQ(gauges().size(), 2u);
  // Picks a tile that is surely wrong: 1, or 2 when the quotient is 1. With a quotient of 7 it
  // presses 1.
  press(button(std::to_string(g.quotient() == 1 ? 2 : 1)));
  EXPECT_EQ(gauges()[0], (std::pair<std::string, std::string>{"Неправильные ответы", "1"}));
  g.advance(1000);
  pump();
  // The quotient is asked for again, so this press is right whether or not the wrong answer
  // changed the problem.
  press(button(std::to_string(g.quotient())));
  EXPECT_EQ(gauges()[1], (std::pair<std::string, std::string>{"Правильные ответы", "1"}));
  std::vector<std::string> counters;
  for (const Heard& h : withRole(ROLE_SYSTEM_STATICTEXT)) {
    if (!h.description.empty()) counters.push_back(h.name);
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"1", "1"}));
  EXPECT_NE(g.form.problemLine.Caption, problem);
  bool newProblemHeard = false;
  for (const Heard& h : withRole(ROLE_SYSTEM_STATICTEXT))
    newProblemHeard |= h.name == g.form.problemLine.Caption;
  EXPECT_TRUE(newProblemHeard) << "the next problem is read out";
}

TEST_F(ScreenReader, ADisabledTileSaysSoAndItsDefaultActionDoesNothing) {
  // The right tile is the one disabled, so a press that got through would show up as a right
  // answer.
  const int tile = g.rightTile();
  g.run([&] { g.form.tile(tile).Enabled = false; });
  const Heard disabled = button(g.form.tile(tile).Caption);
  EXPECT_NE(disabled.state & STATE_SYSTEM_UNAVAILABLE, 0);
  // The press itself is still accepted with S_OK; the game's own counts show that it had no
  // effect.
  press(disabled);
  EXPECT_EQ(g.game().rightAnswers, 0);
  EXPECT_EQ(g.game().wrongAnswers, 0);
}

TEST_F(ScreenReader, ALinksDefaultActionOpensItsSiteOnce) {
  const std::vector<Heard> links = withRole(ROLE_SYSTEM_LINK);
  ASSERT_EQ(links.size(), 2u);
  press(links[1]);
  // Exactly one address must be recorded, so a press handled twice fails here before the address
  // is read.
  ASSERT_EQ(g.urls.opened.size(), 1u);
  EXPECT_NE(g.urls.opened[0].find(g.form.developerLink.Caption), std::string::npos) << g.urls.opened[0];
}

TEST_F(ScreenReader, TheMessageIsReadAsATextAndTheNamesFollowTheLanguage) {
  g.playPerfectRound();
  pump();
  bool praised = false;
  // The praise must open the text, while the line about the next divisor may stand anywhere after
  // it.
  for (const Heard& h : withRole(ROLE_SYSTEM_STATICTEXT))
    praised |= h.name.find("Умница! Без единой ошибки!") == 0 &&
               h.name.find("Переходим к делению на 3") != std::string::npos;
  EXPECT_TRUE(praised) << "the message after a perfect round is read out";

  g.choose(g.form.englishItem);
  pump();
  // The nine right answers of the perfect round must survive the change of language; only the
  // names change.
  EXPECT_EQ(gauges(), (std::vector<std::pair<std::string, std::string>>{{"Wrong answers", "0"},
                                                                        {"Right answers", "9"}}));
  EXPECT_EQ(button("Next").role, ROLE_SYSTEM_PUSHBUTTON);
}

// What the value-change events said, while the test below listens.
std::vector<std::string>* heardValues = nullptr;

// A window event's hook: a system callback, with the system's calling convention on 32-bit Windows.
void CALLBACK onValueChange(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  Ref<IAccessible> source;
  VARIANT which;
  VariantInit(&which);
  // Turns the event's window, object and child ids into an object and a child id to read. An event
  // whose object cannot be had is passed over.
  if (AccessibleObjectFromEvent(hwnd, object, child, source.out(), &which) != S_OK) return;
  const Heard h = hear(std::move(source), which.lVal);
  heardValues->push_back(h.name + "=" + h.value);
}

// A screen reader hears of a painted gauge's new value through a window event, and reads the
// value from the object the event names.
TEST_F(ScreenReader, AGaugesNewValueIsAnnounced) {
  std::vector<std::string> values;
  // The hook is a plain function with no argument for user data, so it reaches the list through
  // this pointer, which must be set before events can arrive.
  heardValues = &values;
  // Listens to this process only, on all its threads. Out of context, the callback runs on this
  // thread while it handles messages, so the list needs no lock but nothing arrives without
  // pumping.
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                             onValueChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  press(button(std::to_string(g.quotient())));
  // The event may come after the press has been pumped, so this waits up to 20 times 10 ms and
  // stops at the first value.
  for (int i = 0; i < 20 && values.empty(); ++i) {
    Sleep(10);
    pump();
  }
  UnhookWinEvent(hook);
  // Comparing the whole list requires one announcement for the one gauge that changed, with the
  // new value already readable when the event arrives.
  EXPECT_EQ(values, std::vector<std::string>{"Правильные ответы=1"});
}

}  // namespace

// A screen reader moves the focus to a tile and finds it there; a text takes none.
TEST_F(ScreenReader, TheFocusIsTakenAndToldThroughTheObjects) {
  const Heard tile = button("5");
  ASSERT_NE(tile.object.get(), nullptr);
  EXPECT_NE(tile.state & STATE_SYSTEM_FOCUSABLE, 0);
  EXPECT_EQ(tile.object->accSelect(SELFLAG_TAKEFOCUS, self(tile.child)), S_OK);
  pump();
  VARIANT focused;
  VariantInit(&focused);
  ASSERT_EQ(client->get_accFocus(&focused), S_OK);
  // The focused tile must come back as an object of its own, not as a child id. The variant's
  // reference is released once the Ref has its own.
  ASSERT_EQ(focused.vt, VT_DISPATCH);
  Ref<IAccessible> object;
  ASSERT_EQ(focused.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(object.out())),
            S_OK);
  focused.pdispVal->Release();
  const Heard heard = hear(std::move(object));
  EXPECT_EQ(heard.name, "5");
  EXPECT_NE(heard.state & STATE_SYSTEM_FOCUSED, 0);
  // The form learns of it as of any focus move.
  ASSERT_NE(g.form.ActiveControl, nullptr);
  // The cast is unchecked and holds only because the focus was given to a tile, which is a
  // TxpButton.
  EXPECT_EQ(static_cast<const TxpButton*>(g.form.ActiveControl)->Caption, "5");

  for (const Heard& text : withRole(ROLE_SYSTEM_STATICTEXT)) {
    if (text.name != ":2") continue;
    EXPECT_EQ(text.state & STATE_SYSTEM_FOCUSABLE, 0);
    // A text refuses the focus with S_FALSE, which is a success code, so the exact value is
    // compared.
    EXPECT_EQ(text.object->accSelect(SELFLAG_TAKEFOCUS, self(text.child)), S_FALSE);
  }
}
