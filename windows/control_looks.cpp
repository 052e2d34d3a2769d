// The GDI drawing of the controls, each from its data alone.
#include "windows/control_looks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// LineTo stops one pixel short of its end point, so callers pass an end one past the last pixel
// they want. The line is drawn with whatever pen is selected in the device context.
void line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Gives `from` at step 0 and `to` when step equals steps, dropping fractions: from 255 to 205,
// step 1 of 4 is 255 - 12 = 243. The max keeps a run of a single row, where steps is 0, from
// dividing by zero.
int blend(int from, int to, int step, int steps) { return from + (to - from) * step / std::max(steps, 1); }

}  // namespace

// The theme's colours whatever the system's are: clWindowText is the theme's black, not the colour
// a Windows theme gives window text, which a dark or high-contrast theme makes white.
COLORREF colourRef(TColor c) { return plainColour(c) & 0x00FFFFFF; }

// Through the device context's own brush: a tile's gradient fills a row at a time, and a brush made
// and deleted for each row cost the first frame milliseconds.
void fillRect(HDC dc, const RECT& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  // FillRect leaves out the right and bottom edges, so a rectangle from y to y + 1 is exactly one
  // row. The stock brush is not ours to delete.
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void drawText(HDC dc, RECT r, HFONT font, COLORREF colour, const std::wstring& text, UINT format) {
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  // The length is passed, so the text is not measured by its terminator. With DT_NOCLIP, text
  // wider than the rectangle runs on past it.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  // The font belongs to the caller, who can delete it only once it is no longer selected here.
  SelectObject(dc, old);
}

void drawEdge(HDC dc, const RECT& r, bool lowered, int width) {
  HPEN dark = CreatePen(PS_SOLID, width, colourRef(Shade::EdgeShadow)),
       light = CreatePen(PS_SOLID, width, colourRef(Shade::EdgeLight));
  const int right = r.right - width, bottom = r.bottom - width;
  const HGDIOBJ old = SelectObject(dc, lowered ? dark : light);
  line(dc, r.left, r.top, right, r.top);
  line(dc, r.left, r.top, r.left, bottom);
  // The second pen runs one width further and so owns the top right and bottom left corners: in a
  // 10 by 10 rectangle at width 1, the first pen covers pixels 0 to 8 and this one 0 to 9.
  SelectObject(dc, lowered ? light : dark);
  line(dc, r.left, bottom, right + width, bottom);
  line(dc, right, r.top, right, bottom + width);
  SelectObject(dc, old);
  DeleteObject(dark);
  DeleteObject(light);
}

void drawGauge(HDC dc, const RECT& r, const TGauge& gauge, int width) {
  fillRect(dc, r, colourRef(Shade::GaugeFrame));
  const RECT well{r.left + width, r.top + width, r.right - width, r.bottom - width};
  fillRect(dc, well, colourRef(Shade::GaugeWell));
  // Rounded down to whole rows: a well 50 high at 33 percent fills 16 rows, measured up from its
  // bottom.
  const int filled = (well.bottom - well.top) * gauge.PercentDone() / 100;
  fillRect(dc, RECT{well.left, well.bottom - filled, well.right, well.bottom}, colourRef(gauge.ForeColor));
}

void drawPicture(HDC dc, const PixelRows& layer, const RECT& r, const Bitmap& picture) {
  const std::span<const std::uint8_t> rows = picture.rows();
  // Widened before multiplying, so a large picture cannot overflow int; a negative side counts as
  // 0.
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(picture.Width, 0)) * std::max(picture.Height, 0);
  // The rows are read as three packed bytes a pixel. An empty picture, or one with fewer bytes
  // than its size needs, draws nothing.
  if (pixels == 0 || rows.size() < pixels * 3) return;
  const std::uint8_t* in = rows.data();
  // `in` is captured by reference and moves on with each pixel, so successive calls continue
  // through the picture. Bytes 12, 34, 56 (hex) become 0x00123456, which lies in memory as 56, 34,
  // 12, 00.
  const auto bgrx = [&in](std::uint32_t* out, std::size_t count) {
    for (std::uint32_t* end = out + count; out != end; ++out, in += 3)
      *out = std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
  };
  // At its own size and within the layer, a picture's rows go straight into the layer's pixels,
  // once GDI has finished what it was drawing there.
  if (layer.bits != nullptr && r.right - r.left == picture.Width && r.bottom - r.top == picture.Height &&
      r.left >= 0 && r.top >= 0 && r.right <= layer.width && r.bottom <= layer.height) {
    GdiFlush();
    // The layer's rows are `width` pixels apart: with a layer 800 wide, top 10 and left 20, row 2
    // starts at 12 * 800 + 20 = 9620. These writes bypass the device context's clipping, hence the
    // bounds test above.
    for (int y = 0; y < picture.Height; ++y)
      bgrx(layer.bits + static_cast<std::size_t>(r.top + y) * layer.width + r.left, picture.Width);
    return;
  }
  // Otherwise stretched: top-down 32-bit BGRX, which the layer takes without a conversion of its own.
  std::vector<std::uint32_t> converted(pixels);
  bgrx(converted.data(), pixels);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width;
  // A negative height tells GDI that the first row is the top one.
  info.bmiHeader.biHeight = -picture.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, HALFTONE);
  // HALFTONE stretching needs the brush origin set again after the mode is chosen, or its pattern
  // can be misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, picture.Width, picture.Height,
                converted.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void drawTileFace(HDC dc, const RECT& r, bool down, bool enabled, bool hovered, bool focused, int width) {
  const int round = 6 * width;
  HPEN border = CreatePen(PS_SOLID, width, colourRef(enabled ? Shade::TileFrame : Shade::TileFrameDisabled));
  HBRUSH face = CreateSolidBrush(colourRef(Shade::TileFace));
  HGDIOBJ oldPen = SelectObject(dc, border), oldBrush = SelectObject(dc, face);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, round, round);
  // The pen and brush are deselected before deletion, since GDI objects must not be deleted while
  // in use.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(border);
  DeleteObject(face);

  // The gradient, a row at a time: light above and darker below, the reverse while pressed.
  const int inset = 2 * width, top = r.top + inset, bottom = r.bottom - inset, steps = bottom - top - 1;
  const COLORREF light = colourRef(Shade::TileLight), dark = colourRef(Shade::TileDark);
  const COLORREF from = down ? dark : light, to = down ? light : dark;
  // `steps` is one less than the row count, so the last row reaches `to` exactly: a tile 30 high
  // at width 1 has 26 gradient rows, with step running from 0 to 25.
  for (int y = top; y < bottom; ++y) {
    const int step = y - top;
    fillRect(dc, RECT{r.left + inset, y, r.right - inset, y + 1},
             RGB(blend(GetRValue(from), GetRValue(to), step, steps),
                 blend(GetGValue(from), GetGValue(to), step, steps),
                 blend(GetBValue(from), GetBValue(to), step, steps)));
  }

  // With the hollow brush, the frames below outline the tile without filling over its gradient, so
  // they must come after it.
  const HGDIOBJ hollow = SelectObject(dc, GetStockObject(NULL_BRUSH));
  if (hovered) {
    HPEN frame = CreatePen(PS_INSIDEFRAME, 2 * width, colourRef(Shade::HoverFrame));
    oldPen = SelectObject(dc, frame);
    RoundRect(dc, r.left + inset, r.top + inset, r.right - inset, r.bottom - inset, 4 * width, 4 * width);
    SelectObject(dc, oldPen);
    DeleteObject(frame);
  }
  if (focused) {
    // The pen stays 1 wide at any density because a wider PS_DOT pen draws solid; only the frame's
    // inset scales.
    HPEN dots = CreatePen(PS_DOT, 1, colourRef(Shade::FocusDots));
    oldPen = SelectObject(dc, dots);
    Rectangle(dc, r.left + 4 * width, r.top + 4 * width, r.right - 4 * width, r.bottom - 4 * width);
    SelectObject(dc, oldPen);
    DeleteObject(dots);
  }
  SelectObject(dc, hollow);
}
