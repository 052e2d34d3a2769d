// The little note language the tunes are written in, e.g. "C4 E4 G4:2 r:0.5 C5+E5+G5:3".
#pragma once

#include <span>
#include <string_view>
#include <vector>

// A note name is a letter, an optional # or b, and an octave (C4 is middle C); "r" is a rest; several
// names joined by + sound together. ":beats" sets the length, one beat when left out.
struct Note {
  std::vector<int> pitches;  // MIDI note numbers; none for a rest
  double beats = 1;
};

// Throws std::invalid_argument naming the first token it cannot read.
std::vector<Note> parseMelody(std::string_view text);
double totalBeats(std::span<const Note> notes);
