// One node of the window's tree as screen readers read it through MSAA: the client area, or a
// control in it. The node asks its tree for everything at each call, so it never tells of a
// control as it was; once the window is gone, it answers that it is no longer connected.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

// What a screen reader is told of a node, in MSAA's terms.
struct MsaaSpoken {
  long role = ROLE_SYSTEM_CLIENT;
  std::wstring name, description, value;
  std::wstring defaultAction;  // none when it has none
  long state = 0;              // STATE_SYSTEM_ flags
};

class AccessibleTree {
 public:
  static constexpr int kClient = -1;  // the window's client area, whose children are the controls
  static constexpr int kNone = -2;

  virtual MsaaSpoken spoken(int node) = 0;
  // The client area's children, in the order they are read.
  virtual std::vector<int> readOut() = 0;
  // The node's object, with a reference for the caller.
  virtual IDispatch* object(int node) = 0;
  // The client area's parent: the window itself, with a reference for the caller; null if none.
  virtual IDispatch* windowObject() = 0;
  // Where the node lies on the screen.
  virtual bool screenPlace(int node, RECT& place) = 0;
  // The child under a point of the screen; kClient inside the client area but on none; kNone outside.
  virtual int nodeAt(POINT screen) = 0;
  // The node with the keyboard focus, or kNone when the window has it not.
  virtual int focusedNode() = 0;
  // The node's default action, asked now and done from the message loop; false where it has none.
  virtual bool press(int node) = 0;
  virtual bool focus(int node) = 0;

 protected:
  ~AccessibleTree() = default;
};

// What a node holds of its tree: cut when the window goes.
struct TreeLink {
  AccessibleTree* tree;
};

// A new node object, with one reference for the caller.
IAccessible* makeAccessibleObject(std::shared_ptr<TreeLink> link, int node);
