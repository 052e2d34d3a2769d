// Playing the real game through its window under Xvfb as a child would, with xdotool's mouse and
// keys: the answer found by trying the tiles, the picture it uncovers, the language menu, closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/desktop/e2e/play_fixture.h"

namespace {

class Play : public PlayFixture {
 protected:
  void start(const std::filesystem::path& folder) { PlayFixture::start(KELMORA_GAME, folder); }

  // True while an answer tile is on show with a plain caption: not in the middle of a blink, when
  // it may be hidden and its caption is red. Both are read from one shot: a face seen just before
  // a blink hides the tile and no red seen just after would pass a hidden tile for a settled one.
  bool settled(int tile) const {
    const Shot shot = tileShot(tile);
    if (lookIn(shot, tile) != kFace) return false;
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

// A video renamed by mistake, a broken copy: every picture of the regular rounds a file of 8 GiB
// that is not a JPEG (sparse, so it takes no disk). It must be refused at its first bytes.
TEST_F(Play, HugeFilesThatAreNoPicturesAreReportedAndTheFirstRoundIsDealtOverTheBuiltInPicture) {
  const std::filesystem::path folder = emptyFolder();
  std::filesystem::create_directories(folder / "Bin/Image");
  for (int n = 0; n <= 24; ++n) {
    const auto file = folder / ("Bin/Image/" + std::to_string(n) + ".jpg");
    std::ofstream{file};
    std::filesystem::resize_file(file, std::uintmax_t{8} << 30);
  }
  launch(KELMORA_GAME, folder);
  const ProgramWindow box(screen(), game_->pid(), kHang);
  ASSERT_NE(box.id(), 0u) << "no window came; the game said: " << game_->log();
  EXPECT_EQ(box.title(), "Kelmora 1.0") << "the error box is titled with the application title";
  EXPECT_LT(box.height(), layout::kClientHeight) << "the first window is the game's, not an error box";
  ASSERT_TRUE(waitFor(
      [&] {
        const Shot shot = box.grab(0, 0, box.width(), box.height());
        return std::ranges::count(shot.rgb, 0u) < static_cast<long>(shot.rgb.size()) / 2;
      },
      kHang))
      << "the box was never painted";
  box.takeFocus();
  box.pressKey("Return");
  ASSERT_TRUE(waitFor([&] { return !box.onShow(); }, kHang)) << "OK did not close the box";
  ASSERT_NO_FATAL_FAILURE(awaitWindow());
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a second message box came up";
  const int picture = findTheAnswer();
  ASSERT_GE(picture, 0);
  EXPECT_EQ(pictures_[picture].name, "the built-in picture");
  EXPECT_EQ(close(), 0);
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
    // The answer tiles in turn until one is right: only the right answer's sound is in Bin, and
    // the sound library is loaded when it first plays.
    const auto played = [&] { return mapsLibrary(game_->pid(), "libSDL2-2.0"); };
    for (int tile = 1; tile <= 9 && !waitFor(played, milliseconds(1000)); ++tile)
      click(layout::kAnswerTiles[tile]);
    ASSERT_TRUE(waitFor(played, kHang)) << "no sound was played";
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
