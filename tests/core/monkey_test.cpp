// The monkey: long random mixes of every input on the headless core, the rules checked after every
// event, and a perfect player who must still win the game from wherever the chaos left it.
//
// KELMORA_MONKEY_EVENTS sets how many events a run has (a short run by default), and
// KELMORA_MONKEY_SEED the seed of its first episode; each later episode takes the next seed.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/input_rules.h"
#include "doubles/seeded_random.h"
#include "game_fixture.h"
#include "lang/texts.h"
#include "media/bin_files.h"
#include "media/link_settings.h"

namespace {

constexpr std::int64_t kShortRunEvents = 150'000;

// How one episode's chaos plays.
struct Profile {
  const char* name;
  double rightShare;  // of the tile clicks, the share aimed at the tile with the answer; the rest miss
  bool onlyRight;     // never clicks a wrong tile: pauses instead
  int pauseMs;        // the usual pause between two inputs: 0 .. pauseMs
  bool longPauses;    // now and then waits for whole animations, or far longer
  bool breaksFiles;   // files in Bin go bad and come back
};

constexpr std::array<Profile, 7> kProfiles = {{
    {"a child at play", 0.8, false, 700, true, false},
    {"hammering at random", 0.15, false, 700, true, false},
    {"never the right tile", 0.0, false, 300, true, false},
    {"fast fingers", 0.7, false, 40, true, false},
    {"a quick child who never errs", 1.0, true, 60, false, false},
    {"a machine that never errs", 1.0, true, 5, false, false},
    {"files going bad", 0.7, false, 700, true, true},
}};

// The quotient of "a : d = "; 0 for a text that is no such problem.
int quotientOf(const std::string& problem, int* divisor = nullptr) {
  int a = 0, d = 0;
  if (std::sscanf(problem.c_str(), "%d : %d =", &a, &d) != 2 || d == 0 || a % d != 0) return 0;
  if (divisor) *divisor = d;
  return a / d;
}

int captionValue(const std::string& caption) { return caption.empty() ? -1 : std::stoi(caption); }

// What the chaos has reached over a whole run: a run that never gets there proves little.
struct Coverage {
  std::bitset<10> levels;
  int reveals = 0, retries = 0, finalRetries = 0, victories = 0, platformErrors = 0;
};

// One game: the window's data over doubles of every seam, its clock virtual, its dice seeded.
struct World : FormWithDoubles<SeededRandom> {
  explicit World(std::uint32_t seed) : FormWithDoubles(seed) {
    dispatcher.Title = "Kelmora 1.0";
    clock.attach({&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4});
    dispatcher.afterEach([this] { clock.reconcile(); });
    for (const std::string& file : binFiles()) files.present.insert(file);
  }
  VirtualClock clock{dispatcher};
  InputRules input{form, dispatcher};
};

enum class Input { Click, Go, Menu, Link, Move, Wait, Break, Repair, DoubleClick, Digit, Tab, Key, Pointer };

struct Logged {
  std::int64_t at;  // virtual time, ms
  Input input;
  int arg;
};

class Episode {
 public:
  Episode(std::uint32_t seed, Coverage& coverage)
      : dice_(seed),
        profile_(kProfiles[seed % kProfiles.size()]),
        world_(seed * 2654435761u),
        coverage_(coverage) {
    world_.dispatcher.afterEach([this] { afterEvent(); });
  }

  const Profile& profile() const { return profile_; }
  std::int64_t events() const { return events_; }

  // Start-up, perfect play up to a random level, the chaos, then the perfect player to the
  // victory and a little chaos after it. Returns what went wrong, or "" when everything held.
  std::string run() {
    world_.dispatcher.run([this] { world_.form.FormCreate(&world_.form); });
    const int warmUpLevel = std::uniform_int_distribution<int>(1, 9)(dice_);
    if (!playPerfectly([this, warmUpLevel] { return form().Level >= warmUpLevel && roundUnderWay(); },
                       2000)) {
      return failure("the warm-up did not reach level " + std::to_string(warmUpLevel));
    }
    inChaos_ = true;
    for (int n = std::uniform_int_distribution<int>(0, 4000)(dice_); n > 0 && ok(); --n) chaos();
    inChaos_ = false;
    if (!ok()) return failure_;

    // The files come back before the perfect player starts: a game that a broken file has led
    // into a dead end stays there.
    for (auto* broken : {&world_.sound.broken, &world_.pictures.broken}) {
      brokenAtChaosEnd_.insert(broken->begin(), broken->end());
      broken->clear();
    }
    if (!playPerfectly([this] { return gameWon(); }, 3000)) {
      return failure("the perfect player did not reach the victory");
    }
    for (int n = 0; n < 30 && ok(); ++n) chaos();
    if (!gameWon()) fail("the victory went away");
    checkErrorBox();
    return failure_;
  }

