// A whole game on the headless core: the session, a virtual clock, scripted randomness, recording
// doubles of the seams, and a file store double listing every Bin file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "doubles/scripted_random.h"
#include "doubles/session_with_doubles.h"
#include "doubles/virtual_clock.h"
#include "game/bin_files.h"
#include "game/rules.h"

// Runs a test inside a fresh temporary directory, and goes back when done.
class TempDirectory {
 public:
  TempDirectory() : previous_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() /
            ("kelmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~TempDirectory() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  // Writes a file (and its folders) below the directory.
  void write(const std::string& relative, std::string_view content = "x") const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

class Game : public SessionWithDoubles<ScriptedRandom> {
 public:
  VirtualClock clock{dispatcher};

  // withMedia: a Bin folder holding every picture and sound the game asks for.
  explicit Game(bool withMedia = true) {
    clock.attach(session.timers);
    dispatcher.afterEach([this] { clock.reconcile(); });
    if (withMedia) {
      for (const std::string& file : binFiles()) files.present.insert(file);
    }
  }

  void start() { session.start(); }

  template <typename Handler>
  void run(Handler handler) {
    dispatcher.run(handler);
  }

  void click(int tile) { press(form.tile(tile)); }
  void go() { press(form.goButton); }
  void key(char k) {
    run([this, k] { form.OnDigitKey(k); });
  }
  void choose(TMenuItem& item) {
    run([&item] { item.OnClick(&item); });
  }
  void advance(int ms) { clock.Advance(ms); }

  int level() const { return game().roundReached + 1; }
  bool inFinal() const { return isFinal(session.course(), game().roundReached); }
  // The quotient of the problem on the problem line.
  int quotient() const { return problemOnShow(game()).quotient(); }
  // A tile on show that carries the answer to the problem on show; 0 if there is none.
  int rightTile() const { return tileWith(quotient(), true); }
  // A tile on show that carries another number; 0 if there is none.
  int wrongTile() const { return tileWith(quotient(), false); }

  // Answers the problem on show right and lets its blink run out.
  void answerRight() {
    const int tile = rightTile();
    ASSERT_NE(tile, 0) << "no tile carries the answer to " << form.problemLine.Caption;
    click(tile);
    advance(600);
  }
  // Plays a regular round through without mistakes and lets the reveal run.
  void playPerfectRound() {
    for (int i = 0; i < 9; ++i) answerRight();
    advance(600);
  }
  // Plays perfect rounds until `level` is dealt by the Go button and its deal-in is over.
  void playPerfectlyUpTo(int wanted) {
    while (level() < wanted) {
      playPerfectRound();
      go();
      advance(1300);
    }
  }

 private:
  void press(TControl& c) {
    run([&c] { c.OnClick(&c); });
  }
  int tileWith(int value, bool equal) const {
    for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
      const int number = tileNumber(session.course(), game(), i);
      if (!form.tile(i).Visible || number == 0 || game().answeredRight[static_cast<std::size_t>(i - 1)])
        continue;
      if (isBorderTile(i) && !inFinal()) continue;
      if ((number == value) == equal) return i;
    }
    return 0;
  }
};
