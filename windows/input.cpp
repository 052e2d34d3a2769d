// The window's pointer and keyboard input, turned into the form's handlers and the focus it shows.
#include "windows/input.h"

#include <algorithm>

WindowInput::WindowInput(TForm1& form, Dispatcher& dispatcher, ChildWindows& children,
                         const PaintedLayer& layer, const Density& density)
    : form_(form),
      dispatcher_(dispatcher),
      children_(children),
      layer_(layer),
      density_(density),
      tabOrder_(tabOrder(form)),
      focus_(form) {}

void WindowInput::fire(const TNotifyEvent& event, TObject& sender) { dispatch(dispatcher_, event, sender); }

void WindowInput::choose(TMenuItem& item) { fire(item.OnClick, item); }

void WindowInput::press(ChildWindow& child) {
  TControl& c = *child.control;
  if (!c.Visible || (child.kind == ChildKind::Tile && !static_cast<const TxpButton&>(c).Enabled)) return;
  fire(c.OnClick, c);
}

void WindowInput::command(WPARAM wParam, LPARAM lParam) {
  ChildWindow* child = children_.childOf(reinterpret_cast<HWND>(lParam));
  if (child != nullptr && child->kind == ChildKind::Tile && HIWORD(wParam) == BN_CLICKED) {
    auto& tile = static_cast<TxpButton&>(*child->control);
    if (tile.Visible && tile.Enabled) fire(tile.OnClick, tile);
  }
}

// The drawn-only control under the pointer, the topmost first, takes the move.
void WindowInput::mouseMove(LPARAM lParam) {
  const int x = density_.layout(static_cast<short>(LOWORD(lParam)));
  const int y = density_.layout(static_cast<short>(HIWORD(lParam)));
  if (TControl* c = layer_.controlAt(x, y)) fire(c->OnMouseMove, *c);
}

void WindowInput::focused() { followFocus(nullptr); }

// The focus goes back to the child that had it when the window was left.
void WindowInput::activated(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    restoreFocus_ = focus != nullptr && GetParent(focus) == window_ ? focus : nullptr;
    return;
  }
  if (restoreFocus_ != nullptr && IsWindowVisible(restoreFocus_)) {
    SetFocus(restoreFocus_);
  } else {
    SetFocus(window_);
  }
}

void WindowInput::hover(ChildWindow& child) {
  child.hovered = true;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, child.hwnd, 0};
  TrackMouseEvent(&track);
  InvalidateRect(child.hwnd, nullptr, FALSE);
}

// A tile shown again under a pointer that has not moved, as a blinking tile is, gets no mouse
// move to tell it: it looks at the pointer itself.
void WindowInput::shownAgain(ChildWindow& child) {
  POINT at{};
  if (child.kind != ChildKind::Tile || child.hovered || !GetCursorPos(&at) ||
      WindowFromPoint(at) != child.hwnd)
    return;
  hover(child);
}

void WindowInput::showFocus() {
  if (TControl* to = focus_.focusToShow()) {
    if (ChildWindow* child = children_.childShowing(to)) SetFocus(child->hwnd);
  }
}

// The form learns where the focus went: a tile, the message, or none of its controls.
void WindowInput::followFocus(ChildWindow* child) {
  focus_.viewFocused(child != nullptr ? child->control : nullptr);
}

void WindowInput::moveFocusInTabOrder(bool backwards) {
  const auto focusable = [this](TControl* c) {
    if (!c->Visible) return false;
    if (c == &form_.Memo1) return form_.Memo1.TabStop;
    const auto* tile = static_cast<const TxpButton*>(c);
    return tile->TabStop && tile->Enabled;
  };
  const ChildWindow* now = children_.childOf(GetFocus());
  const int count = static_cast<int>(tabOrder_.size());
  auto at = now != nullptr ? std::find(tabOrder_.begin(), tabOrder_.end(), now->control) : tabOrder_.end();
  int index = at == tabOrder_.end() ? (backwards ? count : -1) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 0; step < count; ++step) {
    index = (index + (backwards ? count - 1 : 1)) % count;
    if (!focusable(tabOrder_[index])) continue;
    if (ChildWindow* child = children_.childShowing(tabOrder_[index])) SetFocus(child->hwnd);
    return;
  }
}

bool WindowInput::takeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != window_ && GetParent(message.hwnd) != window_))
    return false;
  const WPARAM key = message.wParam;
  const bool held =
      (GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU) | GetKeyState(VK_LWIN) | GetKeyState(VK_RWIN)) < 0;
  if (key == VK_TAB && !held) {
    moveFocusInTabOrder(GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  const bool digit = (key >= '1' && key <= '9') || (key >= VK_NUMPAD1 && key <= VK_NUMPAD9);
  if (!digit || held) return false;
  // A held key answers once.
  if ((message.lParam & (1 << 30)) != 0) return true;
  const char Key = static_cast<char>('1' + (key >= VK_NUMPAD1 ? key - VK_NUMPAD1 : key - '1'));
  dispatcher_.run([this, Key] { form_.FormKeyPress(&form_, Key); });
  return true;
}

LRESULT WindowInput::childMessage(ChildWindow& child, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool tile = child.kind == ChildKind::Tile;
  TControl& c = *child.control;
  switch (message) {
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && c.Cursor == TCursor::crHandPoint) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (tile && !child.hovered) hover(child);
      fire(c.OnMouseMove, c);
      break;
    case WM_MOUSELEAVE:
      child.hovered = false;
      InvalidateRect(child.hwnd, nullptr, FALSE);
      break;
    // Each click of a double click is a click of its own.
    case WM_LBUTTONDBLCLK: message = WM_LBUTTONDOWN; [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (tile) break;
      child.clicked = true;
      SetCapture(child.hwnd);
      return 0;
    case WM_LBUTTONUP: {
      if (tile || !child.clicked) break;
      child.clicked = false;
      ReleaseCapture();
      RECT r;
      GetClientRect(child.hwnd, &r);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (PtInRect(&r, at)) fire(c.OnClick, c);
      return 0;
    }
    case WM_SETFOCUS: followFocus(&child); break;
    case WM_KILLFOCUS: {
      child.keyDown = false;
      HWND next = reinterpret_cast<HWND>(wParam);
      if (next == nullptr || GetParent(next) != window_) followFocus(nullptr);
      InvalidateRect(child.hwnd, nullptr, FALSE);
      break;
    }
    case WM_KEYDOWN:
      if (tile && wParam == VK_RETURN) {
        if ((lParam & (1 << 30)) == 0) {
          child.keyDown = true;
          InvalidateRect(child.hwnd, nullptr, FALSE);
        }
        return 0;
      }
      break;
    case WM_KEYUP:
      if (tile && wParam == VK_RETURN) {
        if (child.keyDown) {
          child.keyDown = false;
          InvalidateRect(child.hwnd, nullptr, FALSE);
          auto& button = static_cast<TxpButton&>(c);
          if (button.Visible && button.Enabled) fire(button.OnClick, button);
        }
        return 0;
      }
      break;
    case WM_CHAR:
      if (tile && wParam == L'\r') return 0;
      break;
    // A hidden tile gets no release and no leave: it forgets its press and hover here rather
    // than come back drawn pressed.
    case WM_SHOWWINDOW:
      if (wParam == FALSE) {
        child.hovered = child.keyDown = child.clicked = false;
        if (GetCapture() == child.hwnd) ReleaseCapture();
        if (tile) CallWindowProcW(child.original, child.hwnd, BM_SETSTATE, FALSE, 0);
      }
      break;
    default: break;
  }
  return CallWindowProcW(child.original, child.hwnd, message, wParam, lParam);
}
