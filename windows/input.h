// The window's pointer, keys and focus handed to the input rules as raw events, and the focus they
// choose shown.
#pragma once

#include <windows.h>

#include <vector>

#include "board/input_rules.h"
#include "core/dispatcher.h"
#include "windows/child_windows.h"
#include "windows/painted_layer.h"
#include "windows/placement.h"

class WindowInput {
 public:
  WindowInput(Form& form, Dispatcher& dispatcher, ChildWindows& children, const PaintedLayer& layer,
              const Density& density);

  // The window the input comes to, once it is made.
  void attach(HWND window) { window_ = window; }
  // The keys the window takes before Windows does, wherever the focus is in it: Tab, Space, Enter and
  // the digit keys. True when the message was taken.
  bool takeKey(const MSG& message);
  // A message to a child window; what it leaves goes on to the child's own class.
  LRESULT childMessage(ChildWindow& child, UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own messages.
  void choose(TMenuItem& item);
  // A screen reader's press: a click on a tile or a link on show, as the pointer's would be.
  void press(ChildWindow& child);
  void mouseMove(LPARAM lParam);
  // The pointer left the window's own area: for a child window, or out of the window.
  void mouseLeft();
  void focused();
  void activated(WPARAM wParam);
  // A child shown again by a sync.
  void shownAgain(ChildWindow& child);
  // After a sync: a child hidden under a pointer that has not moved uncovers the window's own area.
  void uncoveredUnderPointer();
  // After a sync: the input rules or a handler made another control active; the focus moves there.
  void showFocus();

 private:
  void pointerInside(ChildWindow& child, bool inside);
  // The drawn-only control the pointer is over now, or none: it is told it came or went.
  void paintedUnder(TControl* c);

  Dispatcher& dispatcher_;
  ChildWindows& children_;
  const PaintedLayer& layer_;
  const Density& density_;
  HWND window_ = nullptr;
  TControl* paintedUnder_ = nullptr;  // the drawn-only control under the pointer, as last told
  InputRules rules_;                  // made before the window syncs after each event, so they settle first
};
