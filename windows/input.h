// What the pointer and the keyboard do in the window: clicks, hover, Enter on a tile, the digit
// keys, Tab and Shift+Tab through the tab order, and where the focus is.
#pragma once

#include <windows.h>

#include <vector>

#include "board/control_order.h"
#include "core/dispatcher.h"
#include "windows/child_windows.h"
#include "windows/painted_layer.h"
#include "windows/placement.h"

class WindowInput {
 public:
  WindowInput(TForm1& form, Dispatcher& dispatcher, ChildWindows& children, const PaintedLayer& layer,
              const Density& density);

  // The window the input comes to, once it is made.
  void attach(HWND window) { window_ = window; }
  // The keys the window takes before Windows does: Tab and Shift+Tab through the tab order, the
  // digit keys wherever the focus is. True when the message was taken.
  bool takeKey(const MSG& message);
  // A message to a child window; what it leaves goes on to the child's own class.
  LRESULT childMessage(ChildWindow& child, UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own messages.
  void command(WPARAM wParam, LPARAM lParam);
  void choose(TMenuItem& item);
  // A screen reader's press: a click on a tile or a link on show, as the pointer's would be.
  void press(ChildWindow& child);
  void mouseMove(LPARAM lParam);
  void focused();
  void activated(WPARAM wParam);
  // A child shown again by a sync.
  void shownAgain(ChildWindow& child);
  // After a sync: a handler that made another control active moves the focus there.
  void showFocus();

 private:
  void fire(const TNotifyEvent& event, TObject& sender);
  void followFocus(ChildWindow* child);
  void moveFocusInTabOrder(bool backwards);
  void hover(ChildWindow& child);

  TForm1& form_;
  Dispatcher& dispatcher_;
  ChildWindows& children_;
  const PaintedLayer& layer_;
  const Density& density_;
  HWND window_ = nullptr;
  std::vector<TControl*> tabOrder_;
  FocusRule focus_;
  HWND restoreFocus_ = nullptr;  // the child that had the focus when the window was left
};
