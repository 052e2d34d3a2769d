// The window's controls as the design made them, in one table: each control's role, the name the
// design gave it, and the order the window creates them in, which is also the order they stack in
// and the order the keyboard focus runs through them. Every view builds its controls from these.
// The design's names serve the views that name their controls by them and the conformance test's
// reports; nothing else uses them.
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

// Every control in creation order: the background and the footer, the picture, the gauges and their
// counters, the victory caption, the answer tiles, the problem line and the level panels, the border
// tiles, the message, Go, and the final's panel.
std::vector<PlacedControl> controlsInCreationOrder(Form& form);

// The menu bar's items, left to right.
std::array<TMenuItem*, 3> menuBarItems(Form& form);

// The form's timers, numbered as the clock numbers them.
std::vector<TTimer*> formTimers(Form& form);

// Tab runs through the answer tiles, the border tiles, the message, then Go; the input rules pass
// by those that are no tab stop at the time.
std::vector<TControl*> tabOrder(Form& form);

// Gives every control, timer and menu item the name the design gave it.
void nameByDesign(Form& form);
