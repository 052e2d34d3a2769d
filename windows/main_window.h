// The game's window on Windows: the menu bar of three languages over a fixed client area, a child
// window per text, tile, panel and the message, and the pictures, gauges and frame painted beneath
// them, told to screen readers. It routes each message to the part that deals with it, and is synced from
// Form after every event.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "board/form.h"
#include "core/dispatcher.h"
#include "core/view.h"
#include "windows/accessibility.h"
#include "windows/child_windows.h"
#include "windows/font_cache.h"
#include "windows/input.h"
#include "windows/menu_bar.h"
#include "windows/painted_layer.h"
#include "windows/placement.h"

class MainWindow : public FormView {
 public:
  // Made hidden, in the middle of the screen's free area; its controls are made at the first sync.
  MainWindow(Form& form, Dispatcher& dispatcher);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Device pixels per layout pixel: the screen's density against 96 dpi.
  double scale() const { return density_.scale(); }
  // Brings the title, the menu, the painted layer and every child window in line with the data.
  void sync() override;
  // The keys the window takes before Windows does. True when the message was taken.
  bool takeKey(const MSG& message) { return input_.takeKey(message); }
  // What the child window that shows a control's text draws: the colour, and whether Windows shows
  // the window; none for a control drawn on the window itself.
  std::optional<DrawnText> drawnText(const TControl& control) override;
  // Called with the new scale when the window's density changes (another screen, another setting).
  std::function<void(double)> onRescale;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  void densityChanged(int dpi, const RECT& suggested);

  Form& form_;
  Density density_;
  FontCache fonts_;
  MenuBar menu_;
  PaintedLayer layer_;
  ChildWindows children_;
  WindowInput input_;
  WindowAccessibility accessibility_;
  HWND hwnd_ = nullptr;
  std::wstring title_;
};
