// The input rules every view feeds: what a press, a release, the pointer, a key and the focus mean
// for the window's controls, and how each control is to be drawn because of them.
//
// A view hands over raw events and draws the Pressed, Hovered and Focused flags the rules leave on
// each control; it decides none of this itself. Every event runs through the dispatcher, so the
// view syncs after it as after any other.
#pragma once

#include <vector>

#include "board/form.h"
#include "core/dispatcher.h"

// The keys the window reacts to; a view sends no other.
enum class Key { Enter, Space, Tab, Digit };

struct KeyStroke {
  Key key;
  char digit = 0;        // '1' .. '9' for Key::Digit
  bool shift = false;    // Shift+Tab goes backwards
  bool command = false;  // Control, Alt or the system key is held: a shortcut, never the game's
  bool repeat = false;   // sent again because the key is held down
};

class InputRules {
 public:
  // Made before the view registers its sync: the rules settle every control's look first.
  InputRules(Form& form, Dispatcher& dispatcher);
  InputRules(const InputRules&) = delete;
  InputRules& operator=(const InputRules&) = delete;

  // The pointer's primary button went down on `c`.
  void pointerDown(TControl& c);
  // The second press of a double click on `c`, which a view sends in place of that press. On a
  // tile it is a press of its own, so a double click answers twice; a link opens once.
  void doubleClick(TControl& c);
  // The primary button came up over `under` (null: over none of the form's controls). It clicks
  // the control it went down on if it is the one under it.
  void pointerUp(TControl* under);
  void pointerEnter(TControl& c);
  void pointerLeave(TControl& c);
  // The pointer moved over `c`: its move handler runs.
  void pointerMove(TControl& c);
  // A click without the pointer: a screen reader's press, or Enter on a link of the page.
  void activate(TControl& c);

  // Keys go to the window; the rules send them to the control with the focus.
  void keyDown(const KeyStroke& stroke);
  void keyUp(Key key);

  // The view's keyboard focus went to `c`, or within the window to none of the form's controls
  // (null: the menu bar). A view does not report the focus the window loses with its activation:
  // the form keeps its active control meanwhile.
  void focusIn(TControl* c);
  // The window became the active one: the control that was active takes the focus again, or with
  // none, the first tab stop, so that Space and Enter work from the start.
  void windowActivated();
  // Another window became the active one: no control is drawn focused meanwhile.
  void windowDeactivated();
  // After an event: the control the view must move its focus to, when the rules or a handler made
  // another control active; null when the view's focus stays where it is.
  TControl* focusToShow();

  // On show and enabled, with an area: a control hidden, disabled or shrunk to nothing takes nothing.
  static bool takesInput(const TControl& c);
  // Whether Tab stops at `c` now. A blank tile is passed by: it says nothing and does nothing.
  bool isTabStop(const TControl& c) const;
  // The controls Tab stops at now, in order.
  std::vector<TControl*> tabStops() const;

 private:
  void run(const std::function<void()>& event);
  void press(TControl& c);
  void click(TControl& c);
  void tab(bool backwards);
  bool canFocus(const TControl& c) const;
  // After every event: presses, hover and focus that a control hidden or disabled meanwhile can no
  // longer hold are let go, and every control's look is set from what is held.
  void settle();

  Form& form_;
  Dispatcher& dispatcher_;
  std::vector<TControl*> controls_;  // in creation order
  std::vector<TControl*> tabOrder_;  // every control that can be a tab stop, in Tab order
  TControl* pointerHeld_ = nullptr;  // the primary button went down on it and is still held
  bool pointerInside_ = false;       // while held: the pointer is over it
  TControl* keyHeld_ = nullptr;      // Space or Enter went down on it and is still held
  TControl* underPointer_ = nullptr;
  TControl* focusShown_ = nullptr;  // the view's focus, as last reported or moved
  bool windowActive_ = true;
};
