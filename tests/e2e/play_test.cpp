// Playing the real game through its window under Xvfb as a child would, with xdotool's mouse and
// keys: the answer found by trying the tiles, the picture it uncovers, the language menu, closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/builtin_art.h"
#include "platform/jpeg_loader.h"
#include "play_display.h"
#include "play_layout.h"

namespace {

using layout::Box;
constexpr int kTileInset = 8;  // inside the hover and focus frames
constexpr int kLooked = 73 - 2 * kTileInset;
constexpr std::uint32_t kProblemPanelColour = 0x9D0072;
constexpr auto kHang = milliseconds(10000);  // only a game that hangs takes this long

VirtualScreen& screen() {
  static VirtualScreen s;
  return s;
}

// A picture the board can lie on, as the game has it.
struct Picture {
  std::string name;
  BitmapPtr bitmap;
};

std::vector<Picture> picturesIn(const std::filesystem::path& folder) {
  std::vector<Picture> all = {{"the built-in picture", firstPicture()}};
  JpegPictureLoader loader;
  for (int n = 0; n <= 26; ++n) {
    const std::string name = "Bin/Image/" + std::to_string(n) + ".jpg";
    if (std::filesystem::is_regular_file(folder / name)) {
      all.push_back({name, loader.loadFile(folder / name, layout::kPicture.width, layout::kPicture.height)});
    }
  }
  return all;
}

// What a tile's place shows: its pale face, or the picture beneath it (by index), or neither.
constexpr int kFace = -1, kUnclear = -2;

// How a tried tile behaved: a wrong answer blinks three times and comes back, a right one
// blinks three times and is gone.
struct Trial {
  int hides = 0;
  bool cameBack = false;
  int picture = kUnclear;
  milliseconds goneAfter{0};
};

class Play : public ::testing::Test {
 protected:
  void TearDown() override {
    game_.reset();
    if (!empty_.empty()) std::filesystem::remove_all(empty_);
  }

  std::filesystem::path emptyFolder() {
    empty_ = std::filesystem::temp_directory_path() / ("kelmora-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty_);
    return empty_;
  }

  // Starts the game in the folder and waits until its window shows the problem panel.
  void start(const std::filesystem::path& folder) {
    VirtualScreen& display = screen();  // up before the game, which finds it through DISPLAY
    pictures_ = picturesIn(folder);
    game_ = std::make_unique<Process>(KELMORA_GAME, folder);
    window_ = std::make_unique<ProgramWindow>(display, game_->pid(), kHang);
    ASSERT_NE(window_->id(), 0u) << "no window came; the game said: " << game_->log();
    menuHeight_ = window_->height() - layout::kClientHeight;
    ASSERT_GT(menuHeight_, 0) << "no menu bar above the client area";
    const int x = layout::kProblemPanel.left + 10, y = menuHeight_ + layout::kProblemPanel.top + 5;
    ASSERT_TRUE(
        waitFor([&] { return window_->grab(x, y, 1, 1).rgb == std::vector{kProblemPanelColour}; }, kHang))
        << "the problem panel was never painted";
  }

  // Asks the window to close as a window manager's close button does; the game's exit status.
  std::optional<int> close() {
    commandOutput(std::string(KELMORA_SEND_CLOSE) + " " + std::to_string(window_->id()));
    return game_->awaitExit(kHang);
  }

  void click(const Box& b) const { window_->click(b.centreX(), b.centreY() + menuHeight_); }

  // The look of an answer tile's place, inside its frames: the picture beneath it if that is what
  // shows (looked for first: a picture may have pale parts), else the tile's pale face.
  int lookOf(int tile) const {
    const Box& p = layout::kAnswerTiles[tile];
    const Shot shot = window_->grab(p.left + kTileInset, p.top + kTileInset + menuHeight_, kLooked, kLooked);
    if (shot.rgb.empty()) return kUnclear;
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
      const Bitmap& b = *pictures_[i].bitmap;
      long difference = 0;
      for (int y = 0; y < kLooked; ++y) {
        for (int x = 0; x < kLooked; ++x) {
          const std::uint8_t* rgb = b.pixel(p.left + kTileInset - layout::kPicture.left + x,
                                            p.top + kTileInset - layout::kPicture.top + y);
          const std::uint32_t c = shot.at(x, y);
          difference +=
              std::abs(redOf(c) - rgb[0]) + std::abs(greenOf(c) - rgb[1]) + std::abs(blueOf(c) - rgb[2]);
        }
      }
      if (difference <= 8L * 3 * kLooked * kLooked) return i;
    }
    int pale = 0;
    for (std::uint32_t c : shot.rgb) {
      const int low = std::min({redOf(c), greenOf(c), blueOf(c)}),
                high = std::max({redOf(c), greenOf(c), blueOf(c)});
      pale += low >= 0xC8 && high - low <= 0x28;
    }
    return pale * 2 >= static_cast<int>(shot.rgb.size()) ? kFace : kUnclear;
  }

