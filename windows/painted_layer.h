// The layer beneath the child windows: the form's colour, the pictures, the gauges and the frame,
// painted into a bitmap of the client area, which the window and the children (over their own
// parts) show.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

#include "board/control_order.h"
#include "core/bitmap.h"
#include "windows/placement.h"

class PaintedLayer {
 public:
  PaintedLayer(const Form& form, const Density& density) : form_(form), density_(density) {}
  ~PaintedLayer();
  PaintedLayer(const PaintedLayer&) = delete;
  PaintedLayer& operator=(const PaintedLayer&) = delete;

  // A drawn-only control, added in creation order: the later lies above the earlier.
  void add(const PlacedControl& placed) { painted_.push_back(placed); }
  // Paints the bitmap anew when what it shows has changed since; true when it did.
  bool update(HWND window);
  // Where the layer is drawn, to copy from; null until the first update.
  HDC dc() const { return dc_; }
  // The drawn-only control at a point of the layout, the topmost first; null where there is none.
  TControl* controlAt(int x, int y) const;

 private:
  // What one drawn-only control shows, as a value. A picture is held, not only its address, so
  // that another picture can never come to the same address and pass for it.
  struct ControlLook {
    int left, top, width, height;
    bool visible;
    BitmapPtr picture;
    bool pictureComing;  // its pixels are still to come
    int percentDone;
    TColor foreColor;
    bool operator==(const ControlLook&) const = default;
  };
  struct Look {
    int dpi = 0;
    TColor color = 0;
    std::vector<ControlLook> controls;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  void paint(HWND window);

  const Form& form_;
  const Density& density_;
  std::vector<PlacedControl> painted_;
  Look shown_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;  // 32-bit, top-down
  std::uint32_t* bits_ = nullptr;
  std::map<const TControl*, BitmapPtr> shownPictures_;  // what each picture control shows
};
