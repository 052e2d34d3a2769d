// The drawn-only controls, painted beneath the child windows in the order the form makes them.
#include "windows/painted_layer.h"

#include "windows/control_looks.h"

namespace {

// The right and bottom edges lie outside: a control with Left 10 and Width 5 takes x from 10 to
// 14, so of two that adjoin only one claims the shared edge.
bool contains(const TControl& c, int x, int y) {
  return c.Visible && x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

}  // namespace

PaintedLayer::~PaintedLayer() {
  // The context goes first, as GDI does not delete a bitmap that is still selected into one.
  if (dc_ != nullptr) DeleteDC(dc_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

PaintedLayer::Look PaintedLayer::look() const {
  Look look{density_.dpi(), form_.Color, {}};
  look.controls.reserve(painted_.size());
  for (const PlacedControl& placed : painted_) {
    const TControl& c = *placed.control;
    ControlLook shows{c.Left, c.Top, c.Width, c.Height, c.Visible, nullptr, false, 0, 0};
    if (placed.kind == ControlKind::Image) {
      shows.picture = static_cast<const TImage&>(c).Picture;
      // The pixels arrive in the same Bitmap, so its pointer compares equal before and after; this
      // flag is what then makes the look differ and the layer repaint.
      shows.pictureComing = shows.picture != nullptr && shows.picture->rows().empty();
    } else if (placed.kind == ControlKind::Gauge) {
      const auto& gauge = static_cast<const TGauge&>(c);
      shows.percentDone = gauge.PercentDone();
      shows.foreColor = gauge.ForeColor;
    }
    look.controls.push_back(std::move(shows));
  }
  return look;
}

bool PaintedLayer::update(HWND window) {
  Look now = look();
  // Without a context nothing has been painted yet, so the first call paints whatever the look is.
  if (dc_ != nullptr && now == shown_) return false;
  shown_ = std::move(now);
  paint(window);
  return true;
}

void PaintedLayer::paint(HWND window) {
  const int width = density_.px(form_.ClientWidth), height = density_.px(form_.ClientHeight);
  if (dc_ == nullptr) {
    HDC screen = GetDC(window);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(window, screen);
  }
  BITMAP size{};
  // The bitmap is kept from paint to paint and made anew only when its size in device pixels
  // differs, as after a change of density.
  if (bitmap_ == nullptr ||
      (GetObjectW(bitmap_, sizeof size, &size), size.bmWidth != width || size.bmHeight != height)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, so bits_ points at the top left pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP made = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    // Selecting the new bitmap releases the old one from the context, which must happen before the
    // old one can be deleted.
    SelectObject(dc_, made);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = made;
  }
  // The bitmap still holds the last paint, so the whole of it is covered before the controls go
  // on.
  fillRect(dc_, RECT{0, 0, width, height}, colourRef(form_.Color));
  for (const PlacedControl& placed : painted_) {
    const TControl& c = *placed.control;
    if (!c.Visible) continue;
    const RECT place = density_.scaled(c);
    switch (placed.kind) {
      case ControlKind::Image: {
        // A picture whose pixels are still to come shows the one before in its place.
        const BitmapPtr& picture = static_cast<const TImage&>(c).Picture;
        if (picture == nullptr) {
          // A control without a picture forgets its last one too, or the lookup below would go on
          // drawing it.
          shownPictures_.erase(&c);
        } else if (!picture->rows().empty()) {
          shownPictures_[&c] = picture;
        }
        if (const auto shown = shownPictures_.find(&c); shown != shownPictures_.end())
          drawPicture(dc_, PixelRows{bits_, width, height}, place, *shown->second);
        break;
      }
      case ControlKind::Gauge: drawGauge(dc_, place, static_cast<const TGauge&>(c), density_.px(1)); break;
      case ControlKind::Bevel: drawEdge(dc_, place, true, density_.px(1)); break;
      default: break;
    }
  }
}

TControl* PaintedLayer::controlAt(int x, int y) const {
  for (auto placed = painted_.rbegin(); placed != painted_.rend(); ++placed) {
    if (contains(*placed->control, x, y)) return placed->control;
  }
  return nullptr;
}
