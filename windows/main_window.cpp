// The window: a fixed client area under a menu bar of three languages; child windows stacked as
// created, over the pictures the window paints itself.
#include "windows/main_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include "windows/control_looks.h"
#include "windows/wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"KelmoraWindow";
constexpr UINT_PTR kFirstMenuId = 100;
constexpr int kFirstChildId = 1000;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Device pixels an AutoSize label keeps beyond its text's measured width.
constexpr int kInkRoom = 2;

WNDPROC buttonProc = nullptr;  // the system's own procedures of the subclassed child windows
WNDPROC staticProc = nullptr;

// The screen density of a window, on Windows versions that tell it per window (10 and later).
int dpiOf(HWND hwnd) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi != nullptr && hwnd != nullptr) return static_cast<int>(getDpi(hwnd));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

bool contains(const TControl& c, int x, int y) {
  return c.Visible && x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

// A menu item's text and whether it is the default one, as both making and syncing set them.
MENUITEMINFOW menuItemInfo(std::wstring& text, bool isDefault) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_STATE;
  info.dwTypeData = text.data();
  info.fState = isDefault ? MFS_DEFAULT : 0;
  return info;
}

std::wstring trimmed(const std::string& line) {
  std::wstring text = widen(line);
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

MainWindow::MainWindow(TForm1& form, Dispatcher& dispatcher)
    : form_(form), dispatcher_(dispatcher), tabOrder_(tabOrder(form)), focus_(form) {
  sortControls();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);

  menu_ = CreateMenu();
  for (TMenuItem* item : menuBarItems(form)) {
    menuTexts_.push_back(widen(item->Caption));
    menuDefaults_.push_back(item->Default);
    MENUITEMINFOW info = menuItemInfo(menuTexts_.back(), item->Default);
    info.fMask |= MIIM_ID;
    info.wID = static_cast<UINT>(kFirstMenuId + menuTexts_.size() - 1);
    InsertMenuItemW(menu_, static_cast<UINT>(menuTexts_.size() - 1), TRUE, &info);
  }

  // Made at once in the middle of the primary screen's free area, at the size its density asks.
  dpi_ = dpiOf(nullptr);
  title_ = widen(form.Caption);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame = scaled(0, 0, form.ClientWidth, form.ClientHeight);
  AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
  const RECT& area = monitor.rcWork;
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  hwnd_ = CreateWindowExW(0, kClassName, title_.c_str(), kStyle,
                          area.left + std::max(0L, (area.right - area.left - width) / 2),
                          area.top + std::max(0L, (area.bottom - area.top - height) / 2), width, height,
                          nullptr, menu_, instance, this);
  // Another density where it landed, or a menu bar of another height than the system's usual
  // one, is made good now.
  dpi_ = dpiOf(hwnd_);
  const SIZE size = frameSize();
  if (size.cx != width || size.cy != height)
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame round a client area of the form's size at the window's density, measured on the
// window as it stands (the menu bar's height is the system's).
SIZE MainWindow::frameSize() const {
  RECT window, client;
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  return SIZE{window.right - window.left + px(form_.ClientWidth) - client.right,
              window.bottom - window.top + px(form_.ClientHeight) - client.bottom};
}

MainWindow::~MainWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  for (auto& [key, font] : fonts_) DeleteObject(font);
  if (layerDc_ != nullptr) DeleteDC(layerDc_);
  if (layer_ != nullptr) DeleteObject(layer_);
  if (scratchDc_ != nullptr) DeleteDC(scratchDc_);
  if (scratch_ != nullptr) DeleteObject(scratch_);
}

