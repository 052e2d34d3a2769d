// The demo's music: 25 short children's tunes for the pictures and the game's four sounds.
#pragma once

#include <span>
#include <string_view>

#include "demo/synth.h"

struct Tune {
  std::string_view file;  // Bin/Melody/<file>.wav
  std::string_view title;
  double beatsPerMinute;
  Voice voice;
  std::string_view notes;  // in the note language of demo/melody.h
};

// Melodies 0 to 24, played while a finished picture is shown.
std::span<const Tune> pictureTunes();
// 01: the round starts; 02: a wrong answer; 03: a right answer; 26: the final is won.
std::span<const Tune> gameSounds();
