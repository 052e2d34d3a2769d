// The form's state as the conformance test compares it between views: one JSON object of every
// control's caption, colours, visibility, place and focus, the gauges, the menu, the timers, the
// sound last asked for and the game's counters; beside a text's data, what the view drew of it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/view.h"

class GameSession;

// Asks the view what it drew of a control; none for a control it draws no text for.
using DrawnTextOf = std::function<std::optional<DrawnText>(const TControl&)>;

// With `drawn` empty the report says what the form holds only.
std::string stateReport(GameSession& session, const DrawnTextOf& drawn = {});