// Every text, tile, panel and the message is a window; the pictures, gauges and frame are painted
// beneath them all, which is where drawn-only controls lie. Within each, the creation order stacks:
// a new child window goes beneath its siblings, so the windows are made from the last to the
// first, and the last made control lies highest with no restacking afterwards.
void MainWindow::sortControls() {
  const auto add = [this](Kind kind, TControl* control) {
    Child child{};
    child.kind = kind;
    child.control = control;
    children_.push_back(std::move(child));
  };
  for (const PlacedControl& placed : controlsInCreationOrder(form_)) {
    switch (placed.kind) {
      case ControlKind::Label: add(Kind::Label, placed.control); break;
      case ControlKind::Button: add(Kind::Tile, placed.control); break;
      case ControlKind::Panel: add(Kind::Panel, placed.control); break;
      case ControlKind::Memo: add(Kind::Memo, placed.control); break;
      case ControlKind::Image:
      case ControlKind::Gauge:
      case ControlKind::Bevel: painted_.push_back(placed); break;
    }
  }
}

// Made at its place, with its text, shown or hidden and enabled as the control is, so that a sync
// has nothing to change: each such call costs a round trip to Wine's server before the first frame.
void MainWindow::makeWindow(std::size_t index) {
  Child& child = children_[index];
  const bool tile = child.kind == Kind::Tile;
  const RECT place = placeOf(child);
  Description described = describe(child);
  child.text = std::move(described.text);
  child.look = std::move(described.look);
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (child.control->Visible ? WS_VISIBLE : 0) |
                      (tile && !static_cast<const TxpButton*>(child.control)->Enabled ? WS_DISABLED : 0) |
                      (tile ? BS_OWNERDRAW : SS_OWNERDRAW | SS_NOTIFY);
  child.hwnd = CreateWindowExW(0, tile ? L"BUTTON" : L"STATIC", child.text.c_str(), style, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstChildId + index)),
                               GetModuleHandleW(nullptr), nullptr);
  const auto original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(child.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(childProc)));
  (tile ? buttonProc : staticProc) = original;
}

// Found by its control id, which is its place among the children.
MainWindow::Child* MainWindow::childOf(HWND hwnd) {
  if (hwnd == nullptr || GetParent(hwnd) != hwnd_) return nullptr;
  const int index = GetDlgCtrlID(hwnd) - kFirstChildId;
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  Child& child = children_[static_cast<std::size_t>(index)];
  return child.hwnd == hwnd ? &child : nullptr;
}

RECT MainWindow::scaled(int left, int top, int width, int height) const {
  return RECT{px(left), px(top), px(left + std::max(width, 0)), px(top + std::max(height, 0))};
}

// Where the control lies in the window; AutoSize labels widen to their caption.
RECT MainWindow::placeOf(const Child& child) {
  const TControl& c = *child.control;
  RECT place = scaled(c.Left, c.Top, c.Width, c.Height);
  if (child.kind == Kind::Label) {
    const auto& label = static_cast<const TLabel&>(c);
    // The last glyph's ink may end a pixel or two past the measured width (Wine places glyphs at
    // rounded positions), so the label keeps room for it rather than cut off a closing colon.
    if (label.AutoSize) place.right = place.left + textWidth(label.Font, widen(label.Caption)) + kInkRoom;
  }
  return place;
}

HFONT MainWindow::fontFor(const TFont& font) {
  const FontKey key{font.Name, font.Height, font.Bold, font.Underline};
  HFONT& made = fonts_[key];
  if (made == nullptr) {
    made = CreateFontW(-px(font.Height), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, widen(windowsFontName(font.Name)).c_str());
  }
  return made;
}

// Measured once per caption and font: laying text out is the costly part of a sync.
int MainWindow::textWidth(const TFont& font, const std::wstring& text) {
  const auto key = std::make_pair(text, FontKey{font.Name, font.Height, font.Bold, font.Underline});
  const auto found = textWidths_.find(key);
  if (found != textWidths_.end()) return found->second;
  HDC dc = GetDC(hwnd_);
  const HGDIOBJ old = SelectObject(dc, fontFor(font));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  return textWidths_[key] = size.cx;
}

