// The little note language the tunes are written in, e.g. "C4 E4 G4:2 r:0.5 C5+E5+G5:3".
#include "demo/melody.h"

#include <charconv>
#include <stdexcept>
#include <string>

// Turns a line of text into notes by peeling pieces off a string_view: parseMelody splits at
// spaces, noteOf separates the length from the joined names, and pitchOf turns one name into a
// number. Whatever a step cannot use up goes to badToken, which quotes the whole token even when
// only one name of a chord is at fault.
static std::invalid_argument badToken(std::string_view token) {
  return std::invalid_argument("cannot read the note \"" + std::string(token) + "\"");
}

static int pitchOf(std::string_view name, std::string_view token) {
  // Semitones above C, indexed by letter from A. A and B hold 9 and 11 because octave numbers
  // change at C, not at A.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    throw badToken(token);
  }
  int semitone = kSemitones[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
  if (name.empty() || error != std::errc() || end != name.data() + name.size() || octave > 9) {
    throw badToken(token);
  }
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives 4 * 12 + 11 - 1 = 58.
  return (octave + 1) * 12 + semitone;
}

static Note noteOf(std::string_view token) {
  Note note;
  std::string_view names = token;
  if (const auto colon = token.find(':'); colon != std::string_view::npos) {
    names = token.substr(0, colon);
    const std::string_view length = token.substr(colon + 1);
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), note.beats);
    // Written as !(beats > 0) so that "nan", which from_chars accepts, is refused along with zero
    // and negative lengths.
    if (length.empty() || error != std::errc() || end != length.data() + length.size() || !(note.beats > 0)) {
      throw badToken(token);
    }
  }
  if (names == "r") {
    return note;
  }
  // A trailing + leaves an empty name, which pitchOf refuses.
  while (true) {
    const auto plus = names.find('+');
    note.pitches.push_back(pitchOf(names.substr(0, plus), token));
    if (plus == std::string_view::npos) {
      return note;
    }
    names.remove_prefix(plus + 1);
  }
}

std::vector<Note> parseMelody(std::string_view text) {
  std::vector<Note> notes;
  while (true) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
      return notes;
    }
    text.remove_prefix(start);
    const auto end = text.find(' ');
    notes.push_back(noteOf(text.substr(0, end)));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
}

double totalBeats(std::span<const Note> notes) {
  double beats = 0;
  for (const Note& note : notes) {
    beats += note.beats;
  }
  return beats;
}
