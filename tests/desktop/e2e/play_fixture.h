// The fixture for playing the real game through its window under Xvfb as a child would, with
// xdotool's mouse: the answer found by trying the tiles, the picture it uncovers, closing.
// KELMORA_SEND_CLOSE, the close helper's path, comes from the test's build.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/builtin_art.h"
#include "core/errors.h"
#include "desktop/services/jpeg_loader.h"
#include "tests/support/play_display.h"
#include "tests/desktop/e2e/play_layout.h"

using layout::Box;
inline constexpr int kTileInset = 8;  // inside the hover and focus frames
inline constexpr int kLooked = 73 - 2 * kTileInset;
inline constexpr std::uint32_t kProblemPanelColour = 0x9D0072;
inline constexpr auto kHang = milliseconds(10000);  // only a game that hangs takes this long

inline VirtualScreen& screen() {
  static VirtualScreen s;
  return s;
}

// A picture the board can lie on, as the game has it.
struct Picture {
  std::string name;
  BitmapPtr bitmap;
};

// The pictures the board can lie on in a folder: the built-in one and every Bin picture the game
// can show.
inline std::vector<Picture> picturesIn(const std::filesystem::path& folder) {
  std::vector<Picture> all = {{"the built-in picture", firstPicture()}};
  JpegPictureLoader loader;
  for (int n = 0; n <= 26; ++n) {
    const std::string name = "Bin/Image/" + std::to_string(n) + ".jpg";
    if (!std::filesystem::is_regular_file(folder / name)) continue;
    try {
      all.push_back({name, loader.loadFile(folder / name, layout::kPicture.width, layout::kPicture.height)});
    } catch (const FileError&) {
      // refused with an error box: never under the board
    }
  }
  return all;
}

// What a tile's place shows: its pale face, or the picture beneath it (by index), or neither.
inline constexpr int kFace = -1, kUnclear = -2;

// How a tried tile behaved: a wrong answer blinks three times and comes back, a right one
// blinks three times and is gone.
struct Trial {
  int hides = 0;
  bool cameBack = false;
  int picture = kUnclear;
  milliseconds goneAfter{0};
};

class PlayFixture : public ::testing::Test {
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

  // Starts the program in the folder and waits until its window shows the problem panel.
  void start(const std::string& program, const std::filesystem::path& folder) {
    launch(program, folder);
    ASSERT_NO_FATAL_FAILURE(awaitWindow());
  }

  void launch(const std::string& program, const std::filesystem::path& folder) {
    screen();  // up before the game, which finds it through DISPLAY
    pictures_ = picturesIn(folder);
    game_ = std::make_unique<Process>(program, folder);
  }

  // Waits for the program's first window on show and for its problem panel to be painted.
  void awaitWindow() {
    window_ = std::make_unique<ProgramWindow>(screen(), game_->pid(), kHang);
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
  int lookOf(int tile) const { return lookIn(tileShot(tile), tile); }

  // What the screen shows of an answer tile's place, inside its frames, at one moment.
  Shot tileShot(int tile) const {
    const Box& p = layout::kAnswerTiles[tile];
    return window_->grab(p.left + kTileInset, p.top + kTileInset + menuHeight_, kLooked, kLooked);
  }

  // The look of an answer tile's place in a shot of it.
  int lookIn(const Shot& shot, int tile) const {
    const Box& p = layout::kAnswerTiles[tile];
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

  // Clicks a tile, moves the pointer aside, and watches the tile until it has settled for a
  // second: back on show after its blinks, or gone. The blinks' phases last 120 ms, and a screen
  // read on a busy machine can miss one, so the count seen is at most the count made; the exact
  // rhythm of the blinks is the core's to test, on its virtual clock.
  Trial tryTile(int tile) {
    Trial t;
    click(layout::kAnswerTiles[tile]);
    const auto clicked = std::chrono::steady_clock::now();
    window_->movePointer(layout::kAside.centreX(), layout::kAside.centreY() + menuHeight_);
    int shown = kFace;
    auto lastHide = clicked, lastChange = clicked;
    while (std::chrono::steady_clock::now() - clicked < kHang) {
      const int look = lookOf(tile);
      const auto now = std::chrono::steady_clock::now();
      if (look >= 0 && shown == kFace) {
        ++t.hides;
        t.picture = look;
        lastHide = now;
      }
      if (look != kUnclear && (look >= 0) != (shown >= 0)) lastChange = now;
      if (look != kUnclear) shown = look;
      if (t.hides > 0 && now - lastChange > milliseconds(1000)) {
        t.cameBack = shown == kFace;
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
      EXPECT_LE(t.hides, 3) << "tile " << tile << " blinked more often than one answer blinks";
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

  std::unique_ptr<Process> game_;
  std::unique_ptr<ProgramWindow> window_;
  std::vector<Picture> pictures_;
  int menuHeight_ = 0;
  int wrongTried_ = 0;
  mutable int screenshots_ = 0;

 private:
  std::filesystem::path empty_;
};
