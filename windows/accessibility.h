// The window as screen readers read it through MSAA: the client area holds the controls that are
// read out (tiles as buttons named by their digits, texts, the message, the gauges as progress
// bars, the footer's links), and leaves out the pictures, the frame and the blank tiles. The
// objects are made, and oleacc loaded, at the first WM_GETOBJECT, so that a start with no screen
// reader loads nothing for them.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "board/control_order.h"
#include "board/spoken.h"
#include "windows/accessible_object.h"
#include "windows/child_windows.h"
#include "windows/placement.h"

class WindowAccessibility final : public AccessibleTree {
 public:
  // The message a screen reader's press is posted as, its wParam the node pressed, so that what
  // the press brings (a message box, say) never holds the reader waiting.
  static constexpr UINT kPressMessage = WM_APP + 1;

  WindowAccessibility(Form& form, ChildWindows& children, const Density& density)
      : form_(form), children_(children), density_(density) {}
  ~WindowAccessibility();
  WindowAccessibility(const WindowAccessibility&) = delete;
  WindowAccessibility& operator=(const WindowAccessibility&) = delete;

  void attach(HWND window) { window_ = window; }
  // WM_GETOBJECT to the window or one of its child windows: true with the answer in `result`
  // when it asks for one of ours; false where the system's own answer serves (the frame, the menu).
  bool answer(HWND asked, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // After a sync: screen readers that asked hear of the gauges' new values and names.
  void sync();
  // The child window a posted press names; null when it names none.
  ChildWindow* pressed(WPARAM node);

  MsaaSpoken spoken(int node) override;
  std::vector<int> readOut() override;
  IDispatch* object(int node) override;
  IDispatch* windowObject() override;
  bool screenPlace(int node, RECT& place) override;
  int nodeAt(POINT screen) override;
  int focusedNode() override;
  bool press(int node) override;
  bool focus(int node) override;

 private:
  struct Node {
    PlacedControl placed;
    ChildWindow* child;  // null for a drawn-only control
    IAccessible* object = nullptr;
    Spoken told;  // as screen readers last heard of it
  };
  void makeNodes();
  bool isReadOut(const Node& node) const;
  Spoken spokenNow(const Node& node) const;
  bool valid(int node) const { return node >= 0 && node < static_cast<int>(nodes_.size()); }

  Form& form_;
  ChildWindows& children_;
  const Density& density_;
  HWND window_ = nullptr;
  std::shared_ptr<TreeLink> link_ = std::make_shared<TreeLink>(TreeLink{this});
  std::vector<Node> nodes_;  // every control in creation order, once a screen reader has asked
  IAccessible* client_ = nullptr;
};
