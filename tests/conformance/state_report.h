// The form's state as the conformance test compares it between views: one JSON object of every
// control's caption, colours, visibility, place and focus, the gauges, the menu, the timers, the
// sound last asked for and the game's counters; beside a text's data, what the view drew of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TControl;
class TForm1;

// What a view drew of a control that shows a text: whether its window is on show, and the colour
// it paints the text in.
struct DrawnText {
  bool visible = false;
  std::uint8_t red = 0, green = 0, blue = 0;
};
// Asks the view; none for a control it draws no text for.
using DrawnTextOf = std::function<std::optional<DrawnText>(const TControl&)>;

// With `drawn` empty the report says what the form holds only.
std::string stateReport(TForm1& form, const DrawnTextOf& drawn = {});
