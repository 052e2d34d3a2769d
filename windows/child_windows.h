// The child windows of the window: one per text, tile, panel and the message, each with its
// caption as its window text, stacked in the order the form makes them, and drawn by the window.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/form.h"
#include "windows/font_cache.h"
#include "windows/painted_layer.h"
#include "windows/placement.h"

enum class ChildKind { Label, Tile, Panel, Memo };

// How a child is drawn, as a value: what differs from the last drawn look is repainted.
struct ChildLook {
  std::wstring text;
  TFont font;
  TAlignment alignment = TAlignment::taLeftJustify;
  bool enabled = true;
  bool pressed = false, hovered = false, focused = false;
  TColor color = 0;
  TBevelCut bevel = TBevelCut::bvNone;
  std::array<std::string, 2> lines;
  bool operator==(const ChildLook&) const = default;
};

struct ChildWindow {
  ChildKind kind;
  TControl* control;
  HWND hwnd = nullptr;
  WNDPROC original = nullptr;     // the procedure of its system class, which it is subclassed from
  std::wstring text;              // the window text as last set
  std::optional<ChildLook> look;  // as last drawn; none when it must be drawn anew
  bool pointerInside = false;     // as last told to the input rules
};

class ChildWindows {
 public:
  ChildWindows(const Density& density, FontCache& fonts, const PaintedLayer& layer)
      : density_(density), fonts_(fonts), layer_(layer) {}
  ~ChildWindows();
  ChildWindows(const ChildWindows&) = delete;
  ChildWindows& operator=(const ChildWindows&) = delete;

  // A windowed control, added in creation order: the later lies above the earlier.
  void add(ChildKind kind, TControl* control);
  bool made() const { return parent_ != nullptr; }
  // Makes every child window in `parent`, each subclassed to `procedure`, as the form stands.
  void make(HWND parent, WNDPROC procedure);
  // Brings each child window in line with its control; `shownAgain` hears of each that was shown.
  void sync(const std::function<void(ChildWindow&)>& shownAgain);
  // Every child is drawn anew at the next sync, as a new density asks.
  void forgetLooks();
  // Draws a child, over the layer beneath it, as the window's WM_DRAWITEM asks.
  void paint(const DRAWITEMSTRUCT& item);
  // The colour a child draws its text in.
  COLORREF textColourOf(const ChildWindow& child) const;

  // The child a window is, when it is one of them; null otherwise.
  ChildWindow* childOf(HWND hwnd);
  // The child that shows the control; null for a drawn-only control.
  ChildWindow* childShowing(const TControl* control);
  std::vector<ChildWindow>& all() { return children_; }

 private:
  struct Description {
    std::wstring text;
    ChildLook look;
  };
  Description describe(const ChildWindow& child) const;
  void makeWindow(std::size_t index, WNDPROC procedure);
  void syncChild(ChildWindow& child, const std::function<void(ChildWindow&)>& shownAgain);
  RECT placeOf(const ChildWindow& child);
  HDC scratchFor(HDC like, int width, int height);
  void paintTile(HDC dc, const ChildWindow& child, const RECT& r);

  const Density& density_;
  FontCache& fonts_;
  const PaintedLayer& layer_;
  HWND parent_ = nullptr;
  std::vector<ChildWindow> children_;  // in creation order
  HDC scratchDc_ = nullptr;            // where each child is drawn before it is shown at once
  HBITMAP scratch_ = nullptr;
};