 private:
  const TForm1& form() const { return world_.form; }
  bool ok() const { return failure_.empty(); }
  // The final answered through without a mistake lights its panel first; a broken victory sound
  // then stops the game there, won but without its flashing caption, and nothing is left to do.
  bool gameWon() const { return form().Label8.Visible || form().Panel[10].BevelOuter == TBevelCut::bvRaised; }
  bool dealing() const { return form().Timer4.Enabled && !form().Label8.Visible; }
  bool animating() const {
    return form().Timer1.Enabled || form().Timer2.Enabled || form().Timer3.Enabled || dealing();
  }
  bool roundUnderWay() const { return !form().Memo1.Visible && !animating(); }
  bool isFinal() const { return form().Gauge2.MaxValue == 25; }
  int roundLength() const { return isFinal() ? 25 : 9; }
  // A tile a person can click: on show, with an area, enabled.
  bool clickable(int tile) const {
    const TxpButton& b = form().xpButton[tile];
    return b.Visible && b.Width > 0 && b.Height > 0 && b.Enabled;
  }
  int answerOnShow() const { return quotientOf(form().Panel[1].Caption); }
  // A tile that a person who knows the answer would click; 0 if none is on show.
  int rightTile() const {
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      const TxpButton& b = form().xpButton[t];
      if (t > kLastAnswerTile && form().Level != 9) break;
      if (clickable(t) && b.Font.Color != clGreen && captionValue(b.Caption) == answerOnShow()) return t;
    }
    return 0;
  }

  // A child who knows every answer: waits for the blinks, the reveal and the deal-in, answers the
  // problem on show, and presses Go when there is nothing to answer.
  template <typename Done>
  bool playPerfectly(Done done, int maxInputs) {
    for (int n = 0; n < maxInputs && ok(); ++n) {
      if (done()) return true;
      if (animating()) {
        wait(100);
      } else if (const int t = form().Memo1.Visible ? 0 : rightTile()) {
        click(t);
      } else if (!pressGo()) {
        fail("stuck: nothing to answer, nothing moving, and the Go button refuses");
      }
    }
    return ok() && done();
  }

  // One random input.
  void chaos() {
    const int r = std::uniform_int_distribution<int>(0, 99)(dice_);
    if (r < 30) {
      clickSomeTile();
    } else if (r < 33) {
      doubleClickSomeTile();
    } else if (r < 37) {
      pressDigit();
    } else if (r < 39) {
      pressTab(pick(3) == 0);
    } else if (r < 41) {
      pressClickKey();
    } else if (r < 42) {
      wanderWithThePointer();
    } else if (r < 47) {
      pressGo();
    } else if (r < 49) {
      choose(pick(3));
    } else if (r < 50) {
      clickLink(pick(2) == 0 ? 2 : 4, pick(4) == 0);
    } else if (r < 54) {
      moveOver(pick(6));
    } else if (r < 56 && profile_.breaksFiles) {
      toggleFile(pick(static_cast<int>(files_.size())));
    } else {
      const int kind = profile_.longPauses ? pick(100) : 0;
      if (kind < 80) {
        wait(pick(profile_.pauseMs + 1));
      } else if (kind < 92) {
        constexpr int rhythms[] = {10, 50, 120, 400};
        wait(rhythms[pick(4)] * (1 + pick(3)));
      } else {
        wait(700 + pick(20000));
      }
    }
  }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

