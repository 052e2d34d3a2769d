// The rules alone, without a window: the designed course or another, scripted draws, and moves made
// as the session makes them, each event evolving the state. Events print readably in failures.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "doubles/scripted_random.h"
#include "game/bin_files.h"
#include "game/rules.h"

namespace event {

inline void PrintTo(const SoundToPlay& e, std::ostream* out) { *out << "sound " << e.file; }
inline void PrintTo(const PictureToShow& e, std::ostream* out) { *out << "picture " << e.file; }
inline void PrintTo(const PictureChosen& e, std::ostream* out) {
  *out << "picture chosen " << e.picture << (e.newCycle ? ", a new cycle" : "");
}
inline void PrintTo(const RoundDealt& e, std::ostream* out) {
  *out << "round " << e.round << (e.opening ? " (the opening)" : "") << " dealt, order";
  for (int slot : e.order) *out << " " << slot;
}
inline void PrintTo(const AnswerJudged& e, std::ostream* out) {
  *out << "tile " << e.tile << " judged " << (e.right ? "right" : "wrong") << " for " << e.problem.dividend
       << " : " << e.problem.divisor << (e.firstTry ? ", first try" : "") << ", deal " << e.deal << " place "
       << e.place;
}
inline void PrintTo(const AnswerShown&, std::ostream* out) { *out << "answer shown"; }
inline void PrintTo(const RoundWon& e, std::ostream* out) { *out << "round " << e.round << " won"; }
inline void PrintTo(const RoundToReplay& e, std::ostream* out) {
  *out << "round " << e.round << " to replay";
}
inline void PrintTo(const NextRoundReached& e, std::ostream* out) {
  *out << "round " << e.round << " reached";
}
inline void PrintTo(const FinalWon&, std::ostream* out) { *out << "final won"; }
inline void PrintTo(const LastRoundWon&, std::ostream* out) { *out << "last round won"; }
inline void PrintTo(const Victory&, std::ostream* out) { *out << "victory"; }
inline void PrintTo(const FollowedBy& e, std::ostream* out) { *out << "followed by move " << e.move.index(); }
inline void PrintTo(const LanguagePicked& e, std::ostream* out) {
  *out << "language " << static_cast<int>(e.language) << " picked" << (e.takesEffect ? ", in effect" : "");
}

}  // namespace event

struct Rules {
  explicit Rules(const Course& played = designedCourse()) : course(played) {}

  const Course& course;
  ScriptedRandom random;
  GameState state;

  // The events of the move and of the follow-ups they end in, in order.
  Events make(const Move& move) {
    Events all;
    for (Move next = move;;) {
      const Events events = decide(course, state, next, random);
      for (const Event& e : events) state = evolve(course, std::move(state), e);
      all.insert(all.end(), events.begin(), events.end());
      const Move* followUp = followUpOf(events);
      if (!followUp) return all;
      next = *followUp;
    }
  }

  // A tile not yet answered that shows `number`; 0 for none.
  int tileShowing(int number) const {
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t) {
      if (!state.answeredRight[static_cast<std::size_t>(t - 1)] && tileNumber(course, state, t) == number)
        return t;
    }
    return 0;
  }
  int rightTile() const { return tileShowing(problemOnShow(state).quotient()); }
  // The first of the numbers after the quotient, 9 followed by 1, that a tile not yet answered shows.
  int wrongTile() const {
    const int quotient = problemOnShow(state).quotient();
    for (int n = quotient % 9 + 1; n != quotient; n = n % 9 + 1)
      if (const int tile = tileShowing(n)) return tile;
    return 0;
  }

  // A right answer and the end of its blink.
  Events answerRight() {
    make(move::Answer{rightTile()});
    return make(move::BlinkEnded{});
  }
  // The deal answered through, `mistakes` wrong answers first.
  Events answerAll(int mistakes = 0) {
    for (int i = 0; i < mistakes; ++i) make(move::Answer{wrongTile()});
    Events last;
    while (state.rightAnswers < problemsDealt(course, state)) last = answerRight();
    return last;
  }
  // Perfect rounds, each revealed and the next dealt in, until `round` is dealt.
  void reach(int round) {
    while (state.roundDealt < round) {
      answerAll();
      make(move::RevealEnded{});
      make(move::PressGo{});
      make(move::DealtIn{});
    }
  }
};
