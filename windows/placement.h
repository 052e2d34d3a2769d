// The window's density and where things lie at it: layout pixels at 96 dpi become device pixels,
// the frame is sized round the form's client area, and the window first lands mid-screen.
#pragma once

#include <windows.h>

#include "core/controls.h"

// The screen density of a window, on Windows versions that tell it per window (10 and later);
// the screen's otherwise, and for no window.
int dpiOf(HWND hwnd);

class Density {
 public:
  int dpi() const { return dpi_; }
  // Device pixels per layout pixel: the screen's density against 96 dpi.
  double scale() const { return dpi_ / 96.0; }
  // True when the density changed.
  bool set(int dpi);

  int px(int layout) const { return MulDiv(layout, dpi_, 96); }
  int layout(int device) const { return MulDiv(device, 96, dpi_); }
  RECT scaled(int left, int top, int width, int height) const;
  RECT scaled(const TControl& control) const {
    return scaled(control.Left, control.Top, control.Width, control.Height);
  }

 private:
  int dpi_ = 96;
};

// The window's outer rectangle, in the middle of the primary screen's free area, for a client
// area of the given layout size under a menu bar.
RECT centredFrame(const Density& density, int clientWidth, int clientHeight, DWORD style);

// The frame round a client area of the given layout size at the window's density, measured on
// the window as it stands (the menu bar's height is the system's).
SIZE frameSize(HWND window, const Density& density, int clientWidth, int clientHeight);
