// The game as a view runs it: the course's rules and their state, the window drawn from them, the
// window's animations, and every event through one dispatcher whose error box bears the
// application's title; the timers on the view's clock, and the view drawing after every event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/animations.h"
#include "board/form.h"
#include "core/clock.h"
#include "core/dispatcher.h"
#include "core/progress.h"
#include "core/view.h"
#include "game/course.h"
#include "game/course_text.h"
#include "game/moves.h"
#include "game/state.h"

class ProgressKeeper;

class GameSession {
 public:
  explicit GameSession(const ViewServices& services, const Course& course = designedCourse());
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Dispatcher dispatcher;
  Form form;
  // The form's timers, numbered as its clock numbers them.
  const std::vector<TTimer*> timers;

  // The form's timers run on `clock`; after every event `view` draws and then the clock follows
  // the timers, and then what the build adds (board/build.h). Once, before start().
  void attach(FormView& view, Clock& clock);
  // Seeds the random source and deals the first round, through the dispatcher.
  void start();

  // Progress (core/progress.h). Offers the seams to keep each child's record on this device, used
  // only when the course says "progress=keep" or the device keeps progress: then start() asks who
  // is playing and every answer is recorded. Once, before start(); without it nothing is kept.
  void keepProgress(const ProgressServices& progress);
  // The answer to the prompt: the name chosen or typed, or none to play with no name. Run through
  // the dispatcher. Answers given before it are recorded under it.
  void whoIsPlaying(const std::optional<std::string>& name);
  // For a store whose writes end later than append() returns: a write that failed, with the
  // platform's words. Run through the dispatcher; told once, like an append() that throws, and
  // the game plays on.
  void recordingFailed(const std::string& why);
  // True once start() has found progress on.
  bool keepsProgress() const;

  const Course& course() const { return course_; }
  const GameState& game() const { return game_; }
  const BoardState& board() const { return board_; }

  // The window's two media procedures: each looks for its file first and does nothing when it is
  // not there; a file that is there but unusable throws, the picture before staying on show.
  void playSound(const std::string& name);
  void showPicture(const std::string& name);

 private:
  // Decides the move's events, performs each and evolves the state by it, then draws the form.
  std::optional<CourseFault> useCourseFile();
  void make(const Move& move);
  void perform(const Event& event, std::exception_ptr& pictureError);
  void draw();
  void tellRecordingFailure();
  int tilesLeft() const;

  void digitKey(char digit);
  void rightBlinkTicked();
  void wrongBlinkTicked();
  void revealTicked();
  void dealTimerTicked();
  void lightLinks(bool publisher, bool developer);

  Course course_;
  FileStore& files_;
  RandomSource& random_;
  PictureLoader& pictures_;
  SoundDevice& sound_;
  UrlOpener& urls_;
  std::unique_ptr<ProgressKeeper> progress_;
  CourseChoices courseChoices_;  // as the course file made them
  GameState game_;
  BoardState board_;
};