void MainWindow::sync() {
  const std::wstring title = widen(form_.Caption);
  if (title != title_) {
    title_ = title;
    SetWindowTextW(hwnd_, title.c_str());
  }
  syncMenu();

  const std::wstring look = layerLook();
  if (look != layerLook_) {
    layerLook_ = look;
    paintLayer();
    if (childrenMade_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  // The children's windows are made at the first sync, as the form stands once started.
  if (!childrenMade_) {
    for (std::size_t i = children_.size(); i-- > 0;) makeWindow(i);
    childrenMade_ = true;
  } else {
    for (Child& child : children_) syncChild(child);
  }
  // A handler that made another control active moves the focus there.
  if (TControl* to = focus_.focusToShow()) {
    for (const Child& child : children_) {
      if (child.control == to) SetFocus(child.hwnd);
    }
  }
}

void MainWindow::syncMenu() {
  const std::array<TMenuItem*, 3> items = menuBarItems(form_);
  bool changed = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::wstring text = widen(items[i]->Caption);
    if (text == menuTexts_[i] && items[i]->Default == menuDefaults_[i]) continue;
    menuTexts_[i] = text;
    menuDefaults_[i] = items[i]->Default;
    MENUITEMINFOW info = menuItemInfo(menuTexts_[i], items[i]->Default);
    SetMenuItemInfoW(menu_, static_cast<UINT>(kFirstMenuId + i), FALSE, &info);
    changed = true;
  }
  if (changed) DrawMenuBar(hwnd_);
}

// The child's window text, and its look as one comparable text.
MainWindow::Description MainWindow::describe(const Child& child) const {
  const TControl& c = *child.control;
  std::wstring text;
  std::wstring look;
  switch (child.kind) {
    case Kind::Label: {
      const auto& label = static_cast<const TLabel&>(c);
      text = widen(label.Caption);
      look = fontLook(label.Font) + (label.Alignment == TAlignment::taCenter ? L"|c" : L"|l");
      break;
    }
    case Kind::Tile: {
      const auto& tile = static_cast<const TxpButton&>(c);
      text = widen(tile.Caption);
      look = fontLook(tile.Font) + (tile.Enabled ? L"|e" : L"|d");
      break;
    }
    case Kind::Panel: {
      const auto& panel = static_cast<const TPanel&>(c);
      text = widen(panel.Caption);
      look = fontLook(panel.Font) + L"|" + std::to_wstring(panel.Color) + L"|" +
             std::to_wstring(static_cast<int>(panel.BevelOuter));
      break;
    }
    case Kind::Memo: {
      const auto& memo = static_cast<const TMemo&>(c);
      // What a screen reader reads: both lines, without the blanks that only place them.
      for (const std::string& line : memo.Lines) {
        const std::wstring words = trimmed(line);
        if (words.empty()) continue;
        text += (text.empty() ? L"" : L"\r\n") + words;
      }
      look = widen(memo.Lines[0]) + L"|" + widen(memo.Lines[1]) + L"|" + fontLook(memo.Font) + L"|" +
             std::to_wstring(memo.Color) + (memo.Alignment == TAlignment::taCenter ? L"|c" : L"|l");
      break;
    }
  }
  look += L"|" + text;
  return {text, look};
}

void MainWindow::syncChild(Child& child) {
  TControl& c = *child.control;
  auto [text, look] = describe(child);
  if (child.kind == Kind::Tile) {
    const bool enabled = static_cast<const TxpButton&>(c).Enabled;
    if ((IsWindowEnabled(child.hwnd) != FALSE) != enabled) EnableWindow(child.hwnd, enabled);
  }
  if (text != child.text) {
    child.text = text;
    SetWindowTextW(child.hwnd, text.c_str());
  }

  const RECT place = placeOf(child);
  RECT now;
  GetWindowRect(child.hwnd, &now);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&now), 2);
  if (!EqualRect(&now, &place)) {
    SetWindowPos(child.hwnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  const bool shown = (GetWindowLongPtrW(child.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != c.Visible) {
    // A control that vanishes takes the focus with it, to the window.
    if (!c.Visible && GetFocus() == child.hwnd) SetFocus(hwnd_);
    ShowWindow(child.hwnd, c.Visible ? SW_SHOWNA : SW_HIDE);
    if (c.Visible) hoverIfUnderPointer(child);
  }
  if (look != child.look) {
    child.look = look;
    InvalidateRect(child.hwnd, nullptr, FALSE);
  }
}

// A tile shown again under a pointer that has not moved, as a blinking tile is, gets no mouse
// move to tell it: it looks at the pointer itself.
void MainWindow::hoverIfUnderPointer(Child& child) {
  POINT at{};
  if (child.kind != Kind::Tile || child.hovered || !GetCursorPos(&at) || WindowFromPoint(at) != child.hwnd)
    return;
  child.hovered = true;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, child.hwnd, 0};
  TrackMouseEvent(&track);
  InvalidateRect(child.hwnd, nullptr, FALSE);
}

void MainWindow::fire(const TNotifyEvent& event, TObject& sender) { dispatch(dispatcher_, event, sender); }

// The form learns where the focus went: a tile, the message, or none of its controls.
void MainWindow::followFocus(Child* child) {
  focus_.viewFocused(child != nullptr ? child->control : nullptr);
}

void MainWindow::moveFocusInTabOrder(bool backwards) {
  const auto focusable = [this](TControl* c) {
    if (!c->Visible) return false;
    if (c == &form_.Memo1) return form_.Memo1.TabStop;
    const auto* tile = static_cast<const TxpButton*>(c);
    return tile->TabStop && tile->Enabled;
  };
  const Child* now = childOf(GetFocus());
  const int count = static_cast<int>(tabOrder_.size());
  auto at = now != nullptr ? std::find(tabOrder_.begin(), tabOrder_.end(), now->control) : tabOrder_.end();
  int index = at == tabOrder_.end() ? (backwards ? count : -1) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 0; step < count; ++step) {
    index = (index + (backwards ? count - 1 : 1)) % count;
    if (!focusable(tabOrder_[index])) continue;
    for (const Child& child : children_) {
      if (child.control == tabOrder_[index]) SetFocus(child.hwnd);
    }
    return;
  }
}

