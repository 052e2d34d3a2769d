// The game as a view runs it: the form on the view's services, its events through one dispatcher
// whose error box bears the application's title, its timers on the view's clock, and the view
// drawing after every event.
#pragma once

#include <vector>

#include "board/form.h"
#include "core/clock.h"
#include "core/dispatcher.h"
#include "core/view.h"

class GameSession {
 public:
  explicit GameSession(const ViewServices& services);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Dispatcher dispatcher;
  TForm1 form;
  // The form's timers, numbered as its clock numbers them.
  const std::vector<TTimer*> timers{&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4};

  // The form's timers run on `clock`; after every event `view` draws and then the clock follows
  // the timers. Once, before start().
  void attach(FormView& view, Clock& clock);
  // The form's start-up (FormCreate), through the dispatcher.
  void start();
};
