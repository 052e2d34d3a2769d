// The demo's music: 25 short children's tunes for the pictures and the game's four sounds.
// The melodies are traditional or by composers who died long ago; the variation in 24 and the game's
// sounds are our own.
#include "demo/tunes.h"

#include <array>

// Hands out two fixed tables of music as read-only spans. A row pairs a file name and title with
// what is needed to play it: a tempo, one voice for the whole tune and a melody written as text.
// Nothing is parsed or played here, so a misspelt note compiles like any other string and shows up
// only when the text is read. The rows share no state and the two functions can be called in
// either order, as often as needed. The file name is text, not a number: "1" and "01" are
// different sounds, one in each table.
std::span<const Tune> pictureTunes() {
  // Row k names file k, so tune 7 is kTunes[7], and inserting or moving a row breaks that match.
  // Adjacent literals join with nothing between them, so a line of notes that continues must end
  // in a space; otherwise "G4:2" and "G4:0.5" would run together. Tempo and lengths must count the
  // same unit: tune 7, in eighths at 270 a minute, has beats of 60 / 270 = 0.22 seconds, and its
  // opening C4:3 takes 0.67. A 26th row fails to compile, but a missing one leaves an empty Tune
  // at the end.
  static constexpr std::array<Tune, 25> kTunes{{
      {"0", "Twinkle, Twinkle, Little Star", 100, Voice::MusicBox,
       "C4 C4 G4 G4 A4 A4 G4:2 F4 F4 E4 E4 D4 D4 C4:2"},
      {"1", "Frere Jacques", 150, Voice::MusicBox,
       "C4 D4 E4 C4 C4 D4 E4 C4 E4 F4 G4:2 E4 F4 G4:2 "
       "G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4 C4 G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4 C4 C4 G3 C4:2 C4 G3 C4:2"},
      {"2", "Ode to Joy", 140, Voice::MusicBox,
       "E4 E4 F4 G4 G4 F4 E4 D4 C4 C4 D4 E4 E4:1.5 D4:0.5 D4:2 "
       "E4 E4 F4 G4 G4 F4 E4 D4 C4 C4 D4 E4 D4:1.5 C4:0.5 C4:2"},
      {"3", "Mary Had a Little Lamb", 150, Voice::MusicBox,
       "E4 D4 C4 D4 E4 E4 E4:2 D4 D4 D4:2 E4 G4 G4:2 E4 D4 C4 D4 E4 E4 E4 E4 D4 D4 E4 D4 C4:4"},
      {"4", "Brahms' Lullaby", 120, Voice::Flute,
       "E4:0.5 E4:0.5 G4:1.5 E4:0.5 E4 G4:2 E4:0.5 G4:0.5 C5 B4:1.5 A4:0.5 A4 G4:2 "
       "D4:0.5 E4:0.5 F4 D4 D4:0.5 E4:0.5 F4:2 D4:0.5 F4:0.5 B4:0.5 A4:0.5 G4 B4 C5:3"},
      {"5", "London Bridge", 144, Voice::MusicBox,
       "G4:1.5 A4:0.5 G4 F4 E4 F4 G4:2 D4 E4 F4:2 E4 F4 G4:2 "
       "G4:1.5 A4:0.5 G4 F4 E4 F4 G4:2 D4:2 G4:2 E4 C4:3"},
      {"6", "Old MacDonald Had a Farm", 150, Voice::MusicBox,
       "G4 G4 G4 D4 E4 E4 D4:2 B4 B4 A4 A4 G4:3 D4 G4 G4 G4 D4 E4 E4 D4:2 B4 B4 A4 A4 G4:4"},
      {"7", "Row, Row, Row Your Boat", 270, Voice::MusicBox,  // counted in eighths
       "C4:3 C4:3 C4:2 D4 E4:3 E4:2 D4 E4:2 F4 G4:6 "
       "C5 C5 C5 G4 G4 G4 E4 E4 E4 C4 C4 C4 G4:2 F4 E4:2 D4 C4:6"},
      {"8", "Jingle Bells", 176, Voice::MusicBox,
       "E4 E4 E4:2 E4 E4 E4:2 E4 G4 C4:1.5 D4:0.5 E4:4 "
       "F4 F4 F4:1.5 F4:0.5 F4 E4 E4 E4:0.5 E4:0.5 G4 G4 F4 D4 C4:4"},
      {"9", "Au clair de la lune", 138, Voice::Flute,
       "C4 C4 C4 D4 E4:2 D4:2 C4 E4 D4 D4 C4:4 C4 C4 C4 D4 E4:2 D4:2 C4 E4 D4 D4 C4:4"},
      {"10", "Hot Cross Buns", 120, Voice::MusicBox,
       "E4 D4 C4:2 E4 D4 C4:2 C4:0.5 C4:0.5 C4:0.5 C4:0.5 D4:0.5 D4:0.5 D4:0.5 D4:0.5 E4 D4 C4:2"},
      {"11", "Yankee Doodle", 160, Voice::MusicBox,
       "C4 C4 D4 E4 C4 E4 D4 G3 C4 C4 D4 E4 C4:2 B3:2 C4 C4 D4 E4 F4 E4 D4 C4 B3 G3 A3 B3 C4:2 C4:2"},
      {"12", "This Old Man", 168, Voice::MusicBox,
       "G4 E4 G4:2 G4 E4 G4:2 A4 G4 F4 E4 D4 E4 F4:2 E4 F4 G4 C4 C4 C4 C4:0.5 C4:0.5 "
       "C4 C4:0.5 D4:0.5 E4:0.5 F4:0.5 G4:2 G4 D4 D4 F4 E4 D4 C4:4"},
      {"13", "Oh! Susanna", 160, Voice::MusicBox,
       "C4:0.5 D4:0.5 E4 G4 G4:1.5 A4:0.5 G4 E4 C4:1.5 D4:0.5 E4 E4 D4 C4 D4:3 "
       "C4:0.5 D4:0.5 E4 G4 G4:1.5 A4:0.5 G4 E4 C4:1.5 D4:0.5 E4 E4 D4 D4 C4:4"},
      {"14", "Alle meine Entchen", 180, Voice::MusicBox,
       "C4 D4 E4 F4 G4:2 G4:2 A4 A4 A4 A4 G4:4 A4 A4 A4 A4 G4:4 F4 F4 F4 F4 E4:2 E4:2 D4 D4 D4 D4 C4:4"},
      {"15", "Haenschen klein", 144, Voice::MusicBox,
       "G4 E4 E4:2 F4 D4 D4:2 C4 D4 E4 F4 G4 G4 G4:2 G4 E4 E4:2 F4 D4 D4:2 C4 E4 G4 G4 C4:4"},
      {"16", "Minuet in G", 132, Voice::MusicBox,
       "D5 G4:0.5 A4:0.5 B4:0.5 C5:0.5 D5 G4 G4 E5 C5:0.5 D5:0.5 E5:0.5 F#5:0.5 G5 G4 G4 "
       "C5 D5:0.5 C5:0.5 B4:0.5 A4:0.5 B4 C5:0.5 B4:0.5 A4:0.5 G4:0.5 F#4 G4:0.5 A4:0.5 B4:0.5 G4:0.5 A4:3"},
      {"17", "Fur Elise", 170, Voice::MusicBox,  // counted in eighths
       "E5:0.5 D#5:0.5 E5:0.5 D#5:0.5 E5:0.5 B4:0.5 D5:0.5 C5:0.5 A4 r:0.5 C4:0.5 E4:0.5 A4:0.5 B4 "
       "r:0.5 E4:0.5 G#4:0.5 B4:0.5 C5 r:0.5 E4:0.5 E5:0.5 D#5:0.5 E5:0.5 D#5:0.5 E5:0.5 B4:0.5 D5:0.5 "
       "C5:0.5 A4 r:0.5 C4:0.5 E4:0.5 A4:0.5 B4 r:0.5 E4:0.5 C5:0.5 B4:0.5 A4:3"},
      {"18", "Camptown Races", 180, Voice::MusicBox,
       "G4 G4 E4 G4 A4 G4 E4:2 E4 D4:3 E4 D4:3 G4 G4 E4 G4 A4 G4 E4:2 D4:2 E4 D4 C4:4"},
      {"19", "When the Saints Go Marching In", 260, Voice::MusicBox,
       "C4 E4 F4 G4:4 C4 E4 F4 G4:4 C4 E4 F4 G4:2 E4:2 C4:2 E4:2 D4:4 "
       "E4 E4 D4 C4:3 C4 E4 G4:2 G4 F4:4 E4 F4 G4:2 E4:2 C4:2 D4:2 C4:4"},
      {"20", "Clementine", 110, Voice::MusicBox,
       "C4:0.75 C4:0.25 C4 G3 E4:0.75 E4:0.25 E4 C4 C4:0.75 E4:0.25 G4:1.5 G4:0.5 F4 E4 D4:2 "
       "D4:0.75 E4:0.25 F4 F4 E4:0.75 D4:0.25 E4 C4 C4:0.75 E4:0.25 D4:1.5 G3:0.5 B3 D4 C4:2"},
      {"21", "Korobeiniki", 150, Voice::MusicBox,
       "E5 B4:0.5 C5:0.5 D5 C5:0.5 B4:0.5 A4 A4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 B4:1.5 C5:0.5 D5 E5 C5 A4 A4:2 "
       "r:0.5 D5 F5:0.5 A5 G5:0.5 F5:0.5 E5:1.5 C5:0.5 E5 D5:0.5 C5:0.5 B4 B4:0.5 C5:0.5 D5 E5 C5 A4 A4:2"},
      {"22", "Morning Mood", 180, Voice::Flute,  // counted in eighths
       "G4:2 E4 D4 C4 D4 E4:2 G4 E4 D4 C4 D4 E4 D4 E4 G4 E4 G4:2 A4 E4 A4 G4 E4 D4 C4:6"},
      {"23", "In the Hall of the Mountain King", 150, Voice::MusicBox,
       "A3:0.5 B3:0.5 C4:0.5 D4:0.5 E4:0.5 C4:0.5 E4 D#4:0.5 B3:0.5 D#4 D4:0.5 A#3:0.5 D4 "
       "A3:0.5 B3:0.5 C4:0.5 D4:0.5 E4:0.5 C4:0.5 E4:0.5 A4:0.5 G4:0.5 E4:0.5 C4:0.5 E4:0.5 G4:2 "
       "E4:0.5 F#4:0.5 G4:0.5 A4:0.5 B4:0.5 G4:0.5 B4 A#4:0.5 F#4:0.5 A#4 A4:0.5 F4:0.5 A4 "
       "E4:0.5 F#4:0.5 G4:0.5 A4:0.5 B4:0.5 G4:0.5 B4:0.5 E5:0.5 D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:2"},
      {"24", "Ah, vous dirai-je, maman (a variation)", 112, Voice::MusicBox,
       "G4 G4 F4 F4 E4 E4 D4:2 G4 G4 F4 F4 E4 E4 D4:2 C4:0.5 E4:0.5 G4:0.5 E4:0.5 A4:0.5 F4:0.5 G4 "
       "F4:0.5 D4:0.5 E4:0.5 C4:0.5 B3:0.5 D4:0.5 C4:2"},
  }};
  // The span only points at the table. That is sound because the table is static and its texts are
  // string literals, so both outlive the call; a plain local array would leave the caller with a
  // dangling span.
  return kTunes;
}

// Works like pictureTunes, but here a row's position says nothing of its file name: the fourth row
// is "26", so look a sound up by its file field and not by index.
std::span<const Tune> gameSounds() {
  // Short lengths at a quick tempo keep the signals brief: "Go" is four notes of 0.5 beats at 240
  // a minute, 4 * 0.5 * 0.25 = 0.5 seconds, to which render adds the bell's release of 0.05. A
  // plus sign joins pitches struck together, and render scales each by one over the root of their
  // number, so the four in the last chord of "Victory" sound at half gain each.
  static constexpr std::array<Tune, 4> kSounds{{
      {"01", "Go", 240, Voice::Bell, "C5:0.5 E5:0.5 G5:0.5 C6:0.5"},
      {"02", "Not quite", 200, Voice::Hum, "E3:0.5 C3:0.5"},
      {"03", "Right", 240, Voice::Bell, "C6+E6:0.9"},
      {"26", "Victory", 150, Voice::Horn, "G4:0.5 C5:0.5 E5:0.5 G5:1.5 E5:0.5 G5:2 C5+E5+G5+C6:3"},
  }};
  return kSounds;
}
