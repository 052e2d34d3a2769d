// The seams a view gives the game to keep a child's progress on this device: where the records lie,
// the dialog that asks who is playing, and the time the answers are timed and dated by. None of
// them is used unless the course or the teacher turns progress on.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A record that could not be read or written, with the platform's words for why.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Named texts on this device that grow by lines: a folder on the desktop and on Windows, the
// origin's IndexedDB in the browser. The game chooses every name, of the letters a-z, the digits,
// "-" and "." only, never from what a child typed; what a text holds is UTF-8.
class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // The names of the texts held, in any order; none when there is nowhere to look yet. Never
  // throws but for memory.
  virtual std::vector<std::string> list() = 0;
  // The whole text under `name`; none when there is no such text or it cannot be read. Never
  // throws but for memory.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Adds `text` (whole lines, each ending in "\n") at the end of the text under `name`, making the
  // text, and the place the texts lie in, when they are not there yet. Throws RecordError when it
  // cannot; what was there before stays.
  virtual void append(const std::string& name, std::string_view text) = 0;
  // Removes the text under `name`; a name not held is no error. Throws RecordError when it cannot.
  virtual void erase(const std::string& name) = 0;
};

// The question the game asks at start, in the game's language, every word given by the game.
struct WhoIsPlayingQuestion {
  std::string title;               // the dialog's title
  std::string question;            // "Who is playing?"
  std::vector<std::string> names;  // the children kept on this device, in the order to show them
  std::string newNameLabel;        // before the field where a new name is typed
  std::string playButton;          // plays as the name chosen in the list, or the one typed
  std::string noNameButton;        // plays and keeps nothing under a name
};

// Shows the question over the window and returns at once; the child's answer comes later, through
// GameSession::whoIsPlaying (board/game_session.h), run through the dispatcher. Closing the dialog
// without an answer answers "no name".
class PlayerPrompt {
 public:
  virtual ~PlayerPrompt() = default;
  virtual void askWhoIsPlaying(const WhoIsPlayingQuestion& question) = 0;
};

// The time, for the records only: a steady count to time each answer by, and the local date and
// time of day a session is dated by.
class ProgressClock {
 public:
  virtual ~ProgressClock() = default;
  // Milliseconds from any fixed moment; never goes back. Never throws.
  virtual std::int64_t steadyMilliseconds() = 0;
  // The local date and time as "YYYY-MM-DD HH:MM". Never throws but for memory.
  virtual std::string localDateTime() = 0;
};

// Every seam a view gives the game for progress, and whether the device's own setting (the
// teacher's, never the child's) keeps it whatever the course says.
struct ProgressServices {
  RecordStore& store;
  PlayerPrompt& prompt;
  ProgressClock& clock;
  bool keptOnThisDevice = false;
};
