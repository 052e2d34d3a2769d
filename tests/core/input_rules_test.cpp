// The input rules every view feeds: presses and releases, double clicks, keys, the focus and Tab.
#include "board/input_rules.h"

#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

// A started game with the input rules over it, and a count of the clicks on every control.
class Input : public ::testing::Test {
 public:
  // The game is started first and its click handlers are replaced after that. A click is then only
  // noted and answers nothing, so the tiles stay as the opening deal left them however often a
  // test clicks.
  void SetUp() override {
    g.start();
    for (TxpButton& b : g.form.tiles) count(b);
    count(g.form.goButton);
    count(g.form.publisherLink);
    count(g.form.developerLink);
  }
  // Overwrites the control's own OnClick, so it suits only tests that don't need the game to
  // react. The sender is kept as a pointer, which lets a test check which control was clicked and
  // in what order.
  void count(TControl& c) {
    c.OnClick = [this](TObject* sender) { clicked.push_back(static_cast<TControl*>(sender)); };
  }
  // The tiles by number, Go as the 26th.
  TxpButton& tile(int n) { return n == kTiles + 1 ? g.form.goButton : g.form.tile(n); }
  // The stops Tab reaches from where the focus is, `n` times over.
  std::vector<TControl*> tabs(int n, bool backwards = false) {
    // The walk starts from the current focus and leaves it on the last stop reached, so a second
    // call goes on from there. A null entry would mean that the Tab left no control focused.
    std::vector<TControl*> reached;
    for (int i = 0; i < n; ++i) {
      input.keyDown({.key = Key::Tab, .shift = backwards});
      reached.push_back(g.form.ActiveControl);
    }
    return reached;
  }
  // Builds the expected list for a comparison by address. The order counts, and 26 stands for Go
  // as in tile().
  std::vector<TControl*> tiles(std::initializer_list<int> numbers) {
    std::vector<TControl*> list;
    for (int n : numbers) list.push_back(&tile(n));
    return list;
  }

  // The game has to be declared before the rules: members are built in this order, and the rules
  // are given its form and dispatcher.
  Game g;
  InputRules input{g.form, g.dispatcher};
  std::vector<TControl*> clicked;
};

// What the pointer does, step by step, on the control a case is about (`c`) or elsewhere.
enum class Step { Down, DoubleClick, UpOver, UpElsewhere, Leave, Enter, Hide, Show, Disable };

// One row of the pointer table. The steps run in order on a single control, and both expectations
// are read after the last step, before the control is put back to rest.
struct PointerCase {
  const char* what;
  bool onLink;  // the case's control is the publisher's link, else tile 5
  std::vector<Step> steps;
  int clicks;
  bool pressedAtEnd;
};

// DoubleClick stands for the second press only, so a whole double click is Down, UpOver,
// DoubleClick, UpOver. On a tile that second press counts like the first and gives 2 clicks; on a
// link it is no press, so its release adds nothing to the 1.
const PointerCase kPointerCases[] = {
    {"a press and a release over it click once", false, {Step::Down, Step::UpOver}, 1, false},
    {"while held it looks pressed", false, {Step::Down}, 0, true},
    {"a release away from it clicks nothing", false, {Step::Down, Step::UpElsewhere}, 0, false},
    {"leaving while held lets the pressed look go", false, {Step::Down, Step::Leave}, 0, false},
    {"coming back while held presses it again and the release clicks",
     false,
     {Step::Down, Step::Leave, Step::Enter, Step::UpOver},
     1,
     false},
    {"a release with no press clicks nothing", false, {Step::UpOver}, 0, false},
    {"a hidden tile takes no press", false, {Step::Hide, Step::Down, Step::UpOver}, 0, false},
    {"a disabled tile takes no press", false, {Step::Disable, Step::Down, Step::UpOver}, 0, false},
    {"a tile hidden while held forgets its press, even when it shows again",
     false,
     {Step::Down, Step::Hide, Step::Show, Step::UpOver},
     0,
     false},
    {"a double click on a tile clicks twice",
     false,
     {Step::Down, Step::UpOver, Step::DoubleClick, Step::UpOver},
     2,
     false},
    {"the second press of a double click on a tile looks pressed",
     false,
     {Step::Down, Step::UpOver, Step::DoubleClick},
     1,
     true},
    {"a double click on a link opens it once",
     true,
     {Step::Down, Step::UpOver, Step::DoubleClick, Step::UpOver},
     1,
     false},
    {"a link clicks on a release over it", true, {Step::Down, Step::UpOver}, 1, false},
    {"a hidden link takes nothing", true, {Step::Hide, Step::Down, Step::UpOver}, 0, false},
};

