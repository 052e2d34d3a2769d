// How the window's controls look in GDI: TColor and the theme's colours to COLORREF, and the drawing
// of pictures, gauges, edges and the tiles' face.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/bitmap.h"
#include "core/controls.h"
#include "core/theme.h"

// 0x00BBGGRR is a COLORREF already; the one system colour the window uses is the system's.
COLORREF colourRef(TColor c);
// A colour of the game's theme.
inline COLORREF colourRef(Shade shade) { return colourRef(themeColour(shade)); }

void fillRect(HDC dc, const RECT& r, COLORREF colour);
// One line of text in the rectangle, no prefix characters, drawn over what is there.
void drawText(HDC dc, RECT r, HFONT font, COLORREF colour, const std::wstring& text, UINT format);
// The one-pixel 3D edge of panels and bevels: lowered is dark at the top left, raised the reverse.
void drawEdge(HDC dc, const RECT& r, bool lowered, int line);
// The score bar: a white well in a black frame, filled upwards, no text.
void drawGauge(HDC dc, const RECT& r, const TGauge& gauge, int line);
// The pixels of a 32-bit top-down bitmap that a device context draws into, a row after another.
struct PixelRows {
  std::uint32_t* bits;
  int width, height;
};
// The picture in the rectangle of the layer that `dc` draws into, stretched to it where it is
// not at its size (mostly it is: pictures are decoded so).
void drawPicture(HDC dc, const PixelRows& layer, const RECT& r, const Bitmap& picture);
// The tiles' button: a pale rounded face with a soft gradient, an orange frame under the pointer,
// a dotted frame while it has the keyboard focus.
void drawTileFace(HDC dc, const RECT& r, bool down, bool enabled, bool hovered, bool focused, int line);
