// A session's progress, when it is kept: asks who is playing, times each problem from the moment
// the game put it on show, and writes every judged answer to the child's record; a write that
// fails is told once, and the game plays on without recording.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/progress_book.h"
#include "core/progress.h"
#include "game/moves.h"
#include "game/texts.h"

class ProgressKeeper {
 public:
  explicit ProgressKeeper(const ProgressServices& services) : services_(services), book_(services.store) {}

  // Whether the device or the course keeps progress; when either does, asks who is playing and
  // dates the session. `course` is the course's text, as written in the record.
  void start(bool courseKeeps, const std::string& course, Language language);
  bool on() const { return on_; }

  // The prompt's answer: the session's lines so far go to this child's record, and the problem on
  // show is timed from now.
  void whoIsPlaying(const std::optional<std::string>& name, Language language);
  // After every move: the deal and place of the problem on show, timed from when they changed.
  void problemOnShow(int deal, int place);
  // An answer judged: `chosen` is the number on its tile, `tilesLeft` the answer tiles on the board
  // when it was given.
  void answerJudged(const event::AnswerJudged& judged, int chosen, int tilesLeft, Language language);
  // Every answer kept in the record of the child playing, oldest first; none before the prompt is
  // answered, or when the record cannot be read.
  AnswerRecords answers();
  // A write that failed, in the platform's words.
  void failed(const std::string& why, Language language);
  // The failure not yet told, once; none when there is none.
  std::optional<std::string> untoldFailure();

 private:
  void write(const std::string& lines, Language language);

  ProgressServices services_;
  ProgressBook book_;
  bool on_ = false;
  bool broken_ = false;              // a write failed: nothing more is written this run
  std::optional<std::string> text_;  // the child's text, once the prompt is answered
  std::string session_;              // the session's line, written with its first answer
  std::string waiting_;              // the answers given before it was answered
  std::optional<std::string> untold_;
  int deal_ = -1, place_ = -1;
  std::int64_t shownAt_ = 0;
};