  // Clicks a tile, moves the pointer aside, and watches the tile until it has come back after its
  // blinks or stayed away for a second.
  Trial tryTile(int tile) {
    Trial t;
    click(layout::kAnswerTiles[tile]);
    const auto clicked = std::chrono::steady_clock::now();
    window_->movePointer(layout::kAside.centreX(), layout::kAside.centreY() + menuHeight_);
    int shown = kFace;
    auto lastHide = clicked;
    while (std::chrono::steady_clock::now() - clicked < kHang) {
      const int look = lookOf(tile);
      const auto now = std::chrono::steady_clock::now();
      if (look >= 0 && shown == kFace) {
        ++t.hides;
        t.picture = look;
        lastHide = now;
      }
      if (look == kFace && shown >= 0 && t.hides >= 3) {
        t.cameBack = true;
        return t;
      }
      if (look != kUnclear) shown = look;
      if (shown >= 0 && now - lastHide > milliseconds(1000)) {
        t.goneAfter = std::chrono::duration_cast<milliseconds>(lastHide - clicked);
        return t;
      }
      std::this_thread::sleep_for(milliseconds(3));
    }
    ADD_FAILURE() << "tile " << tile << " neither came back nor stayed away; the window: " << screenshot();
    return t;
  }

  // Keeps what the window shows in a file, for a failure's message.
  std::string screenshot() const {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("kelmora-play-" + std::to_string(::getpid()) + "-" + std::to_string(++screenshots_) + ".png");
    commandOutput("import -window " + std::to_string(window_->id()) + " " + file.string());
    return file.string();
  }

  // Tries the answer tiles on show in turn until one goes: the picture it uncovered (an index into
  // pictures_), or kUnclear when none went. Every wrong one must have blinked and come back.
  int findTheAnswer() {
    for (int tile = 1; tile <= 9; ++tile) {
      if (lookOf(tile) != kFace) continue;  // answered before
      const Trial t = tryTile(tile);
      EXPECT_EQ(t.hides, 3) << "tile " << tile << " did not blink three times";
      if (t.cameBack) {
        ++wrongTried_;
        continue;
      }
      EXPECT_GE(t.picture, 0) << "tile " << tile << " neither came back nor uncovered the picture";
      std::cout << "tile " << tile << " answered the problem and was gone " << t.goneAfter.count()
                << " ms after the click\n";
      return t.picture;
    }
    ADD_FAILURE() << "no tile answered the problem on show";
    return kUnclear;
  }

  // Answers problems by trying the tiles until a wrong try has come back as well (the first
  // round asks "16 : 2 =" last, so its tile 8 is tried wrongly before then); the picture that the
  // answers uncovered, which must be one and the same.
  int answerUntilAWrongTry() {
    int picture = kUnclear;
    do {
      const int uncovered = findTheAnswer();
      if (uncovered < 0) return kUnclear;
      EXPECT_TRUE(picture == kUnclear || picture == uncovered) << "two answers uncovered different pictures";
      picture = uncovered;
    } while (wrongTried_ == 0);
    return picture;
  }

  // True while an answer tile is on show with a plain caption: not in the middle of a blink, when
  // it may be hidden and its caption is red.
  bool settled(int tile) const {
    if (lookOf(tile) != kFace) return false;
    const Box& p = layout::kAnswerTiles[tile];
    const Shot shot = window_->grab(p.left + kTileInset, p.top + kTileInset + menuHeight_, kLooked, kLooked);
    return std::none_of(shot.rgb.begin(), shot.rgb.end(), [](std::uint32_t c) {
      return redOf(c) > 160 && greenOf(c) < 100 && blueOf(c) < 100;
    });
  }

  // Types the digit of a settled tile and waits until one of the counters has moved: true if it
  // counted a right answer.
  bool typeAnswer(int tile, const std::string& keysym) {
    EXPECT_TRUE(waitFor([&] { return settled(tile); }, kHang)) << "tile " << tile << " never settled";
    const auto counter = [this](const Box& b) {
      return window_->grab(b.left, b.top + menuHeight_, b.width, b.height);
    };
    const Shot wrong = counter(layout::kWrongCounter), right = counter(layout::kRightCounter);
    window_->pressKey(keysym);
    bool wasRight = false;
    const bool counted = waitFor(
        [&] {
          wasRight = counter(layout::kRightCounter) != right;
          return wasRight || counter(layout::kWrongCounter) != wrong;
        },
        kHang);
    EXPECT_TRUE(counted) << "the key " << keysym << " was not counted; the window: " << screenshot();
    return wasRight;
  }

  // True once every answer tile has gone and the picture shows in its place.
  bool boardCleared() const {
    for (int tile = 1; tile <= 9; ++tile) {
      if (lookOf(tile) < 0) return false;
    }
    return true;
  }

  std::unique_ptr<Process> game_;
  std::unique_ptr<ProgramWindow> window_;
  std::vector<Picture> pictures_;
  int menuHeight_ = 0;
  int wrongTried_ = 0;
  mutable int screenshots_ = 0;