// All the cases share one game and one set of rules, so each must undo what it did to the control
// before the next begins.
TEST_F(Input, PointerPressesAndReleases) {
  for (const PointerCase& c : kPointerCases) {
    SCOPED_TRACE(c.what);
    clicked.clear();
    // The link and the tile are of different types with no common one for the conditional to pick,
    // hence the cast to the base they share.
    TControl& control = c.onLink ? static_cast<TControl&>(g.form.publisherLink) : tile(5);
    for (Step step : c.steps) {
      switch (step) {
        case Step::Down: input.pointerDown(control); break;
        case Step::DoubleClick: input.doubleClick(control); break;
        case Step::UpOver: input.pointerUp(&control); break;
        // Tile 6 was never pressed, so this release must click neither the case's control nor tile
        // 6 itself.
        case Step::UpElsewhere: input.pointerUp(&tile(6)); break;
        case Step::Leave: input.pointerLeave(control); break;
        case Step::Enter: input.pointerEnter(control); break;
        // Hide, Show and Disable each run as an event of their own, so what the dispatcher runs
        // after an event has seen the new state before the next step. Hiding and showing within
        // one event would leave no moment at which the tile was found hidden.
        case Step::Hide: g.run([&] { control.Visible = false; }); break;
        case Step::Show: g.run([&] { control.Visible = true; }); break;
        case Step::Disable: g.run([&] { tile(5).Enabled = false; }); break;
      }
    }
    // The expected list is the control repeated c.clicks times, and empty for 0. A click on any
    // other counted control therefore fails the case as well.
    EXPECT_EQ(clicked, std::vector<TControl*>(c.clicks, &control));
    EXPECT_EQ(control.Pressed, c.pressedAtEnd);
    // Each case starts from rest.
    input.pointerUp(nullptr);
    // A control left hidden or disabled would refuse the presses of the later cases. Tile 5 is
    // enabled again even after a link's case, where that changes nothing.
    g.run([&] {
      control.Visible = true;
      tile(5).Enabled = true;
    });
  }
}

// Focus moves on the press. The link's press leaves it on tile 12 instead of clearing it, so
// clicking a link does not lose the player's place.
TEST_F(Input, APressFocusesATileButNeverALink) {
  input.pointerDown(tile(12));  // a blank border tile still takes the focus it is clicked into
  input.pointerUp(&tile(12));
  EXPECT_EQ(g.form.ActiveControl, &tile(12));
  EXPECT_TRUE(tile(12).Focused);
  input.pointerDown(g.form.publisherLink);
  EXPECT_EQ(g.form.ActiveControl, &tile(12));
}

// Disabling and hiding differ here. A disabled tile only loses its frame and gets it back when
// enabled, because the pointer is still known to be over it; a hidden one needs a new
// pointerEnter.
TEST_F(Input, TheHoverFrameFollowsThePointerOnlyOverAControlThatTakesInput) {
  input.pointerEnter(tile(5));
  EXPECT_TRUE(tile(5).Hovered);
  input.pointerEnter(tile(6));  // the leave of 5 went elsewhere, as when a tile vanished under it
  EXPECT_FALSE(tile(5).Hovered);
  EXPECT_TRUE(tile(6).Hovered);
  g.run([&] { tile(6).Enabled = false; });
  EXPECT_FALSE(tile(6).Hovered);
  g.run([&] { tile(6).Enabled = true; });
  EXPECT_TRUE(tile(6).Hovered) << "enabled again under a pointer that has not moved";
  input.pointerLeave(tile(6));
  EXPECT_FALSE(tile(6).Hovered);

  input.pointerEnter(tile(6));
  g.run([this] { tile(6).Visible = false; });
  g.run([this] { tile(6).Visible = true; });
  EXPECT_FALSE(tile(6).Hovered) << "a tile hidden under the pointer forgets it until it is told again";
}

// Three moves are sent and one arrives: the first finds the text on show, the second finds it
// hidden and the third meets a control without a handler.
TEST_F(Input, PointerMovesReachOnlyAControlOnShow) {
  int moves = 0;
  g.form.publisherText.OnMouseMove = [&moves](TObject*) { ++moves; };
  input.pointerMove(g.form.publisherText);
  g.form.publisherText.Visible = false;
  input.pointerMove(g.form.publisherText);
  input.pointerMove(tile(1));  // no move handler: nothing happens
  EXPECT_EQ(moves, 1);
}

// Activation is a whole click in one call, with no press or release around it. The link and tile 3
// are noted in the order activated, and the hidden tile 4 is left out.
TEST_F(Input, AScreenReadersPressClicksOnceAndOnlyWhatTakesInput) {
  input.activate(g.form.developerLink);
  input.activate(tile(3));
  g.form.tile(4).Visible = false;
  input.activate(tile(4));
  EXPECT_EQ(clicked, (std::vector<TControl*>{&g.form.developerLink, &tile(3)}));
}

