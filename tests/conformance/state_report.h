// The form's state as the conformance test compares it between views: one JSON object of every
// control's caption, colours, visibility, place and focus, the gauges, the menu, the timers, the
// sound last asked for and the game's counters.
#pragma once

#include <string>

class GameSession;

std::string stateReport(GameSession& session);
