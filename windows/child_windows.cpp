// The child windows: made once as the form stands at start, then kept in line with their controls.
#include "windows/child_windows.h"

#include "board/spoken.h"
#include "windows/wide_text.h"

namespace {

constexpr int kFirstChildId = 1000;

// Device pixels an AutoSize label keeps beyond its text's measured width.
constexpr int kInkRoom = 2;

}  // namespace

ChildWindows::~ChildWindows() {
  if (scratchDc_ != nullptr) DeleteDC(scratchDc_);
  if (scratch_ != nullptr) DeleteObject(scratch_);
}

void ChildWindows::add(ChildKind kind, TControl* control) {
  ChildWindow child{};
  child.kind = kind;
  child.control = control;
  children_.push_back(std::move(child));
}

// A new child window goes beneath its siblings, so the windows are made from the last to the
// first, and the last made control lies highest with no restacking afterwards.
void ChildWindows::make(HWND parent, WNDPROC procedure) {
  parent_ = parent;
  for (std::size_t i = children_.size(); i-- > 0;) makeWindow(i, procedure);
}

// Made at its place, with its text, shown or hidden and enabled as the control is, so that a sync
// has nothing to change: each such call costs a round trip to Wine's server before the first frame.
void ChildWindows::makeWindow(std::size_t index, WNDPROC procedure) {
  ChildWindow& child = children_[index];
  const bool tile = child.kind == ChildKind::Tile;
  const RECT place = placeOf(child);
  Description described = describe(child);
  child.text = std::move(described.text);
  child.look = std::move(described.look);
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (child.control->Visible ? WS_VISIBLE : 0) |
                      (tile && !static_cast<const TxpButton*>(child.control)->Enabled ? WS_DISABLED : 0) |
                      (tile ? BS_OWNERDRAW : SS_OWNERDRAW | SS_NOTIFY);
  child.hwnd = CreateWindowExW(0, tile ? L"BUTTON" : L"STATIC", child.text.c_str(), style, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, parent_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstChildId + index)),
                               GetModuleHandleW(nullptr), nullptr);
  child.original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(child.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Found by its control id, which is its place among the children.
ChildWindow* ChildWindows::childOf(HWND hwnd) {
  if (hwnd == nullptr || parent_ == nullptr || GetParent(hwnd) != parent_) return nullptr;
  const int index = GetDlgCtrlID(hwnd) - kFirstChildId;
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  ChildWindow& child = children_[static_cast<std::size_t>(index)];
  return child.hwnd == hwnd ? &child : nullptr;
}

ChildWindow* ChildWindows::childShowing(const TControl* control) {
  for (ChildWindow& child : children_) {
    if (child.control == control) return &child;
  }
  return nullptr;
}

// Where the control lies in the window; AutoSize labels widen to their caption.
RECT ChildWindows::placeOf(const ChildWindow& child) {
  const TControl& c = *child.control;
  RECT place = density_.scaled(c);
  if (child.kind == ChildKind::Label) {
    const auto& label = static_cast<const TLabel&>(c);
    // The last glyph's ink may end a pixel or two past the measured width (Wine places glyphs at
    // rounded positions), so the label keeps room for it rather than cut off a closing colon.
    if (label.AutoSize)
      place.right = place.left + fonts_.textWidth(parent_, label.Font, widen(label.Caption)) + kInkRoom;
  }
  return place;
}

// The child's window text, and its look.
ChildWindows::Description ChildWindows::describe(const ChildWindow& child) const {
  const TControl& c = *child.control;
  ChildLook look;
  switch (child.kind) {
    case ChildKind::Label: {
      const auto& label = static_cast<const TLabel&>(c);
      look.text = widen(label.Caption);
      look.font = label.Font;
      look.alignment = label.Alignment;
      break;
    }
    case ChildKind::Tile: {
      const auto& tile = static_cast<const TxpButton&>(c);
      look.text = widen(tile.Caption);
      look.font = tile.Font;
      look.enabled = tile.Enabled;
      look.pressed = tile.Pressed;
      look.hovered = tile.Hovered;
      look.focused = tile.Focused;
      break;
    }
    case ChildKind::Panel: {
      const auto& panel = static_cast<const TPanel&>(c);
      look.text = widen(panel.Caption);
      look.font = panel.Font;
      look.color = panel.Color;
      look.bevel = panel.BevelOuter;
      break;
    }
    case ChildKind::Memo: {
      const auto& memo = static_cast<const TMemo&>(c);
      // What a screen reader reads.
      look.text = widenLines(messageAsRead(memo));
      look.lines = memo.Lines;
      look.font = memo.Font;
      look.color = memo.Color;
      look.alignment = memo.Alignment;
      break;
    }
  }
  std::wstring text = look.text;
  return {std::move(text), std::move(look)};
}

void ChildWindows::sync(const std::function<void(ChildWindow&)>& shownAgain) {
  for (ChildWindow& child : children_) syncChild(child, shownAgain);
}

void ChildWindows::forgetLooks() {
  for (ChildWindow& child : children_) child.look.reset();
}

void ChildWindows::syncChild(ChildWindow& child, const std::function<void(ChildWindow&)>& shownAgain) {
  TControl& c = *child.control;
  Description described = describe(child);
  if (child.kind == ChildKind::Tile) {
    const bool enabled = static_cast<const TxpButton&>(c).Enabled;
    if ((IsWindowEnabled(child.hwnd) != FALSE) != enabled) EnableWindow(child.hwnd, enabled);
  }
  if (described.text != child.text) {
    child.text = std::move(described.text);
    SetWindowTextW(child.hwnd, child.text.c_str());
  }

  const RECT place = placeOf(child);
  RECT now;
  GetWindowRect(child.hwnd, &now);
  MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&now), 2);
  if (!EqualRect(&now, &place)) {
    SetWindowPos(child.hwnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  const bool shown = (GetWindowLongPtrW(child.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != c.Visible) {
    // A control that vanishes takes the focus with it, to the window.
    if (!c.Visible && GetFocus() == child.hwnd) SetFocus(parent_);
    ShowWindow(child.hwnd, c.Visible ? SW_SHOWNA : SW_HIDE);
    if (c.Visible) shownAgain(child);
  }
  if (child.look != described.look) {
    child.look = std::move(described.look);
    InvalidateRect(child.hwnd, nullptr, FALSE);
  }
}