  void clickSomeTile() {
    const int right = rightTile();
    if (right != 0 && std::bernoulli_distribution(profile_.rightShare)(dice_)) return click(right);
    if (profile_.onlyRight) return wait(pick(profile_.pauseMs + 1));
    std::vector<int> tiles;  // any other tile on show
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      if (clickable(t) && captionValue(form().xpButton[t].Caption) != answerOnShow()) tiles.push_back(t);
    }
    if (tiles.empty()) return wait(pick(profile_.pauseMs + 1));
    click(tiles[pick(static_cast<int>(tiles.size()))]);
  }

  // A double click on a tile: two clicks, each judged.
  void doubleClickSomeTile() {
    std::vector<int> tiles;
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      if (clickable(t)) tiles.push_back(t);
    }
    if (tiles.empty()) return wait(pick(profile_.pauseMs + 1));
    const int tile = tiles[pick(static_cast<int>(tiles.size()))];
    click(tile);
    TxpButton& b = world_.form.xpButton[tile];
    // The second press of the double click, if the first click left the tile on show.
    if (clickable(tile) && ok())
      judged(tile, Input::DoubleClick, [this, &b] { world_.input.doubleClick(b); });
  }

  // A click on a tile through the input rules: a press and a release over it.
  void click(int tile) {
    TxpButton& b = world_.form.xpButton[tile];
    judged(tile, Input::Click, [this, &b] { world_.input.pointerDown(b); });
  }

  // A digit key, now and then held down: the first tile in Tab order that shows it answers, as a
  // click would, and takes the focus; a digit no tile shows does nothing, nor does the key's repeat.
  void pressDigit() {
    const int digit = 1 + pick(9);
    const char key = static_cast<char>('0' + digit);
    int target = 0;
    for (int t = kFirstAnswerTile; t <= kLastBorderTile && target == 0; ++t) {
      if (t > kLastAnswerTile && form().Level != 9) break;
      if (clickable(t) && captionValue(form().xpButton[t].Caption) == digit) target = t;
    }
    InputRules& input = world_.input;
    if (target != 0) {
      judged(
          target, Input::Digit, [&input, key] { input.keyDown({.key = Key::Digit, .digit = key}); }, false);
      expect(form().ActiveControl == &world_.form.xpButton[target], "a digit key left the focus elsewhere");
    } else {
      unchanged(Input::Digit, digit, [&input, key] { input.keyDown({.key = Key::Digit, .digit = key}); });
    }
    if (pick(4) == 0) {
      unchanged(Input::Digit, digit,
                [&input, key] { input.keyDown({.key = Key::Digit, .digit = key, .repeat = true}); });
    }
  }

  // Tab and Shift+Tab: the focus goes to the next stop round the order and the game stays as it was.
  void pressTab(bool backwards) {
    const std::vector<TControl*> stops = world_.input.tabStops();
    const auto at = std::find(stops.begin(), stops.end(), form().ActiveControl);
    unchanged(Input::Tab, backwards,
              [this, backwards] { world_.input.keyDown({.key = Key::Tab, .shift = backwards}); });
    if (stops.empty() || !ok()) return;
    const TControl* now = form().ActiveControl;
    if (at == stops.end()) {
      expect(std::find(stops.begin(), stops.end(), now) != stops.end(), "Tab stopped at no tab stop");
      return;
    }
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    const auto i = at - stops.begin();
    expect(now == stops[static_cast<std::size_t>(((backwards ? i - 1 : i + 1) % n + n) % n)],
           "Tab skipped a stop or went the wrong way");
  }

  // Space or Enter on the control with the focus, now and then held down: one click on a tile or
  // Go, nothing on the message or with no focus.
  void pressClickKey() {
    const Key key = pick(2) == 0 ? Key::Space : Key::Enter;
    InputRules& input = world_.input;
    const bool held = pick(4) == 0;
    const auto strike = [&input, key, held] {
      input.keyDown({.key = key});
      if (held) input.keyDown({.key = key, .repeat = true});
    };
    TControl* focused = form().ActiveControl;
    int tile = 0;
    for (int t = kFirstAnswerTile; t <= kGoButton; ++t) {
      if (focused == &world_.form.xpButton[t]) tile = t;
    }
    if (tile == kGoButton) {
      log(Input::Key, tile);
      strike();
      pressGo([&input, key] { input.keyUp(key); });
    } else if (tile != 0) {
      judged(tile, Input::Key, strike, false, [&input, key] { input.keyUp(key); });
    } else {
      unchanged(Input::Key, 0, [&input, key, strike] {
        strike();
        input.keyUp(key);
      });
    }
  }

  // The pointer over the board: entering and leaving tiles, a press released elsewhere, the window
  // coming back to the front. None of it answers anything.
  void wanderWithThePointer() {
    TxpButton& a = world_.form.xpButton[1 + pick(kGoButton)];
    TxpButton& b = world_.form.xpButton[1 + pick(kGoButton)];
    InputRules& input = world_.input;
    switch (pick(4)) {
      case 0: unchanged(Input::Pointer, 0, [&input, &a] { input.pointerEnter(a); }); break;
      case 1: unchanged(Input::Pointer, 1, [&input, &a] { input.pointerLeave(a); }); break;
      case 2:
        if (&a == &b) break;
        unchanged(Input::Pointer, 2, [&input, &a, &b] {
          input.pointerDown(a);
          input.pointerLeave(a);
          input.pointerUp(&b);
        });
        break;
      default: unchanged(Input::Pointer, 3, [&input] { input.windowActivated(); }); break;
    }
  }

  // Runs input that must leave the game as it was.
  template <typename Act>
  void unchanged(Input input, int arg, Act act) {
    const TForm1& f = form();
    const int right = f.RightCount, wrong = f.WrongCount, step = f.Step;
    const auto sounds = world_.sound.played.size();
    log(input, arg);
    act();
    expect(f.RightCount == right && f.WrongCount == wrong && f.Step == step &&
               world_.sound.played.size() == sounds,
           "input that answers nothing changed the game");
  }

  // A click on a tile, and what it must have done: nothing on a tile on its way out or on a blank
  // border tile outside the final; otherwise one right answer or one wrong one. `act` starts the
  // click and `release` ends it (by default the pointer's release over the tile).
  template <typename Act>
  void judged(int tile, Input input, Act act, bool withRelease = true,
              const std::function<void()>& release = nullptr) {
    TxpButton& b = world_.form.xpButton[tile];
    const TForm1& f = form();
    const int right = f.RightCount, wrong = f.WrongCount, step = f.Step;
    const TColor colour = b.Font.Color;
    const auto errors = world_.errorBox.shown.size();
    const bool ignored = colour == clGreen || (tile > kLastAnswerTile && f.Level != 9);
    const bool isRight = captionValue(b.Caption) == answerOnShow();
    log(input, tile);
    act();
    if ((withRelease || release) && ok() && (f.RightCount != right || f.WrongCount != wrong))
      fail("a press answered before its release");
    if (withRelease) world_.input.pointerUp(&b);
    if (release) release();
    if (!ok()) return;
    if (world_.errorBox.shown.size() > errors || ignored) {
      expect(f.RightCount == right && f.WrongCount == wrong && f.Step == step && b.Font.Color == colour,
             ignored ? "an ignored click changed the game" : "a click stopped by an error changed the game");
      coverage_.platformErrors += !ignored;
    } else if (isRight) {
      expect(
          f.RightCount == right + 1 && f.Step == step + 1 && f.WrongCount == wrong && b.Font.Color == clGreen,
          "a right answer was not counted once");
    } else {
      expect(f.WrongCount == std::min(wrong + 1, 255) && f.RightCount == right && f.Step == step &&
                 b.Font.Color == clRed,
             "a wrong answer was not counted once");
    }
  }

  // The Go button, clicked by default: it deals only once a round is over, and then a full fresh
  // round. True if it dealt.
  bool pressGo(const std::function<void()>& press = nullptr) {
    const TForm1& f = form();
    const int right = f.RightCount, step = f.Step;
    const bool blinking = f.Timer1.Enabled, revealing = f.Timer3.Enabled, won = f.Label8.Visible;
    const auto order = f.Order;
    const auto sounds = world_.sound.played.size();
    log(Input::Go, 0);
    if (press) {
      press();
    } else {
      TxpButton& go = world_.form.xpButton[kGoButton];
      world_.input.pointerDown(go);
      world_.input.pointerUp(&go);
    }
    if (!ok()) return false;
    if (world_.sound.played.size() == sounds) {
      expect(f.RightCount == right && f.Step == step && f.Order == order,
             "a refused Go press changed the game");
      return false;
    }
    expect((right == 9 || right == 25) && !blinking && !revealing && !won,
           "Go dealt while a round was going on");
    expect(f.Step == 1 && f.RightCount == 0 && f.WrongCount == 0 && !f.Memo1.Visible && f.DealIndex == 0,
           "Go did not start a fresh round");
    for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t) {
      expect(!f.xpButton[t].Visible && f.xpButton[t].Font.Color == TForm1::BorderColour(t),
             "Go did not gather the border tiles");
    }
    // The answers of the set dealt are exactly the numbers on the tiles, and share one divisor
    // below the final.
    std::multiset<int> answers, numbers;
    for (int s = 1; s <= roundLength(); ++s) {
      int divisor = 0;
      answers.insert(quotientOf(f.Problems[s], &divisor));
      numbers.insert(captionValue(f.xpButton[s].Caption));
      if (!isFinal()) expect(divisor == f.Level + 1, "a level's set has a problem of another divisor");
    }
    expect(answers == numbers, "the problems dealt do not match the numbers on the tiles");
    return true;
  }

  void choose(int item) {
    TMenuItem& chosen = item == 0 ? world_.form.RU1 : item == 1 ? world_.form.UA1 : world_.form.EN1;
    log(Input::Menu, item);
    // The first choice of a run counts; the picks are counted in a byte, so every 256th counts again.
    if (++languagePicks_ % 256 == 1) language_ = &chosen;
    world_.dispatcher.run([&chosen] { chosen.OnClick(&chosen); });
  }

  // A link opens its site once, also when double-clicked.
  void clickLink(int label, bool twice) {
    TLabel& link = label == 2 ? world_.form.Label2 : world_.form.Label4;
    const auto opened = world_.urls.opened.size();
    log(Input::Link, label);
    world_.input.pointerDown(link);
    world_.input.pointerUp(&link);
    if (twice) {
      world_.input.doubleClick(link);
      world_.input.pointerUp(&link);
    }
    expect(world_.urls.opened.size() == opened + 1 &&
               world_.urls.opened.back() == (label == 2 ? kPublisherUrl : kDeveloperUrl),
           "a link click did not open its site once");
  }

  void moveOver(int control) {
    TForm1& f = world_.form;
    TControl* movers[] = {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Image2};
    TControl& c = *movers[control];
    log(Input::Move, control);
    world_.input.pointerMove(c);
  }

  void wait(int ms) {
    log(Input::Wait, ms);
    world_.clock.Advance(ms);
  }

  void toggleFile(int index) {
    const std::string& file = files_[index];
    auto& broken = file.ends_with(".jpg") ? world_.pictures.broken : world_.sound.broken;
    const bool repair = broken.erase(file) > 0;
    if (!repair) broken.insert(file);
    log(repair ? Input::Repair : Input::Break, index);
  }

  void log(Input input, int arg) {
    checkErrorBox();
    trail_[trailNext_++ % trail_.size()] = Logged{world_.clock.now(), input, arg};
  }
  // The error box comes up after the event's other work, so it is looked at before the next input.
  void checkErrorBox() {
    if (!profile_.breaksFiles && !world_.errorBox.shown.empty()) {
      fail("an error box without a broken file: " + world_.errorBox.shown.back().message);
    }
  }

  void expect(bool holds, const char* what) {
    if (!holds) fail(what);
  }

  // After every event the dispatcher runs: the rules that hold at all times.
  void afterEvent() {
    ++events_;
    if (!ok()) return;
    const TForm1& f = form();
    if (const char* broken = brokenRule()) return fail(broken);
    if (const char* broken = brokenInputLook()) return fail(broken);
    const bool victoryCame = f.Label8.Visible && !victoryShown_;
    if (victoryCame && f.Label8.Caption != victoryText())
      return fail("the victory is not in the language chosen");
    if (inChaos_) {
      coverage_.levels.set(f.Level);
      coverage_.reveals += f.Timer3.Enabled && !revealing_;
      if (f.Memo1.Visible && !memoShown_ && f.ErrorCount > 0)
        ++(isFinal() ? coverage_.finalRetries : coverage_.retries);
      coverage_.victories += victoryCame;
    }
    levelSeen_ = f.Level;
    usedCountSeen_ = f.UsedCount;
    revealing_ = f.Timer3.Enabled;
    memoShown_ = f.Memo1.Visible;
    victoryShown_ = f.Label8.Visible;
  }
  const char* victoryText() const {
    const TForm1& f = form();
    return language_ == &f.UA1   ? kUkrainianTexts.victory
           : language_ == &f.EN1 ? kEnglishTexts.victory
                                 : kRussianTexts.victory;
  }

  // The first rule the game's state breaks, or nullptr.
  const char* brokenRule() const {
    const TForm1& f = form();
    const int length = roundLength();
    if (f.Level < 1 || f.Level > 9) return "Level left 1..9";
    if (f.Level < levelSeen_) return "Level went down";
    if (isFinal() && f.Level != 9) return "25 problems below the final";
    if (f.Step < 1 || f.Step > length + 1) return "Step left its range";
    if (f.Gauge1.MaxValue != f.Gauge2.MaxValue) return "the gauges have different scales";
    if (f.Gauge1.Progress() != std::min<int>(f.WrongCount, f.Gauge1.MaxValue))
      return "Gauge1 disagrees with WrongCount";
    if (f.Gauge2.Progress() != std::min<int>(f.RightCount, f.Gauge2.MaxValue))
      return "Gauge2 disagrees with RightCount";
    if (f.Label6.Caption != std::to_string(f.WrongCount)) return "Label6 disagrees with WrongCount";
    if (f.Label7.Caption != std::to_string(f.RightCount)) return "Label7 disagrees with RightCount";
    if (f.WrongCount != f.ErrorCount) return "WrongCount and ErrorCount drifted apart";
    if (f.Memo1.Visible ? f.Step != 1 || f.RightCount != length : f.Step != f.RightCount + 1) {
      return "Step disagrees with RightCount";
    }
    const int asked = f.Memo1.Visible ? length : std::min<int>(f.Step, length);
    if (f.Panel[1].Caption != f.Problems[f.Order[asked]].str())
      return "the panel does not show the problem asked";
    if (quotientOf(f.Panel[1].Caption) == 0) return "the panel shows no problem with an answer";
    if (const char* order = brokenOrder()) return order;
    if (const char* pictures = brokenPictureList()) return pictures;
    if (const char* board = brokenBoard()) return board;
    if (const char* language = brokenLanguage()) return language;
    if (f.Timer3.Enabled && (f.Step != 10 || f.ErrorCount != 0 || f.Level > 8))
      return "a reveal without a perfect round";
    // Only a machine answers a whole final within its deal-in: the victory then takes Timer4 over.
    if (!(f.Timer4.Enabled && f.Timer4.Interval == 50) && f.DealIndex != 0 && f.DealIndex != 26 &&
        !f.Label8.Visible) {
      return "a deal-in stopped before its new picture";
    }
    if (f.Label8.Visible && (!isFinal() || f.Step != 26 || f.RightCount != 25 || f.WrongCount != 0 ||
                             !f.Timer4.Enabled || f.Timer4.Interval != 400)) {
      return "a victory without a perfect final";
    }
    return nullptr;
  }

  // The focus, the pressed look and the hover frame only on controls that can take them.
  const char* brokenInputLook() const {
    const TForm1& f = form();
    if (f.ActiveControl != nullptr && !InputRules::takesInput(*f.ActiveControl))
      return "the focus is on a control that cannot take it";
    for (const TxpButton& b : f.xpButton) {
      if ((b.Pressed || b.Hovered) && !InputRules::takesInput(b))
        return "a tile hidden or disabled looks pressed or lit";
      if (b.Focused && f.ActiveControl != &b) return "a tile looks focused without the focus";
    }
    return nullptr;
  }

  // The order of a regular round is a permutation of 1..9 with 9 last; once the Go button has
  // dealt, the order of the final's 25 is drawn too: 1..9, then 10..18 in the same order, then
  // 19..25 with 25 last.
  const char* brokenOrder() const {
    const auto& o = form().Order;
    if (!isPermutation(o, 1, 9)) return "Order 1..9 is no permutation with 9 last";
    if (o[10] == 0) return nullptr;
    for (int k = 10; k <= 18; ++k) {
      if (o[k] != o[k - 9] + 9) return "Order 10..18 does not repeat 1..9";
    }
    if (!isPermutation(o, 19, 25)) return "Order 19..25 is no permutation with 25 last";
    return nullptr;
  }
  // Positions first..last hold the numbers first..last, each once, and the last one last.
  static bool isPermutation(const std::array<std::uint8_t, 26>& order, int first, int last) {
    std::bitset<26> seen;
    for (int k = first; k <= last; ++k) {
      if (order[k] < first || order[k] > last || seen[order[k]]) return false;
      seen.set(order[k]);
    }
    return order[last] == last;
  }

  // The pictures shown in the current cycle fill the first slots, each once; the rest are free.
  const char* brokenPictureList() const {
    const TForm1& f = form();
    if (f.UsedCount < 1 || f.UsedCount > 25) return "UsedCount left 1..25";
    if (f.UsedCount != usedCountSeen_ && f.UsedCount != usedCountSeen_ + 1 &&
        (f.UsedCount != 1 || usedCountSeen_ != 25)) {
      return "a new cycle of pictures began before all 25 were shown";
    }
    std::bitset<25> seen;
    for (int s = 0; s <= 25; ++s) {
      const int p = f.UsedPictures[s];
      if (s >= f.UsedCount) {
        if (p != 26) return "a slot past UsedCount is not free";
      } else if (p > 24 || seen[p]) {
        return "a used slot holds no picture or a repeated one";
      } else {
        seen.set(p);
      }
    }
    if (f.PictureNo != f.UsedPictures[f.UsedCount - 1] || f.PictureName != std::to_string(f.PictureNo)) {
      return "the picture on show is not the last one listed";
    }
    return nullptr;
  }

  // Every answered tile has left the board (or is blinking its way out): as many as right answers.
  // A green tile is blinking right, a red one blinking wrong.
  const char* brokenBoard() const {
    const TForm1& f = form();
    int answered = 0;
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      const TxpButton& b = f.xpButton[t];
      if (b.Font.Color == clGreen && !f.Timer1.Enabled) return "a green tile without its blink";
      if (b.Font.Color == clRed && !f.Timer2.Enabled) return "a red tile without its blink";
      if (t <= roundLength() && (b.Font.Color == clGreen || (!b.Visible && b.Font.Color != clRed)))
        ++answered;
    }
    const bool stillDealing = f.Timer4.Enabled && f.Timer4.Interval == 50 && f.DealIndex < 25;
    if (!stillDealing && answered != f.RightCount)
      return "the tiles left on the board disagree with RightCount";
    return nullptr;
  }

  const char* brokenLanguage() const {
    const TForm1& f = form();
    if (f.RU1.Default + f.UA1.Default + f.EN1.Default != 1 || !language_->Default) {
      return "the language marked is not the one chosen first";
    }
    if (f.Caption != (languagePicks_ > 0 ? "Kelmora 1.0" : "Kelmora")) return "the window's title is wrong";
    return nullptr;
  }

  void fail(const std::string& what) {
    if (!ok()) return;
    const TForm1& f = form();
    std::ostringstream s;
    s << what << "\n  after " << events_ << " events, at " << world_.clock.now() << " ms (" << profile_.name
      << ")"
      << "\n  Level " << int(f.Level) << ", Step " << int(f.Step) << ", right " << int(f.RightCount)
      << ", wrong " << int(f.WrongCount) << ", errors " << int(f.ErrorCount) << ", gauges "
      << f.Gauge1.Progress() << "/" << f.Gauge2.Progress() << " of " << f.Gauge2.MaxValue << ", timers "
      << f.Timer1.Enabled << f.Timer2.Enabled << f.Timer3.Enabled << f.Timer4.Enabled << " (Timer4 "
      << f.Timer4.Interval << " ms), DealIndex " << int(f.DealIndex) << ", Memo1 " << f.Memo1.Visible
      << ", Label8 " << f.Label8.Visible << ", panel \"" << f.Panel[1].Caption
      << "\"\n  tiles (number: caption, v/h, colour):";
    for (int t = 1; t <= kGoButton; ++t) {
      const TxpButton& b = f.xpButton[t];
      s << " " << t << ":" << b.Caption << (b.Visible ? "v" : "h") << std::hex << b.Font.Color << std::dec;
    }
    s << "\n  broken files:";
    for (const auto& b : world_.sound.broken) s << " " << b;
    for (const auto& b : world_.pictures.broken) s << " " << b;
    s << "\n  broken when the chaos ended:";
    for (const auto& b : brokenAtChaosEnd_) s << " " << b;
    s << "\n  last inputs:";
    static const char* const names[] = {"click",  "go",           "menu",  "link", "move", "wait",   "break",
                                        "repair", "double click", "digit", "tab",  "key",  "pointer"};
    for (std::size_t i = trailNext_ > trail_.size() ? trailNext_ - trail_.size() : 0; i < trailNext_; ++i) {
      const Logged& step = trail_[i % trail_.size()];
      s << "\n    " << step.at << " ms " << names[static_cast<int>(step.input)] << " ";
      if (step.input == Input::Break || step.input == Input::Repair) {
        s << files_[step.arg];
      } else {
        s << step.arg;
      }
    }
    failure_ = s.str();
  }
  std::string failure(const std::string& what) {
    fail(what);
    return failure_;
  }

  std::mt19937 dice_;
  const Profile& profile_;
  World world_;
  Coverage& coverage_;
  const std::vector<std::string> files_ = binFiles();
  std::set<std::string> brokenAtChaosEnd_;
  std::int64_t events_ = 0;
  int levelSeen_ = 1;
  int usedCountSeen_ = 1;
  int languagePicks_ = 0;
  const TMenuItem* language_ = &world_.form.RU1;
  bool inChaos_ = false;
  bool revealing_ = false, memoShown_ = false, victoryShown_ = false;
  std::array<Logged, 40> trail_{};
  std::size_t trailNext_ = 0;
  std::string failure_;
};

