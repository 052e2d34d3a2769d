// The window's controls in the order it creates them, which is also the order they stack in, and
// the order the keyboard focus runs through them. Every view builds its controls from these.
#pragma once

#include <array>
#include <vector>

#include "board/form.h"

// What a view makes of a control.
enum class ControlKind { Image, Label, Gauge, Bevel, Button, Panel, Memo };

struct PlacedControl {
  TControl* control;
  ControlKind kind;
};

// Every control in creation order: the background and the texts, the picture, the gauges and their
// counters, the victory caption, the answer tiles, the level row, the border tiles, the message, Go,
// and the final's panel.
std::vector<PlacedControl> controlsInCreationOrder(TForm1& form);

// The menu bar's items, left to right.
std::array<TMenuItem*, 3> menuBarItems(TForm1& form);

// Tab runs through the answer tiles, the border tiles, the message, then Go; the input rules pass
// by those that are no tab stop at the time.
std::vector<TControl*> tabOrder(TForm1& form);
