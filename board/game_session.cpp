// The wiring of a view to the game, the same for every view.
#include "board/game_session.h"

GameSession::GameSession(const ViewServices& s)
    : dispatcher(s.errorBox), form(FormServices{s.files, s.random, s.pictures, s.sound, s.urls}) {
  dispatcher.Title = kApplicationTitle;
}

void GameSession::attach(FormView& view, Clock& clock) {
  clock.attach(timers);
  dispatcher.afterEach([&view] { view.sync(); });
  dispatcher.afterEach([&clock] { clock.reconcile(); });
}

void GameSession::start() {
  dispatcher.run([this] { form.FormCreate(&form); });
}