std::int64_t fromEnvironment(const char* name, std::int64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : fallback;
}

}  // namespace

TEST(Monkey, ChaosKeepsEveryRuleAndLeavesTheVictoryInReach) {
  const std::int64_t target = fromEnvironment("KELMORA_MONKEY_EVENTS", kShortRunEvents);
  const auto firstSeed = static_cast<std::uint32_t>(fromEnvironment("KELMORA_MONKEY_SEED", 1));

  // Every distinct rule broken, with the first episode that broke it; the run goes on past them.
  struct Finding {
    std::uint32_t seed;
    std::string report;
    int episodes;
  };
  std::map<std::string, Finding> findings;
  Coverage coverage;
  std::int64_t events = 0;
  std::uint32_t seed = firstSeed;
  for (; events < target; ++seed) {
    Episode episode(seed, coverage);
    const std::string failure = episode.run();
    events += episode.events();
    if (failure.empty()) continue;
    auto [it, first] = findings.try_emplace(failure.substr(0, failure.find('\n')), Finding{seed, failure, 0});
    ++it->second.episodes;
  }
  for (const auto& [rule, f] : findings) {
    ADD_FAILURE() << f.report << "\n  broken in " << f.episodes
                  << " episodes; replay the first: KELMORA_MONKEY_SEED=" << f.seed
                  << " KELMORA_MONKEY_EVENTS=1 core_tests --gtest_filter='Monkey.*'";
  }

  std::cout << "monkey: " << events << " events in " << seed - firstSeed << " episodes (seeds " << firstSeed
            << ".." << seed - 1 << "); the chaos reached levels";
  for (int level = 1; level <= 9; ++level) {
    if (coverage.levels[level]) std::cout << " " << level;
  }
  std::cout << "; " << coverage.reveals << " reveals, " << coverage.retries << " retries, "
            << coverage.finalRetries << " final retries, " << coverage.victories << " victories, "
            << coverage.platformErrors << " clicks stopped by a broken file; " << findings.size()
            << " rules broken\n";
  if (target >= kShortRunEvents) {
    // A monkey that never gets anywhere would pass for the wrong reason.
    EXPECT_TRUE(coverage.levels.count() == 9) << "the chaos did not play every level";
    EXPECT_GT(coverage.reveals, 0);
    EXPECT_GT(coverage.retries, 0);
    EXPECT_GT(coverage.finalRetries, 0);
    EXPECT_GT(coverage.victories, 0);
    EXPECT_GT(coverage.platformErrors, 0);
  }
}