bool MainWindow::takeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != hwnd_ && GetParent(message.hwnd) != hwnd_))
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

// The layer beneath the children: the form's colour, the background, the picture, the gauges
// and the frame, in the order the form makes them.
std::wstring MainWindow::layerLook() const {
  std::wstring look = std::to_wstring(dpi_) + L"|" + std::to_wstring(form_.Color);
  for (const PlacedControl& placed : painted_) {
    look += placeLook(*placed.control) + L"|";
    if (placed.kind == ControlKind::Image) {
      const BitmapPtr& picture = static_cast<const TImage*>(placed.control)->Picture;
      look += std::to_wstring(reinterpret_cast<std::uintptr_t>(picture.get())) +
              (picture != nullptr && picture->rows().empty() ? L"|coming" : L"");
    } else if (placed.kind == ControlKind::Gauge) {
      const auto* gauge = static_cast<const TGauge*>(placed.control);
      look += std::to_wstring(gauge->PercentDone()) + L"," + std::to_wstring(gauge->ForeColor);
    }
  }
  return look;
}

void MainWindow::paintLayer() {
  const int width = px(form_.ClientWidth), height = px(form_.ClientHeight);
  if (layerDc_ == nullptr) {
    HDC screen = GetDC(hwnd_);
    layerDc_ = CreateCompatibleDC(screen);
    ReleaseDC(hwnd_, screen);
  }
  BITMAP size{};
  if (layer_ == nullptr ||
      (GetObjectW(layer_, sizeof size, &size), size.bmWidth != width || size.bmHeight != height)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP made = CreateDIBSection(layerDc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    layerBits_ = static_cast<std::uint32_t*>(bits);
    SelectObject(layerDc_, made);
    if (layer_ != nullptr) DeleteObject(layer_);
    layer_ = made;
  }
  HDC dc = layerDc_;
  const RECT all{0, 0, width, height};
  fillRect(dc, all, colourRef(form_.Color));
  for (const PlacedControl& placed : painted_) {
    const TControl& c = *placed.control;
    if (!c.Visible) continue;
    const RECT place = scaled(c.Left, c.Top, c.Width, c.Height);
    switch (placed.kind) {
      case ControlKind::Image: {
        // A picture whose pixels are still to come shows the one before in its place.
        const BitmapPtr& picture = static_cast<const TImage&>(c).Picture;
        if (picture == nullptr) {
          shownPictures_.erase(&c);
        } else if (!picture->rows().empty()) {
          shownPictures_[&c] = picture;
        }
        if (const auto shown = shownPictures_.find(&c); shown != shownPictures_.end())
          drawPicture(dc, PixelRows{layerBits_, width, height}, place, *shown->second);
        break;
      }
      case ControlKind::Gauge: drawGauge(dc, place, static_cast<const TGauge&>(c), px(1)); break;
      case ControlKind::Bevel: drawEdge(dc, place, true, px(1)); break;
      default: break;
    }
  }
}

void MainWindow::paintChild(const DRAWITEMSTRUCT& item) {
  Child* child = childOf(item.hwndItem);
  if (child == nullptr) return;
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen first: what lies beneath, then the control, shown at once without flicker.
  HDC dc = scratchFor(item.hDC, width, height);
  BitBlt(dc, 0, 0, width, height, layerDc_, px(child->control->Left), px(child->control->Top), SRCCOPY);
  const RECT r{0, 0, width, height};
  SetBkMode(dc, TRANSPARENT);

  switch (child->kind) {
    case Kind::Label: {
      const auto& label = static_cast<const TLabel&>(*child->control);
      drawText(dc, r, fontFor(label.Font), colourRef(label.Font.Color), widen(label.Caption),
               DT_TOP | (label.Alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT));
      break;
    }
    case Kind::Tile:
      paintTile(dc, *child, r, (item.itemState & ODS_SELECTED) != 0 || child->keyDown,
                GetFocus() == item.hwndItem);
      break;
    case Kind::Panel: {
      const auto& panel = static_cast<const TPanel&>(*child->control);
      fillRect(dc, r, colourRef(panel.Color));
      if (panel.BevelOuter != TBevelCut::bvNone)
        drawEdge(dc, r, panel.BevelOuter == TBevelCut::bvLowered, px(1));
      drawText(dc, r, fontFor(panel.Font), colourRef(panel.Font.Color), widen(panel.Caption),
               DT_CENTER | DT_VCENTER);
      break;
    }
    case Kind::Memo: {
      const auto& memo = static_cast<const TMemo&>(*child->control);
      fillRect(dc, r, colourRef(memo.Color));
      const HFONT font = fontFor(memo.Font);
      const HGDIOBJ old = SelectObject(dc, font);
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, old);
      const int line = metrics.tmHeight + metrics.tmExternalLeading;
      const UINT align = DT_TOP | (memo.Alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT);
      for (int i = 0; i < 2; ++i) {
        drawText(dc, RECT{0, i * line, width, (i + 1) * line}, font, colourRef(memo.Font.Color),
                 widen(memo.Lines[i]), align);
      }
      break;
    }
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, dc, 0, 0, SRCCOPY);
}

