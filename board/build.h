// What a build of the game adds to each session, chosen when its program is linked: a players'
// program links board/players_build.cpp, which deals from the view's own random source and adds
// nothing; the conformance test's programs link tests/conformance/conformance_build.cpp, which deals
// from fixed draws and reports the form's state after every event.
#pragma once

#include "core/services.h"

class FormView;
class GameSession;

// The random source a session deals from, given the view's.
RandomSource& dealingRandom(RandomSource& viewRandom);
// Called once, when the session's view and clock have been attached.
void sessionAttached(GameSession& session, FormView& view);
