// The window's controls in the order it creates them, which is also the order they stack in; the
// order the keyboard focus runs through them; and the rule by which a handler moves the focus.
// Every view builds and focuses its controls from these.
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

// Tab runs through the answer tiles, the border tiles, the message, then Go.
std::vector<TControl*> tabOrder(TForm1& form);

// The focus as the view last showed it, against the form's ActiveControl, which handlers set; for a
// view that does not feed the input rules yet.
class FocusRule {
 public:
  explicit FocusRule(TForm1& form) : form_(form) {}

  // The view's focus went to `control`, or to none of the form's controls (null).
  void viewFocused(TControl* control);
  // After an event: the control the view must move its focus to, when a handler made another
  // control active and that control is on show; null when the focus stays where it is.
  TControl* focusToShow();

 private:
  TForm1& form_;
  TControl* shown_ = nullptr;
};
