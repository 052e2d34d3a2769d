// What goes into the game (moves) and what comes out of it (events).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/problem.h"
#include "game/texts.h"

// The moves: what a person did, and the ends of the window's animations, which are the game's time.
namespace move {
struct Start {  // the window is made: the first picture and round
  friend bool operator==(const Start&, const Start&) = default;
};
struct Answer {
  int tile;  // the tile clicked, or reached by a digit key
  friend bool operator==(const Answer&, const Answer&) = default;
};
struct PressGo {
  friend bool operator==(const PressGo&, const PressGo&) = default;
};
struct GoSounded {  // the Go button's sound has played: the round it deals is drawn and dealt
  friend bool operator==(const GoSounded&, const GoSounded&) = default;
};
struct ChooseLanguage {
  Language language;
  friend bool operator==(const ChooseLanguage&, const ChooseLanguage&) = default;
};
struct BlinkEnded {  // the blink of the last right answer has run out: the round may be decided
  friend bool operator==(const BlinkEnded&, const BlinkEnded&) = default;
};
struct RevealEnded {  // a perfect round's picture is wholly on show
  friend bool operator==(const RevealEnded&, const RevealEnded&) = default;
};
struct DealtIn {  // the deal-in has brought every tile back: the next picture goes under them
  friend bool operator==(const DealtIn&, const DealtIn&) = default;
};
}  // namespace move

using Move = std::variant<move::Start, move::Answer, move::PressGo, move::GoSounded, move::ChooseLanguage,
                          move::BlinkEnded, move::RevealEnded, move::DealtIn>;

// The events: what the game did, in order. A sound or a picture to show is for the window to
// play or show; the others change the state.
namespace event {
struct SoundToPlay {
  std::string file;  // a Bin file's name
  friend bool operator==(const SoundToPlay&, const SoundToPlay&) = default;
};
struct PictureToShow {
  std::string file;
  friend bool operator==(const PictureToShow&, const PictureToShow&) = default;
};
struct PictureChosen {
  int picture;
  bool newCycle;  // every picture had been shown: the cycle begins again with this one
  friend bool operator==(const PictureChosen&, const PictureChosen&) = default;
};
struct RoundDealt {
  int round;
  bool opening;
  std::vector<int> order;  // the slot each place asks, from place 1
  friend bool operator==(const RoundDealt&, const RoundDealt&) = default;
};
// A tile's answer judged against the problem on show: which deal of the run and which place in it
// say when.
struct AnswerJudged {
  int tile;
  Problem problem;
  bool right;
  bool firstTry;  // no wrong answer to this problem came before
  int deal;
  int place;
  friend bool operator==(const AnswerJudged&, const AnswerJudged&) = default;
};
struct AnswerShown {  // the last right answer's blink is over
  friend bool operator==(const AnswerShown&, const AnswerShown&) = default;
};
struct RoundWon {  // a regular round won, perfect or with its misses asked again: its picture is revealed
  int round;
  friend bool operator==(const RoundWon&, const RoundWon&) = default;
};
struct RoundToReplay {  // a round with mistakes: the Go button deals it again
  int round;
  friend bool operator==(const RoundToReplay&, const RoundToReplay&) = default;
};
struct NextRoundReached {  // the revealed round's praise; the Go button deals the next
  int round;
  friend bool operator==(const NextRoundReached&, const NextRoundReached&) = default;
};
struct FinalWon {  // the final answered through, without a mistake or with its misses asked again
  friend bool operator==(const FinalWon&, const FinalWon&) = default;
};
struct LastRoundWon {  // the last round's picture revealed, in a course without the final
  friend bool operator==(const LastRoundWon&, const LastRoundWon&) = default;
};
struct Victory {
  friend bool operator==(const Victory&, const Victory&) = default;
};
struct LanguagePicked {
  Language language;
  bool takesEffect;
  friend bool operator==(const LanguagePicked&, const LanguagePicked&) = default;
};
// The last of a move's events, where what comes next must wait for them all: the move to make
// once they are performed, whose own draws at random are drawn only then.
struct FollowedBy {
  Move move;
  friend bool operator==(const FollowedBy&, const FollowedBy&) = default;
};
}  // namespace event

using Event = std::variant<event::SoundToPlay, event::PictureToShow, event::PictureChosen, event::RoundDealt,
                           event::AnswerJudged, event::AnswerShown, event::RoundWon, event::RoundToReplay,
                           event::NextRoundReached, event::FinalWon, event::LastRoundWon, event::Victory,
                           event::LanguagePicked, event::FollowedBy>;
using Events = std::vector<Event>;
