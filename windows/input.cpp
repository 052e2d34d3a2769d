// The window's pointer, keys and focus as the input rules take them, and the focus they choose.
#include "windows/input.h"

WindowInput::WindowInput(Form& form, Dispatcher& dispatcher, ChildWindows& children,
                         const PaintedLayer& layer, const Density& density)
    : dispatcher_(dispatcher),
      children_(children),
      layer_(layer),
      density_(density),
      rules_(form, dispatcher) {}

void WindowInput::choose(TMenuItem& item) { dispatch(dispatcher_, item.OnClick, item); }

void WindowInput::press(ChildWindow& child) { rules_.activate(*child.control); }

// The drawn-only control under the pointer, the topmost first, takes the move; it came under the
// pointer first if it was not there, as a child window is told by its own messages.
void WindowInput::mouseMove(LPARAM lParam) {
  const int x = density_.layout(static_cast<short>(LOWORD(lParam)));
  const int y = density_.layout(static_cast<short>(HIWORD(lParam)));
  TControl* c = layer_.controlAt(x, y);
  paintedUnder(c);
  if (c != nullptr) rules_.pointerMove(*c);
}

void WindowInput::mouseLeft() { paintedUnder(nullptr); }

void WindowInput::paintedUnder(TControl* c) {
  if (c == paintedUnder_) return;
  if (paintedUnder_ != nullptr) rules_.pointerLeave(*paintedUnder_);
  paintedUnder_ = c;
  if (c == nullptr) return;
  // Windows says when the pointer leaves the window's own area, over a child window too.
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
  TrackMouseEvent(&track);
  rules_.pointerEnter(*c);
}

// The window itself has the keyboard: none of the form's controls has it.
void WindowInput::focused() { rules_.focusIn(nullptr); }

// Back in the window, the control that was active has the focus again, or the first tab stop; with
// none on show, the window keeps the keys.
void WindowInput::activated(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    rules_.windowDeactivated();
    return;
  }
  rules_.windowActivated();
  if (children_.childOf(GetFocus()) == nullptr) SetFocus(window_);
}

void WindowInput::pointerInside(ChildWindow& child, bool inside) {
  if (child.pointerInside == inside) return;
  child.pointerInside = inside;
  if (inside) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, child.hwnd, 0};
    TrackMouseEvent(&track);
    rules_.pointerEnter(*child.control);
  } else {
    rules_.pointerLeave(*child.control);
  }
}

// A child shown again under a pointer that has not moved, as a blinking tile is, gets no mouse move
// to tell it: it is sent one, to be handled after the sync that showed it.
void WindowInput::shownAgain(ChildWindow& child) {
  POINT at{};
  if (child.pointerInside || !GetCursorPos(&at) || WindowFromPoint(at) != child.hwnd) return;
  ScreenToClient(child.hwnd, &at);
  PostMessageW(child.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

// Windows tells the window nothing of a pointer that a hidden child has left over its own area
// until the pointer moves: it is sent a move, so that what lies there comes under the pointer.
void WindowInput::uncoveredUnderPointer() {
  POINT at{};
  RECT client{};
  if (paintedUnder_ != nullptr || !GetCursorPos(&at) || WindowFromPoint(at) != window_) return;
  ScreenToClient(window_, &at);
  GetClientRect(window_, &client);
  if (!PtInRect(&client, at)) return;
  PostMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

void WindowInput::showFocus() {
  if (TControl* to = rules_.focusToShow()) {
    if (ChildWindow* child = children_.childShowing(to)) SetFocus(child->hwnd);
  }
}

bool WindowInput::takeKey(const MSG& message) {
  const bool down = message.message == WM_KEYDOWN;
  if ((!down && message.message != WM_KEYUP) ||
      (message.hwnd != window_ && GetParent(message.hwnd) != window_))
    return false;
  const WPARAM key = message.wParam;
  KeyStroke stroke{.key = Key::Enter,
                   .shift = GetKeyState(VK_SHIFT) < 0,
                   .command = (GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU) | GetKeyState(VK_LWIN) |
                               GetKeyState(VK_RWIN)) < 0,
                   .repeat = (message.lParam & (1 << 30)) != 0};
  if (key == VK_TAB) {
    stroke.key = Key::Tab;
  } else if (key == VK_SPACE) {
    stroke.key = Key::Space;
  } else if ((key >= '1' && key <= '9') || (key >= VK_NUMPAD1 && key <= VK_NUMPAD9)) {
    stroke.key = Key::Digit;
    stroke.digit = static_cast<char>('1' + (key >= VK_NUMPAD1 ? key - VK_NUMPAD1 : key - '1'));
  } else if (key != VK_RETURN) {
    return false;
  }
  if (down) {
    rules_.keyDown(stroke);
  } else {
    rules_.keyUp(stroke.key);
  }
  return true;
}

// The pointer and the focus of a child go to the input rules; its system class only paints and
// tells screen readers what it is.
LRESULT WindowInput::childMessage(ChildWindow& child, UINT message, WPARAM wParam, LPARAM lParam) {
  TControl& c = *child.control;
  const auto over = [&child, lParam] {
    RECT r;
    GetClientRect(child.hwnd, &r);
    return PtInRect(&r, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}) !=
           FALSE;
  };
  switch (message) {
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && c.Cursor == TCursor::crHandPoint) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    // While the button is held the child has the pointer captured, and hears of it wherever it goes.
    case WM_MOUSEMOVE:
      pointerInside(child, over());
      if (child.pointerInside) rules_.pointerMove(c);
      return 0;
    case WM_MOUSELEAVE:
      if (GetCapture() != child.hwnd) pointerInside(child, false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(child.hwnd);
      if (message == WM_LBUTTONDOWN) {
        rules_.pointerDown(c);
      } else {
        rules_.doubleClick(c);
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == child.hwnd) ReleaseCapture();
      rules_.pointerUp(over() ? &c : nullptr);
      pointerInside(child, over());
      return 0;
    case WM_SETFOCUS: rules_.focusIn(&c); break;
    // The focus that goes to the window (its menu) leaves the form's controls; to another child,
    // that child says so; out of the window, with its activation.
    case WM_KILLFOCUS:
      if (reinterpret_cast<HWND>(wParam) == window_) rules_.focusIn(nullptr);
      break;
    // A hidden child gets no release and no leave: the input rules let its press and hover go.
    case WM_SHOWWINDOW:
      if (wParam == FALSE) {
        child.pointerInside = false;
        if (GetCapture() == child.hwnd) ReleaseCapture();
      }
      break;
    default: break;
  }
  return CallWindowProcW(child.original, child.hwnd, message, wParam, lParam);
}
