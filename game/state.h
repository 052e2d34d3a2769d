// The game's state: typed values, changed only by the events the rules decide (game/rules.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/problem.h"
#include "game/texts.h"
#include "game/tiles.h"

// The message over the problem line once a round is decided: praise after a perfect round, or after
// a round whose misses were each answered again later in it, or the request to play a round again,
// in the language of the moment it came.
struct Message {
  enum class Kind { Praise, Solved, Retry };
  Kind kind = Kind::Praise;
  Language language = Language::Russian;
  std::string level;  // the round it names, as levelName: the next after praise, the one played on a retry;
                      // empty the final
};

// What the Go button says: go on, or go back to a round with mistakes.
struct GoCaption {
  enum class Kind { Go, Return };
  Kind kind = Kind::Go;
  Language language = Language::Russian;
};

struct GameState {
  // The run's way through its course: the round the Go button deals, an index of the course's
  // rounds, the final past the last of them. A perfect round moves it on once its picture is
  // revealed.
  int roundReached = 0;

  // The deal on the board.
  bool started = false;       // the first round has been dealt
  int roundDealt = 0;         // as roundReached
  bool openingDealt = false;  // the deal is the start-up's, of the course's opening round
  int deals = 0;              // deals in the run, the start-up's the first
  // The deal's problems in the order they are asked; a problem asked again after a miss has a
  // place of its own.
  std::vector<Problem> asked;
  // The place of the problem being asked, from 1: one past the last once every problem is answered,
  // and 1 again once the round is decided.
  int place = 1;
  int placeOnShow = 1;  // the place whose problem the problem line shows
  // By place: the problem asked there was missed at an earlier place, in a course that asks a
  // missed problem again later in the round.
  std::vector<bool> askedAgain;
  std::array<bool, kTiles> answeredRight{};  // by tile, from tile 1: on its way out, no answer any more
  int rightAnswers = 0;
  int wrongAnswers = 0;            // stops at 255, so that a round of mistakes never counts as perfect
  bool missedThisProblem = false;  // the problem being asked has had a wrong answer

  // Between the answers.
  bool lastRightAnswerShowing = false;  // the blink of a right answer has not ended
  bool revealing = false;               // a perfect round's picture is being revealed
  bool messageShown = false;
  std::optional<Message> message;  // the last one shown, which keeps its lines while hidden
  GoCaption goCaption;

  // The end of the course.
  bool finalWon = false;  // the final won: its panel is lit
  bool victory = false;   // and the victory sound has come: the victory caption flashes
  Language victoryLanguage = Language::Russian;

  // The language of the texts; only the first choice of a run takes effect.
  Language language = Language::Russian;
  bool languageChosen = false;
  std::uint8_t languagePicks = 0;  // choices made, counted in a byte: every 256th takes effect again

  // The round pictures, numbered 0 to 24: the one chosen last, and those shown in the current cycle.
  int picture = 0;
  std::vector<int> picturesThisCycle;
};