 private:
  std::filesystem::path empty_;
};

TEST_F(Play, InAnEmptyFolderTheGameStartsWithoutAMessageAndTheAnswerUncoversTheBuiltInPicture) {
  ASSERT_NO_FATAL_FAILURE(start(emptyFolder()));
  const int picture = answerUntilAWrongTry();
  ASSERT_GE(picture, 0);
  EXPECT_EQ(pictures_[picture].name, "the built-in picture");
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a message box came up";
  EXPECT_EQ(close(), 0);
}

TEST_F(Play, InTheDemoFolderTheAnswerUncoversAPictureFromBin) {
  ASSERT_NO_FATAL_FAILURE(start(KELMORA_DEMO_FOLDER));
  ASSERT_GT(pictures_.size(), 25u) << "the demo folder has no Bin of pictures";
  const int picture = answerUntilAWrongTry();
  ASSERT_GE(picture, 0);
  EXPECT_NE(pictures_[picture].name, "the built-in picture");
  EXPECT_NE(pictures_[picture].name, "Bin/Image/26.jpg") << "the final's picture came first";
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a message box came up";
  EXPECT_EQ(close(), 0);
}

// The menu bar holds the three languages as items of their own, in this order.
TEST_F(Play, EveryLanguageChosenFromTheMenuTitlesTheWindowKelmora10) {
  const char* const languages[] = {"Українська", "Русский", "English"};
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(languages[item]);
    ASSERT_NO_FATAL_FAILURE(start(emptyFolder()));
    EXPECT_EQ(window_->title(), "Kelmora");
    // The items are the runs of dark text on the menu bar, left to right.
    const Shot bar = window_->grab(0, 0, window_->width(), menuHeight_);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < bar.width; ++x) {
      bool ink = false;
      for (int y = 2; y < bar.height - 2; ++y)
        ink = ink || redOf(bar.at(x, y)) + greenOf(bar.at(x, y)) + blueOf(bar.at(x, y)) < 3 * 110;
      if (!ink) continue;
      if (runs.empty() || x - runs.back().second > 6) runs.emplace_back(x, x);
      runs.back().second = x;
    }
    ASSERT_EQ(runs.size(), 3u) << "the menu bar does not show three items";
    window_->click((runs[item].first + runs[item].second) / 2, menuHeight_ / 2);
    EXPECT_TRUE(waitFor([this] { return window_->title() == "Kelmora 1.0"; }, kHang))
        << "the title stayed '" << window_->title() << "'";
    EXPECT_EQ(close(), 0);
    game_.reset();
  }
}

// The first round with the digit keys alone: each problem's answer found by trying the digits not
// answered yet, until the board is cleared. (The number pad is left to the view's tests: xdotool
// types its keys through a keyboard map it changes and changes back, and now and then a key is lost.)
TEST_F(Play, AWholeRoundIsPlayedWithTheDigitKeysAlone) {
  ASSERT_NO_FATAL_FAILURE(start(emptyFolder()));
  window_->takeFocus();
  std::set<int> answered;
  for (int problem = 1; problem <= 9; ++problem) {
    int digit = 1;
    for (; digit <= 9; ++digit) {
      if (answered.count(digit) != 0) continue;
      // Outside the final each answer tile carries its own number.
      if (typeAnswer(digit, std::to_string(digit))) break;
    }
    ASSERT_LE(digit, 9) << "no digit answered problem " << problem << "; the window: " << screenshot();
    answered.insert(digit);
  }
  EXPECT_TRUE(waitFor([this] { return boardCleared(); }, kHang))
      << "an answer tile is still there: " << screenshot();
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a message box came up";
  EXPECT_EQ(close(), 0);
}

TEST_F(Play, ClosingTheWindowWhileATileBlinksEndsTheGameWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(start(emptyFolder()));
  click(layout::kAnswerTiles[5]);
  EXPECT_EQ(close(), 0) << game_->log();
}

bool mapsLibrary(pid_t pid, const std::string& library) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return all.find(library) != std::string::npos;
}

// Sound starts SDL's audio at the first right answer; from then on the game must still end on a
// parent's kill and a terminal's Ctrl-C, by the signal itself.
TEST_F(Play, AfterItsFirstSoundTheGameStillEndsOnSigtermAndSigint) {
  const std::filesystem::path folder = emptyFolder();
  std::filesystem::create_directories(folder / "Bin/Melody");
  std::filesystem::copy_file(std::filesystem::path(KELMORA_DEMO_FOLDER) / "Bin/Melody/03.wav",
                             folder / "Bin/Melody/03.wav", std::filesystem::copy_options::overwrite_existing);
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    ASSERT_NO_FATAL_FAILURE(start(folder));
    ASSERT_GE(findTheAnswer(), 0);
    ASSERT_TRUE(mapsLibrary(game_->pid(), "libSDL2_mixer")) << "no sound was played";
    const auto sent = std::chrono::steady_clock::now();
    ::kill(game_->pid(), signal);
    EXPECT_EQ(game_->awaitExit(kHang), -1) << "the game did not end by the signal";
    std::cout << strsignal(signal) << ": the game ended "
              << std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - sent).count()
              << " ms after it\n";
    game_.reset();
  }
}

}  // namespace
