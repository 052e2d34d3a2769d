// A whole game on the headless core: the window's data, a virtual clock, scripted randomness,
// recording doubles of the seams, and a file store double listing every Bin file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "board/form.h"
#include "doubles/form_with_doubles.h"
#include "doubles/scripted_random.h"
#include "doubles/virtual_clock.h"
#include "core/dispatcher.h"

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

class Game : public FormWithDoubles<ScriptedRandom> {
 public:
  VirtualClock clock{dispatcher};

  // withMedia: a Bin folder holding every picture and sound the game asks for.
  explicit Game(bool withMedia = true) {
    dispatcher.Title = "Kelmora 1.0";
    clock.attach({&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4});
    dispatcher.afterEach([this] { clock.reconcile(); });
    if (withMedia) {
      for (int n = 0; n <= 26; ++n) {
        if (n != 25) files.present.insert("Bin/Image/" + std::to_string(n) + ".jpg");
        if (n <= 24) files.present.insert("Bin/Melody/" + std::to_string(n) + ".wav");
      }
      for (const char* s : {"01", "02", "03", "26"}) files.present.insert(std::string("Bin/Melody/") + s + ".wav");
    }
  }

  void start() {
    run([this] { form.FormCreate(&form); });
  }

  template <typename Handler>
  void run(Handler handler) {
    dispatcher.run(handler);
  }

  void click(int tile) {
    TxpButton& b = form.xpButton[tile];
    run([&b] { b.OnClick(&b); });
  }
  void go() { click(kGoButton); }
  void key(char k) {
    run([this, k] { form.FormKeyPress(&form, k); });
  }
  void choose(TMenuItem& item) {
    run([&item] { item.OnClick(&item); });
  }
  void advance(int ms) { clock.Advance(ms); }

  // The quotient of the problem on the panel.
  int quotient() const {
    const std::string& p = form.Panel[1].Caption;
    const auto colon = p.find(':');
    return std::stoi(p.substr(0, colon - 1)) / std::stoi(p.substr(colon + 2, 1));
  }
  // A visible tile that carries the answer to the problem on the panel; 0 if there is none.
  int rightTile() const { return tileWith(quotient(), true); }
  // A visible tile that carries another number; 0 if there is none.
  int wrongTile() const { return tileWith(quotient(), false); }

  // Answers the problem on the panel right and lets its blink run out.
  void answerRight() {
    const int tile = rightTile();
    ASSERT_NE(tile, 0) << "no tile carries the answer to " << form.Panel[1].Caption;
    click(tile);
    advance(600);
  }
  // Plays a regular round through without mistakes and lets the reveal run.
  void playPerfectRound() {
    for (int i = 0; i < 9; ++i) answerRight();
    advance(600);
  }
  // Plays perfect rounds until `level` is dealt by the Go button and its deal-in is over.
  void playPerfectlyUpTo(int level) {
    while (form.Level < level) {
      playPerfectRound();
      go();
      advance(1300);
    }
  }

 private:
  int tileWith(int value, bool equal) const {
    for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
      const TxpButton& b = form.xpButton[i];
      if (!b.Visible || b.Caption.empty() || b.Font.Color == clGreen) continue;
      if (i > kLastAnswerTile && form.Level != 9) continue;
      if ((std::stoi(b.Caption) == value) == equal) return i;
    }
    return 0;
  }
};