// Space and Enter on the control with the focus: pressed while down, a click when they come up.
struct KeyCase {
  // One row of the key table. The function gets the whole fixture, so it can check the state
  // between two keys; the click count is compared once it returns.
  const char* what;
  std::function<void(Input&)> play;  // with tile 5 focused
  int clicks;
};

// The rows turn on one rule: a click needs the key to go down and come up on the same control with
// nothing in between that lets the press go. Otherwise the key coming up finds no press and does
// nothing.
const KeyCase kKeyCases[] = {
    {"Space clicks when it comes up",
     [](Input& t) {
       t.input.keyDown({.key = Key::Space});
       EXPECT_TRUE(t.tile(5).Pressed);
       EXPECT_TRUE(t.clicked.empty());
       t.input.keyUp(Key::Space);
     },
     1},
    {"Enter held down clicks once",
     [](Input& t) {
       t.input.keyDown({.key = Key::Enter});
       // With the first one that makes four key-downs for a single key-up, and still one click.
       for (int i = 0; i < 3; ++i) t.input.keyDown({.key = Key::Enter, .repeat = true});
       t.input.keyUp(Key::Enter);
     },
     1},
    {"a key that comes up without going down clicks nothing", [](Input& t) { t.input.keyUp(Key::Space); }, 0},
    {"a key with Control or Alt clicks nothing",
     [](Input& t) {
       // Only the key-down carries the modifier, so the refusal has to happen there; the key-up
       // then has no press to finish.
       t.input.keyDown({.key = Key::Enter, .command = true});
       t.input.keyUp(Key::Enter);
     },
     0},
    {"the focus moving away while the key is down lets it go",
     [](Input& t) {
       // Tab moves the focus off tile 5 while Space is held. The release must click neither the
       // tile left behind nor the one now focused.
       t.input.keyDown({.key = Key::Space});
       t.input.keyDown({.key = Key::Tab});
       t.input.keyUp(Key::Space);
     },
     0},
    {"a tile hidden while the key is down takes the key and the focus along",
     [](Input& t) {
       // The first release shows that the press was forgotten. The second full stroke shows that
       // the focus went too, since a visible tile 5 with the focus would have been clicked.
       t.input.keyDown({.key = Key::Space});
       t.g.run([&t] { t.tile(5).Visible = false; });
       t.g.run([&t] { t.tile(5).Visible = true; });
       t.input.keyUp(Key::Space);
       t.input.keyDown({.key = Key::Space});
       t.input.keyUp(Key::Space);
     },
     0},
    {"the window losing its activation lets the key go",
     [](Input& t) {
       // Coming back to the window restores the focus but not the press, so a key released after
       // the return does nothing.
       t.input.keyDown({.key = Key::Space});
       t.input.windowDeactivated();
       EXPECT_FALSE(t.tile(5).Focused);
       t.input.windowActivated();
       t.input.keyUp(Key::Space);
     },
     0},
    {"with no control focused the keys click nothing",
     [](Input& t) {
       t.input.focusIn(nullptr);
       t.input.keyDown({.key = Key::Enter});
       t.input.keyUp(Key::Enter);
     },
     0},
};

// The order of the preparation matters. Activating the window with no focus set puts the focus on
// the first stop, so tile 5 is focused after that, and only once it is visible again.
TEST_F(Input, SpaceAndEnter) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.what);
    clicked.clear();
    g.run([this] { tile(5).Visible = true; });
    input.windowActivated();
    input.focusIn(&tile(5));
    c.play(*this);
    EXPECT_EQ(clicked.size(), static_cast<std::size_t>(c.clicks));
    for (TControl* t : clicked) EXPECT_EQ(t, &tile(5));
    EXPECT_FALSE(tile(5).Pressed);
  }
}

// Of the four keys only the first counts: the second is a repeat, the third has a modifier and no
// tile carries 0. In this deal the digit 3 is on tile 3.
TEST_F(Input, DigitKeysAnswerOnceAndNotAsShortcuts) {
  input.keyDown({.key = Key::Digit, .digit = '3'});
  input.keyDown({.key = Key::Digit, .digit = '3', .repeat = true});
  input.keyDown({.key = Key::Digit, .digit = '4', .command = true});
  input.keyDown({.key = Key::Digit, .digit = '0'});
  EXPECT_EQ(clicked, tiles({3}));
  EXPECT_EQ(g.form.ActiveControl, &tile(3)) << "the focus goes to the tile the key answered with";
}

