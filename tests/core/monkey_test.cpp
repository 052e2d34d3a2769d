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

#include "board/draw_form.h"
#include "board/input_rules.h"
#include "board/link_settings.h"
#include "doubles/seeded_random.h"
#include "game/bin_files.h"
#include "game/texts.h"
#include "game_fixture.h"

namespace {

constexpr std::int64_t kShortRunEvents = 150'000;
// The tiles are numbered 1 to 25; Go counts as the 26th button.
constexpr int kGoButtonNumber = kTiles + 1;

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

// One game: the session over doubles of every seam, its clock virtual, its dice seeded.
struct World : SessionWithDoubles<SeededRandom> {
  explicit World(std::uint32_t seed) : SessionWithDoubles(seed) {
    clock.attach(session.timers);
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
    world_.session.start();
    const int warmUpLevel = std::uniform_int_distribution<int>(1, 9)(dice_);
    if (!playPerfectly([this, warmUpLevel] { return level() >= warmUpLevel && roundUnderWay(); }, 2000)) {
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
  const Form& form() const { return world_.form; }
  const GameState& game() const { return world_.game(); }
  const BoardState& board() const { return world_.board(); }
  const Course& course() const { return world_.session.course(); }
  int level() const { return game().roundReached + 1; }
  bool finalReached() const { return ::isFinal(course(), game().roundReached); }
  // The tiles and Go, as the game's buttons are numbered.
  TxpButton& button(int n) { return n == kGoButtonNumber ? world_.form.goButton : world_.form.tile(n); }
  bool ok() const { return failure_.empty(); }
  // The final answered through without a mistake lights its panel first; a broken victory sound
  // then stops the game there, won but without its flashing caption, and nothing is left to do.
  bool gameWon() const { return game().finalWon; }
  bool dealing() const { return board().dealing && !game().victory; }
  bool animating() const {
    return game().lastRightAnswerShowing || board().wrongBlinking || game().revealing || dealing();
  }
  bool roundUnderWay() const { return !game().messageShown && !animating(); }
  bool isFinal() const { return game().started && ::isFinal(course(), game().roundDealt); }
  int roundLength() const { return isFinal() ? 25 : 9; }
  // A tile a person can click: on show, with an area, enabled.
  bool clickable(int tile) const {
    const TxpButton& b = form().tile(tile);
    return b.Visible && b.Width > 0 && b.Height > 0 && b.Enabled;
  }
  int answerOnShow() const { return problemOnShow(game()).quotient(); }
  bool answered(int tile) const { return game().answeredRight[static_cast<std::size_t>(tile - 1)]; }
  // A tile that a person who knows the answer would click; 0 if none is on show.
  int rightTile() const {
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      const TxpButton& b = form().tile(t);
      if (t > kLastAnswerTile && !finalReached()) break;
      if (clickable(t) && !answered(t) && captionValue(b.Caption) == answerOnShow()) return t;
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
      } else if (const int t = game().messageShown ? 0 : rightTile()) {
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
      if (clickable(t) && captionValue(form().tile(t).Caption) != answerOnShow()) tiles.push_back(t);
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
    TxpButton& b = world_.form.tile(tile);
    // The second press of the double click, if the first click left the tile on show.
    if (clickable(tile) && ok())
      judged(tile, Input::DoubleClick, [this, &b] { world_.input.doubleClick(b); });
  }

  // A click on a tile through the input rules: a press and a release over it.
  void click(int tile) {
    TxpButton& b = world_.form.tile(tile);
    judged(tile, Input::Click, [this, &b] { world_.input.pointerDown(b); });
  }

  // A digit key, now and then held down: the first tile in Tab order that shows it answers, as a
  // click would, and takes the focus; a digit no tile shows does nothing, nor does the key's repeat.
  void pressDigit() {
    const int digit = 1 + pick(9);
    const char key = static_cast<char>('0' + digit);
    int target = 0;
    for (int t = kFirstAnswerTile; t <= kLastBorderTile && target == 0; ++t) {
      if (t > kLastAnswerTile && !finalReached()) break;
      if (clickable(t) && captionValue(form().tile(t).Caption) == digit) target = t;
    }
    InputRules& input = world_.input;
    if (target != 0) {
      judged(
          target, Input::Digit, [&input, key] { input.keyDown({.key = Key::Digit, .digit = key}); }, false);
      expect(form().ActiveControl == &world_.form.tile(target), "a digit key left the focus elsewhere");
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
    for (int t = kFirstAnswerTile; t <= kGoButtonNumber; ++t) {
      if (focused == &button(t)) tile = t;
    }
    if (tile == kGoButtonNumber) {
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
    TxpButton& a = button(1 + pick(kGoButtonNumber));
    TxpButton& b = button(1 + pick(kGoButtonNumber));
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
    const GameState& g = game();
    const int right = g.rightAnswers, wrong = g.wrongAnswers, step = g.place;
    const auto sounds = world_.sound.played.size();
    log(input, arg);
    act();
    expect(g.rightAnswers == right && g.wrongAnswers == wrong && g.place == step &&
               world_.sound.played.size() == sounds,
           "input that answers nothing changed the game");
  }

  // A click on a tile, and what it must have done: nothing on a tile on its way out or on a blank
  // border tile outside the final; otherwise one right answer or one wrong one. `act` starts the
  // click and `release` ends it (by default the pointer's release over the tile).
  template <typename Act>
  void judged(int tile, Input input, Act act, bool withRelease = true,
              const std::function<void()>& release = nullptr) {
    TxpButton& b = world_.form.tile(tile);
    const GameState& g = game();
    const int right = g.rightAnswers, wrong = g.wrongAnswers, step = g.place;
    const TColor colour = b.Font.Color;
    const auto errors = world_.errorBox.shown.size();
    const bool ignored = answered(tile) || (tile > kLastAnswerTile && !finalReached());
    const bool isRight = captionValue(b.Caption) == answerOnShow();
    log(input, tile);
    act();
    if ((withRelease || release) && ok() && (g.rightAnswers != right || g.wrongAnswers != wrong))
      fail("a press answered before its release");
    if (withRelease) world_.input.pointerUp(&b);
    if (release) release();
    if (!ok()) return;
    if (world_.errorBox.shown.size() > errors || ignored) {
      expect(g.rightAnswers == right && g.wrongAnswers == wrong && g.place == step && b.Font.Color == colour,
             ignored ? "an ignored click changed the game" : "a click stopped by an error changed the game");
      coverage_.platformErrors += !ignored;
    } else if (isRight) {
      expect(g.rightAnswers == right + 1 && g.place == step + 1 && g.wrongAnswers == wrong &&
                 b.Font.Color == clGreen,
             "a right answer was not counted once");
    } else {
      expect(g.wrongAnswers == std::min(wrong + 1, 255) && g.rightAnswers == right && g.place == step &&
                 b.Font.Color == clRed,
             "a wrong answer was not counted once");
    }
  }

  // The Go button, clicked by default: it deals only once a round is over, and then a full fresh
  // round. True if it dealt.
  bool pressGo(const std::function<void()>& press = nullptr) {
    const Form& f = form();
    const GameState& g = game();
    const int right = g.rightAnswers, step = g.place, deals = g.deals;
    const bool blinking = f.rightBlinkTimer.Enabled, revealing = f.revealTimer.Enabled,
               won = f.victoryCaption.Visible;
    const std::vector<Problem> asked = g.asked;
    const auto sounds = world_.sound.played.size();
    log(Input::Go, 0);
    if (press) {
      press();
    } else {
      TxpButton& go = world_.form.goButton;
      world_.input.pointerDown(go);
      world_.input.pointerUp(&go);
    }
    if (!ok()) return false;
    if (world_.sound.played.size() == sounds) {
      expect(g.rightAnswers == right && g.place == step && g.deals == deals && g.asked == asked,
             "a refused Go press changed the game");
      return false;
    }
    expect((right == 9 || right == 25) && !blinking && !revealing && !won,
           "Go dealt while a round was going on");
    expect(g.place == 1 && g.rightAnswers == 0 && g.wrongAnswers == 0 && !f.message.Visible &&
               board().dealTicks == 0,
           "Go did not start a fresh round");
    for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t) {
      expect(!f.tile(t).Visible && f.tile(t).Font.Color == Form::tileColour(t),
             "Go did not gather the border tiles");
    }
    // The answers of the set dealt are exactly the numbers on the tiles, and share one divisor
    // below the final.
    std::multiset<int> answers, numbers;
    for (int s = 1; s <= roundLength(); ++s) {
      const Problem& p = g.asked[static_cast<std::size_t>(s - 1)];
      answers.insert(p.quotient());
      numbers.insert(captionValue(f.tile(s).Caption));
      if (!isFinal()) expect(p.divisor == level() + 1, "a level's set has a problem of another divisor");
    }
    expect(answers == numbers, "the problems dealt do not match the numbers on the tiles");
    return true;
  }

  void choose(int item) {
    TMenuItem& chosen = item == 0   ? world_.form.russianItem
                        : item == 1 ? world_.form.ukrainianItem
                                    : world_.form.englishItem;
    log(Input::Menu, item);
    // The first choice of a run counts; the picks are counted in a byte, so every 256th counts again.
    if (++languagePicks_ % 256 == 1) language_ = &chosen;
    world_.dispatcher.run([&chosen] { chosen.OnClick(&chosen); });
  }

  // A link opens its site once, also when double-clicked.
  void clickLink(int label, bool twice) {
    TLabel& link = label == 2 ? world_.form.publisherLink : world_.form.developerLink;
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
    Form& f = world_.form;
    TControl* movers[] = {&f.publisherText, &f.publisherLink, &f.developerText,
                          &f.developerLink, &f.credit,        &f.background};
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
    const Form& f = form();
    const GameState& g = game();
    if (const char* broken = brokenRule()) return fail(broken);
    if (const char* broken = brokenInputLook()) return fail(broken);
    const bool victoryCame = f.victoryCaption.Visible && !victoryShown_;
    if (victoryCame && f.victoryCaption.Caption != victoryText())
      return fail("the victory is not in the language chosen");
    if (inChaos_) {
      coverage_.levels.set(static_cast<std::size_t>(level()));
      coverage_.reveals += f.revealTimer.Enabled && !revealing_;
      if (f.message.Visible && !memoShown_ && g.wrongAnswers > 0)
        ++(isFinal() ? coverage_.finalRetries : coverage_.retries);
      coverage_.victories += victoryCame;
    }
    levelSeen_ = level();
    picturesSeen_ = static_cast<int>(g.picturesThisCycle.size());
    revealing_ = f.revealTimer.Enabled;
    memoShown_ = f.message.Visible;
    victoryShown_ = f.victoryCaption.Visible;
  }
  const char* victoryText() const {
    const Form& f = form();
    return language_ == &f.ukrainianItem ? kUkrainianTexts.victory
           : language_ == &f.englishItem ? kEnglishTexts.victory
                                         : kRussianTexts.victory;
  }

  // The first rule the game's state breaks, or nullptr.
  const char* brokenRule() const {
    const Form& f = form();
    const GameState& g = game();
    const int length = roundLength();
    if (level() < 1 || level() > 9) return "the level left 1..9";
    if (level() < levelSeen_) return "the level went down";
    if (isFinal() && !finalReached()) return "25 problems below the final";
    if (g.place < 1 || g.place > length + 1) return "the place asked left its range";
    if (f.wrongGauge.MaxValue != f.rightGauge.MaxValue) return "the gauges have different scales";
    if (f.wrongGauge.Progress() != std::min<int>(g.wrongAnswers, f.wrongGauge.MaxValue))
      return "the wrong answers' gauge disagrees with their count";
    if (f.rightGauge.Progress() != std::min<int>(g.rightAnswers, f.rightGauge.MaxValue))
      return "the right answers' gauge disagrees with their count";
    if (f.wrongCounter.Caption != std::to_string(g.wrongAnswers))
      return "the wrong answers' counter is wrong";
    if (f.rightCounter.Caption != std::to_string(g.rightAnswers))
      return "the right answers' counter is wrong";
    if (f.message.Visible ? g.place != 1 || g.rightAnswers != length : g.place != g.rightAnswers + 1) {
      return "the place asked disagrees with the right answers";
    }
    const int asked = f.message.Visible ? length : std::min<int>(g.place, length);
    if (problemOnShow(g) != g.asked[static_cast<std::size_t>(asked - 1)])
      return "the problem on show is not the one asked";
    if (f.problemLine.Caption != problemText(problemOnShow(g)) || quotientOf(f.problemLine.Caption) == 0)
      return "the problem line shows no problem with an answer";
    if (const char* order = brokenOrder()) return order;
    if (const char* pictures = brokenPictureList()) return pictures;
    if (const char* board = brokenBoard()) return board;
    if (const char* language = brokenLanguage()) return language;
    if (f.revealTimer.Enabled && (g.place != 10 || g.wrongAnswers != 0 || level() > 8))
      return "a reveal without a perfect round";
    // Only a machine answers a whole final within its deal-in: the victory then takes its timer over.
    const int dealTicks = board().dealTicks;
    if (!(f.dealTimer.Enabled && f.dealTimer.Interval == 50) && dealTicks != 0 && dealTicks != 26 &&
        !f.victoryCaption.Visible) {
      return "a deal-in stopped before its new picture";
    }
    if (f.victoryCaption.Visible &&
        (!isFinal() || g.place != 26 || g.rightAnswers != 25 || g.wrongAnswers != 0 || !f.dealTimer.Enabled ||
         f.dealTimer.Interval != 400)) {
      return "a victory without a perfect final";
    }
    return nullptr;
  }

  // The focus, the pressed look and the hover frame only on controls that can take them.
  const char* brokenInputLook() const {
    const Form& f = form();
    if (f.ActiveControl != nullptr && !InputRules::takesInput(*f.ActiveControl))
      return "the focus is on a control that cannot take it";
    for (int n = 1; n <= kGoButtonNumber; ++n) {
      const TxpButton& b = n == kGoButtonNumber ? f.goButton : f.tile(n);
      if ((b.Pressed || b.Hovered) && !InputRules::takesInput(b))
        return "a tile hidden or disabled looks pressed or lit";
      if (b.Focused && f.ActiveControl != &b) return "a tile looks focused without the focus";
    }
    return nullptr;
  }

  // The slots of the deal's round in the order they are asked: a regular round's are 1..9 with 9
  // last; the final's are 1..9 with 9 last, then 10..18 in the same order, then 19..25 with 25 last.
  const char* brokenOrder() const {
    const GameState& g = game();
    const std::vector<Problem>& set = roundOf(course(), g.roundDealt, g.openingDealt).problems;
    std::vector<int> slots(1, 0);  // slots[place], from place 1
    for (const Problem& p : g.asked) {
      const auto found = std::find(set.begin(), set.end(), p);
      if (found == set.end()) return "a problem asked is not in its round's set";
      slots.push_back(static_cast<int>(found - set.begin()) + 1);
    }
    if (!isPermutation(slots, 1, 9))
      return "the first nine places ask no permutation of slots 1..9 with 9 last";
    if (!isFinal()) return slots.size() == 10 ? nullptr : "a regular round asks more than nine problems";
    for (int k = 10; k <= 18; ++k) {
      if (slots[static_cast<std::size_t>(k)] != slots[static_cast<std::size_t>(k - 9)] + 9)
        return "places 10..18 of the final do not repeat the order of 1..9";
    }
    if (!isPermutation(slots, 19, 25)) return "places 19..25 of the final ask no permutation with 25 last";
    return nullptr;
  }
  // Places first..last ask the slots first..last, each once, and the last one last.
  static bool isPermutation(const std::vector<int>& slots, int first, int last) {
    std::bitset<26> seen;
    for (int k = first; k <= last; ++k) {
      const int slot = slots[static_cast<std::size_t>(k)];
      if (slot < first || slot > last || seen[static_cast<std::size_t>(slot)]) return false;
      seen.set(static_cast<std::size_t>(slot));
    }
    return slots[static_cast<std::size_t>(last)] == last;
  }

  // The pictures shown in the current cycle, each once, the picture chosen last the last of them.
  const char* brokenPictureList() const {
    const std::vector<int>& cycle = game().picturesThisCycle;
    const int shown = static_cast<int>(cycle.size());
    if (shown < 1 || shown > 25) return "the pictures of the cycle are not 1..25";
    if (shown != picturesSeen_ && shown != picturesSeen_ + 1 && (shown != 1 || picturesSeen_ != 25)) {
      return "a new cycle of pictures began before all 25 were shown";
    }
    std::bitset<25> seen;
    for (const int p : cycle) {
      if (p < 0 || p > 24 || seen[static_cast<std::size_t>(p)])
        return "a picture of the cycle is none or repeated";
      seen.set(static_cast<std::size_t>(p));
    }
    if (game().picture != cycle.back()) return "the picture on show is not the last one listed";
    return nullptr;
  }

  // Every answered tile has left the board (or is blinking its way out): as many as right answers.
  // A green tile is blinking right, a red one blinking wrong.
  const char* brokenBoard() const {
    const Form& f = form();
    int answered = 0;
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      const TxpButton& b = f.tile(t);
      if (b.Font.Color == clGreen && !f.rightBlinkTimer.Enabled) return "a green tile without its blink";
      if (b.Font.Color == clRed && !f.wrongBlinkTimer.Enabled) return "a red tile without its blink";
      if (t <= roundLength() && (b.Font.Color == clGreen || (!b.Visible && b.Font.Color != clRed)))
        ++answered;
    }
    const bool stillDealing = f.dealTimer.Enabled && f.dealTimer.Interval == 50 && board().dealTicks < 25;
    if (!stillDealing && answered != game().rightAnswers)
      return "the tiles left on the board disagree with the right answers";
    return nullptr;
  }

  const char* brokenLanguage() const {
    const Form& f = form();
    if (f.russianItem.Default + f.ukrainianItem.Default + f.englishItem.Default != 1 || !language_->Default) {
      return "the language marked is not the one chosen first";
    }
    if (f.Caption != (languagePicks_ > 0 ? "Kelmora 1.0" : "Kelmora")) return "the window's title is wrong";
    return nullptr;
  }

  void fail(const std::string& what) {
    if (!ok()) return;
    const Form& f = form();
    const GameState& g = game();
    std::ostringstream s;
    s << what << "\n  after " << events_ << " events, at " << world_.clock.now() << " ms (" << profile_.name
      << ")"
      << "\n  level " << level() << ", place " << g.place << ", right " << g.rightAnswers << ", wrong "
      << g.wrongAnswers << ", gauges " << f.wrongGauge.Progress() << "/" << f.rightGauge.Progress() << " of "
      << f.rightGauge.MaxValue << ", timers " << f.rightBlinkTimer.Enabled << f.wrongBlinkTimer.Enabled
      << f.revealTimer.Enabled << f.dealTimer.Enabled << " (deal-in's " << f.dealTimer.Interval
      << " ms), deal-in tick " << board().dealTicks << ", message " << f.message.Visible << ", victory "
      << f.victoryCaption.Visible << ", problem line \"" << f.problemLine.Caption
      << "\"\n  tiles (number: caption, v/h, colour):";
    for (int t = 1; t <= kGoButtonNumber; ++t) {
      const TxpButton& b = t == kGoButtonNumber ? f.goButton : f.tile(t);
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
  int picturesSeen_ = 1;
  int languagePicks_ = 0;
  const TMenuItem* language_ = &world_.form.russianItem;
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
