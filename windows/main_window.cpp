// The window: made once mid-screen at its density, each message routed to the part that deals
// with it, and every part synced from the form after each event.
#include "windows/main_window.h"

#include "board/control_order.h"
#include "windows/wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"KelmoraWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

void registerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

}  // namespace

MainWindow::MainWindow(Form& form, Dispatcher& dispatcher)
    : form_(form),
      fonts_(density_),
      menu_(form),
      layer_(form, density_),
      children_(density_, fonts_, layer_),
      input_(form, dispatcher, children_, layer_, density_),
      accessibility_(form, children_, density_) {
  // Every text, tile, panel and the message is a window; the pictures, gauges and frame are
  // painted beneath them all, which is where drawn-only controls lie.
  for (const PlacedControl& placed : controlsInCreationOrder(form_)) {
    switch (placed.kind) {
      case ControlKind::Label: children_.add(ChildKind::Label, placed.control); break;
      case ControlKind::Button: children_.add(ChildKind::Tile, placed.control); break;
      case ControlKind::Panel: children_.add(ChildKind::Panel, placed.control); break;
      case ControlKind::Memo: children_.add(ChildKind::Memo, placed.control); break;
      case ControlKind::Image:
      case ControlKind::Gauge:
      case ControlKind::Bevel: layer_.add(placed); break;
    }
  }
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  registerClass(instance, windowProc);

  // Made at once in the middle of the primary screen's free area, at the size its density asks.
  density_.set(dpiOf(nullptr));
  title_ = widen(form.Caption);
  const RECT frame = centredFrame(density_, form.ClientWidth, form.ClientHeight, kStyle);
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  hwnd_ = CreateWindowExW(0, kClassName, title_.c_str(), kStyle, frame.left, frame.top, width, height,
                          nullptr, menu_.handle(), instance, this);
  input_.attach(hwnd_);
  accessibility_.attach(hwnd_);
  // Another density where it landed, or a menu bar of another height than the system's usual
  // one, is made good now.
  density_.set(dpiOf(hwnd_));
  const SIZE size = frameSize(hwnd_, density_, form.ClientWidth, form.ClientHeight);
  if (size.cx != width || size.cy != height)
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

MainWindow::~MainWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void MainWindow::sync() {
  const std::wstring title = widen(form_.Caption);
  if (title != title_) {
    title_ = title;
    SetWindowTextW(hwnd_, title.c_str());
  }
  menu_.sync(hwnd_);

  if (layer_.update(hwnd_) && children_.made())
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  // The children's windows are made at the first sync, as the form stands once started.
  if (!children_.made()) {
    children_.make(hwnd_, childProc);
  } else {
    children_.sync([this](ChildWindow& child) { input_.shownAgain(child); });
    input_.uncoveredUnderPointer();
  }
  input_.showFocus();
  accessibility_.sync();
}

std::optional<DrawnText> MainWindow::drawnText(const TControl& control) {
  const ChildWindow* child = children_.childShowing(&control);
  if (child == nullptr || child->hwnd == nullptr) return std::nullopt;
  const COLORREF colour = children_.textColourOf(*child);
  return DrawnText{IsWindowVisible(child->hwnd) != FALSE, GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

void MainWindow::densityChanged(int dpi, const RECT& suggested) {
  if (density_.set(dpi)) {
    fonts_.clear();
    children_.forgetLooks();
    if (onRescale) onRescale(density_.scale());
  }
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The suggested size scales the frame and the menu bar with the client area, which they do
  // not quite do; the client area is set to the form's size at the new density.
  const SIZE size = frameSize(hwnd_, density_, form_.ClientWidth, form_.ClientHeight);
  SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  sync();
}

// The layer shows where nothing covers it.
void MainWindow::paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  if (layer_.dc() != nullptr) {
    BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top, layer_.dc(), paint.rcPaint.left, paint.rcPaint.top,
           SRCCOPY);
  }
  EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK MainWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* window = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return window->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (TMenuItem* item = menu_.itemOf(wParam, lParam)) input_.choose(*item);
      return 0;
    case WM_DRAWITEM: children_.paint(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(); return 0;
    case WM_MOUSEMOVE: input_.mouseMove(lParam); return 0;
    case WM_MOUSELEAVE: input_.mouseLeft(); return 0;
    case WM_SETFOCUS: input_.focused(); return 0;
    case WM_ACTIVATE: input_.activated(wParam); return 0;
    case WM_DPICHANGED: densityChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_GETOBJECT: {
      LRESULT object = 0;
      if (accessibility_.answer(hwnd_, wParam, lParam, object)) return object;
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
    case WindowAccessibility::kPressMessage:
      if (ChildWindow* child = accessibility_.pressed(wParam)) input_.press(*child);
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

// Each child window is found through the window's own data, which its parent holds.
LRESULT CALLBACK MainWindow::childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetParent(hwnd), GWLP_USERDATA));
  ChildWindow* child = window != nullptr ? window->children_.childOf(hwnd) : nullptr;
  if (child == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The child is drawn whole by the window, over the layer: nothing to erase first.
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_GETOBJECT) {
    LRESULT object = 0;
    if (window->accessibility_.answer(hwnd, wParam, lParam, object)) return object;
  }
  return window->input_.childMessage(*child, message, wParam, lParam);
}