// There are ten stops at the start, the nine answer tiles and Go, so the eleventh Tab is back on
// tile 1. Three steps backwards from there give 26, 9 and 8.
TEST_F(Input, TabPassesByBlankAndHiddenTilesAndGoesRound) {
  // At start the border tiles are blank and the message hidden.
  EXPECT_EQ(tabs(11), tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 1}));
  EXPECT_EQ(tabs(3, true), tiles({26, 9, 8}));

  // Clearing the focus makes the next Tab begin at the first stop again. With tile 2 hidden it is
  // stepped over both ways: 1, 3, then back to 1.
  input.focusIn(nullptr);
  g.run([this] { tile(2).Visible = false; });
  EXPECT_EQ(tabs(2), tiles({1, 3}));
  EXPECT_EQ(tabs(1, true), tiles({1}));
}

// A blank tile is no stop but can hold the focus after a press, so Tab needs its place in the
// order: from 12 the next stop is Go and the previous one is 9. It is pressed again in between
// because the first Tab moved the focus to Go.
TEST_F(Input, FromABlankTileTabGoesOnFromItsPlace) {
  input.pointerDown(tile(12));
  input.pointerUp(&tile(12));
  EXPECT_EQ(tabs(1), tiles({26}));
  input.pointerDown(tile(12));
  input.pointerUp(&tile(12));
  EXPECT_EQ(tabs(1, true), tiles({9}));
}

// The message comes between the last answer tile and Go. The list is written out because tiles()
// can name only the tiles and Go.
TEST_F(Input, TheMessageIsAStopWhileItShows) {
  g.run([this] { g.form.message.Visible = true; });
  input.focusIn(&tile(9));
  EXPECT_EQ(tabs(2), (std::vector<TControl*>{&g.form.message, &g.form.goButton}));
}

// Uses a plain game instead of the fixture, whose replaced click handlers would keep the answers
// from reaching the game. Eight perfect rounds lead from level 1 to the final at level 9, where 25
// tiles and Go make 26 stops; index 9 is thus tile 10.
TEST(InputInTheFinal, TheBorderTilesCarryDigitsAndAreStops) {
  Game g;
  InputRules input{g.form, g.dispatcher};
  g.start();
  g.playPerfectlyUpTo(9);
  g.advance(1300);
  const std::vector<TControl*> stops = input.tabStops();
  ASSERT_EQ(stops.size(), 26u);
  EXPECT_EQ(stops[9], &g.form.tile(10));
  EXPECT_EQ(stops[24], &g.form.tile(25));
  EXPECT_EQ(stops[25], &g.form.goButton);
}

// Nothing has the focus until the window is first activated. That activation both sets the focus
// on the form and reports it through focusToShow, so that the view can move its own.
TEST_F(Input, TheFirstStopHasTheFocusOnceTheWindowIsActive) {
  EXPECT_EQ(g.form.ActiveControl, nullptr);
  input.windowActivated();
  EXPECT_EQ(g.form.ActiveControl, &tile(1));
  EXPECT_EQ(input.focusToShow(), &tile(1));
  input.keyDown({.key = Key::Space});
  input.keyUp(Key::Space);
  EXPECT_EQ(clicked, tiles({1})) << "Space works from the start";

  // Back in the window, the control that had the focus has it again and the view is told so.
  input.focusIn(&tile(7));
  // A focus the view reported itself leaves nothing to show, so the tile 7 that focusToShow
  // returns at the end comes from the window being activated again.
  input.windowDeactivated();
  input.windowActivated();
  EXPECT_EQ(g.form.ActiveControl, &tile(7));
  EXPECT_EQ(input.focusToShow(), &tile(7));
}

TEST_F(Input, WithTheFirstTileGoneTheFirstStopLeftTakesTheFocus) {
  g.run([this] { tile(1).Visible = false; });
  input.windowActivated();
  EXPECT_EQ(g.form.ActiveControl, &tile(2));
}

// The focus travels both ways. What the view reports through focusIn is not handed back to it,
// while a focus set by a handler is returned by focusToShow once and then dropped, so the view
// does not move it twice.
TEST_F(Input, TheViewsFocusAndAHandlersFocusMeet) {
  input.focusIn(&tile(3));
  EXPECT_EQ(g.form.ActiveControl, &tile(3)) << "the form learns where the view's focus went";
  EXPECT_EQ(input.focusToShow(), nullptr) << "nothing to move";

  g.run([this] { g.form.ActiveControl = &tile(5); });
  EXPECT_EQ(input.focusToShow(), &tile(5));
  EXPECT_EQ(input.focusToShow(), nullptr) << "moved once";

  input.focusIn(&g.form.publisherLink);
  EXPECT_EQ(g.form.ActiveControl, nullptr) << "a text takes no focus";
  input.focusIn(&tile(5));
  g.run([this] { tile(5).Visible = false; });
  EXPECT_EQ(g.form.ActiveControl, nullptr) << "a vanishing tile takes the focus along";
  EXPECT_FALSE(tile(5).Focused);
}

}  // namespace