// One bitmap for every child's drawing, kept and grown to the largest: made anew for each child,
// it cost the first frame a bitmap and a device context for each of them.
HDC MainWindow::scratchFor(HDC like, int width, int height) {
  if (scratchDc_ == nullptr) scratchDc_ = CreateCompatibleDC(like);
  BITMAP size{};
  if (scratch_ == nullptr ||
      (GetObjectW(scratch_, sizeof size, &size), size.bmWidth < width || size.bmHeight < height)) {
    HBITMAP made = CreateCompatibleBitmap(like, std::max<int>(width, size.bmWidth),
                                          std::max<int>(height, size.bmHeight));
    SelectObject(scratchDc_, made);
    if (scratch_ != nullptr) DeleteObject(scratch_);
    scratch_ = made;
  }
  return scratchDc_;
}

void MainWindow::paintTile(HDC dc, const Child& child, const RECT& r, bool down, bool focused) {
  const auto& tile = static_cast<const TxpButton&>(*child.control);
  drawTileFace(dc, r, down, tile.Enabled, child.hovered && tile.Enabled, focused, px(1));
  RECT text = r;
  if (down) OffsetRect(&text, px(1), px(1));
  drawText(dc, text, fontFor(tile.Font), tile.Enabled ? colourRef(tile.Font.Color) : kCaptionDisabled,
           widen(tile.Caption), DT_CENTER | DT_VCENTER);
}

