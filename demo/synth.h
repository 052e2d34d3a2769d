// Plays notes on a few soft instruments into a buffer of samples.
#pragma once

#include <span>
#include <vector>

#include "demo/melody.h"

enum class Voice {
  MusicBox,  // plucked and ringing
  Flute,     // soft and held, with a little vibrato
  Bell,      // bright and short, for the game's signals
  Hum,       // low and muffled, for the gentle "not quite" sound
  Horn,      // full and held, for the fanfare
};

// Mono samples between -1 and 1, peaking a little below full scale; the last note's ring is included.
std::vector<float> render(std::span<const Note> notes, double beatsPerMinute, Voice voice, int sampleRate);
