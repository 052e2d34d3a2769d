// The window's density, its frame round the form's client area and its first place on screen.
#include "windows/placement.h"

#include <algorithm>

int dpiOf(HWND hwnd) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up by name at run time and only once, as a direct import would keep the program from
  // starting on a Windows without this function.
  static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi != nullptr && hwnd != nullptr) return static_cast<int>(getDpi(hwnd));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

bool Density::set(int dpi) {
  if (dpi == dpi_) return false;
  dpi_ = dpi;
  return true;
}

RECT Density::scaled(int left, int top, int width, int height) const {
  // The edges are scaled, not the size, so controls that touch in the layout touch on screen. At
  // 120 dpi, left 1 and width 1 give edges 1 and 3, and a neighbour starting at 2 also begins at
  // 3. A negative size counts as zero.
  return RECT{px(left), px(top), px(left + std::max(width, 0)), px(top + std::max(height, 0))};
}

RECT centredFrame(const Density& density, int clientWidth, int clientHeight, DWORD style) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame = density.scaled(0, 0, clientWidth, clientHeight);
  // This moves left and top below zero to make room for the borders, caption and menu, so only the
  // differences are used from here on.
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  const RECT& area = monitor.rcWork;
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  // A frame wider than the area starts at its left edge: 1200 in 1000 would give -100, which
  // becomes 0.
  const LONG left = area.left + std::max(0L, (area.right - area.left - width) / 2);
  const LONG top = area.top + std::max(0L, (area.bottom - area.top - height) / 2);
  return RECT{left, top, left + width, top + height};
}

SIZE frameSize(HWND window, const Density& density, int clientWidth, int clientHeight) {
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  // The client rectangle starts at 0, so its right is its width: 816 outside, 800 inside and 1000
  // wanted give 1016.
  return SIZE{outer.right - outer.left + density.px(clientWidth) - client.right,
              outer.bottom - outer.top + density.px(clientHeight) - client.bottom};
}