void MainWindow::setDpi(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  for (auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
  textWidths_.clear();
  for (Child& child : children_) child.look.clear();
  form_.PictureScale = scale();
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
    case WM_COMMAND: {
      const auto id = LOWORD(wParam);
      if (lParam == 0 && id >= kFirstMenuId && id < kFirstMenuId + 3) {
        TMenuItem& item = *menuBarItems(form_)[id - kFirstMenuId];
        fire(item.OnClick, item);
        return 0;
      }
      Child* child = childOf(reinterpret_cast<HWND>(lParam));
      if (child != nullptr && child->kind == Kind::Tile && HIWORD(wParam) == BN_CLICKED) {
        auto& tile = static_cast<TxpButton&>(*child->control);
        if (tile.Visible && tile.Enabled) fire(tile.OnClick, tile);
      }
      return 0;
    }
    case WM_DRAWITEM: paintChild(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd_, &paint);
      if (layerDc_ != nullptr) {
        BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
               paint.rcPaint.bottom - paint.rcPaint.top, layerDc_, paint.rcPaint.left, paint.rcPaint.top,
               SRCCOPY);
      }
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_MOUSEMOVE: {
      // The drawn-only control under the pointer, the topmost first, takes the move.
      const int x = MulDiv(static_cast<short>(LOWORD(lParam)), 96, dpi_);
      const int y = MulDiv(static_cast<short>(HIWORD(lParam)), 96, dpi_);
      for (auto placed = painted_.rbegin(); placed != painted_.rend(); ++placed) {
        TControl& c = *placed->control;
        if (!contains(c, x, y)) continue;
        fire(c.OnMouseMove, c);
        break;
      }
      return 0;
    }
    case WM_SETFOCUS: followFocus(nullptr); return 0;
    case WM_ACTIVATE:
      // The focus goes back to the child that had it when the window was left.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        restoreFocus_ = focus != nullptr && GetParent(focus) == hwnd_ ? focus : nullptr;
        return 0;
      }
      if (restoreFocus_ != nullptr && IsWindowVisible(restoreFocus_)) {
        SetFocus(restoreFocus_);
      } else {
        SetFocus(hwnd_);
      }
      return 0;
    case WM_DPICHANGED: {
      setDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      // The suggested size scales the frame and the menu bar with the client area, which they do
      // not quite do; the client area is set to the form's size at the new density.
      const SIZE size = frameSize();
      SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      sync();
      return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

LRESULT CALLBACK MainWindow::childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetParent(hwnd), GWLP_USERDATA));
  Child* child = window != nullptr ? window->childOf(hwnd) : nullptr;
  if (child == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return window->handleChild(*child, message, wParam, lParam);
}

LRESULT MainWindow::handleChild(Child& child, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool tile = child.kind == Kind::Tile;
  const WNDPROC original = tile ? buttonProc : staticProc;
  TControl& c = *child.control;
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && c.Cursor == TCursor::crHandPoint) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (tile && !child.hovered) {
        child.hovered = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, child.hwnd, 0};
        TrackMouseEvent(&track);
        InvalidateRect(child.hwnd, nullptr, FALSE);
      }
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
      if (next == nullptr || GetParent(next) != hwnd_) followFocus(nullptr);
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
        if (tile) CallWindowProcW(original, child.hwnd, BM_SETSTATE, FALSE, 0);
      }
      break;
    default: break;
  }
  return CallWindowProcW(original, child.hwnd, message, wParam, lParam);
}
