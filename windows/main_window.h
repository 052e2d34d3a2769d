// The game's window on Windows: the native menu bar with the three languages, and a child window
// per text, tile, panel and the message, each with its caption as its window text; the pictures,
// gauges and the frame are painted by the window itself beneath them. Synced from TForm1 after
// every event.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "board/control_order.h"
#include "board/form.h"
#include "core/dispatcher.h"

class MainWindow {
 public:
  // Made hidden, in the middle of the screen's free area; its controls are made at the first sync.
  MainWindow(TForm1& form, Dispatcher& dispatcher);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Device pixels per layout pixel: the screen's density against 96 dpi.
  double scale() const { return dpi_ / 96.0; }
  // Brings the title, the menu, the painted layer and every child window in line with the data.
  void sync();
  // The keys the window takes before Windows does: Tab and Shift+Tab through the tab order, the
  // digit keys wherever the focus is. True when the message was taken.
  bool takeKey(const MSG& message);

 private:
  enum class Kind { Label, Tile, Panel, Memo };
  struct Child {
    Kind kind;
    TControl* control;
    HWND hwnd = nullptr;
    std::wstring text;  // the window text as last set
    std::wstring look;  // the look as last drawn, as one comparable text
    bool hovered = false;
    bool clicked = false;  // the left button went down here and is still held
    bool keyDown = false;  // Enter went down while focused and is still held
  };
  using FontKey = std::tuple<std::string, int, bool, bool>;

  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleChild(Child& child, UINT message, WPARAM wParam, LPARAM lParam);

  struct Description {
    std::wstring text, look;
  };
  Description describe(const Child& child) const;
  void sortControls();
  void makeWindow(std::size_t index);
  void syncChild(Child& child);
  void hoverIfUnderPointer(Child& child);
  void syncMenu();
  RECT placeOf(const Child& child);
  SIZE frameSize() const;
  RECT scaled(int left, int top, int width, int height) const;
  int px(int layout) const { return MulDiv(layout, dpi_, 96); }
  HFONT fontFor(const TFont& font);
  int textWidth(const TFont& font, const std::wstring& text);

  // The pictures, gauges and frame: painted into a bitmap of the client area, which the window
  // and the children (over their own parts) show.
  std::wstring layerLook() const;
  void paintLayer();
  void paintChild(const DRAWITEMSTRUCT& item);
  HDC scratchFor(HDC like, int width, int height);
  void paintTile(HDC dc, const Child& child, const RECT& r, bool down, bool focused);

  Child* childOf(HWND hwnd);
  void fire(const TNotifyEvent& event, TObject& sender);
  void followFocus(Child* child);
  void moveFocusInTabOrder(bool backwards);
  void setDpi(int dpi);

  TForm1& form_;
  Dispatcher& dispatcher_;
  HWND hwnd_ = nullptr;
  HMENU menu_ = nullptr;
  int dpi_ = 96;
  std::vector<Child> children_;         // the windowed ones, in creation order
  bool childrenMade_ = false;           // their windows, which the first sync makes
  std::vector<PlacedControl> painted_;  // the pictures, gauges and frame, in creation order
  std::vector<TControl*> tabOrder_;
  FocusRule focus_;
  std::vector<std::wstring> menuTexts_;
  std::vector<bool> menuDefaults_;
  std::wstring title_;
  std::map<FontKey, HFONT> fonts_;
  std::map<std::pair<std::wstring, FontKey>, int> textWidths_;
  HDC layerDc_ = nullptr;
  HBITMAP layer_ = nullptr;  // 32-bit, top-down
  std::uint32_t* layerBits_ = nullptr;
  HDC scratchDc_ = nullptr;  // where each child is drawn before it is shown at once
  HBITMAP scratch_ = nullptr;
  std::wstring layerLook_;
  std::map<const TControl*, BitmapPtr> shownPictures_;  // what each picture control shows
  HWND restoreFocus_ = nullptr;  // the child that had the focus when the window was left
};
