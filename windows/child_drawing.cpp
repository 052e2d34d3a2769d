// The child windows' drawing: each over the part of the layer it covers, off screen first.
#include <algorithm>

#include "windows/child_windows.h"
#include "windows/control_looks.h"
#include "windows/wide_text.h"

void ChildWindows::paint(const DRAWITEMSTRUCT& item) {
  ChildWindow* child = childOf(item.hwndItem);
  if (child == nullptr) return;
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen first: what lies beneath, then the control, shown at once without flicker.
  HDC dc = scratchFor(item.hDC, width, height);
  BitBlt(dc, 0, 0, width, height, layer_.dc(), density_.px(child->control->Left),
         density_.px(child->control->Top), SRCCOPY);
  const RECT r{0, 0, width, height};
  SetBkMode(dc, TRANSPARENT);

  switch (child->kind) {
    case ChildKind::Label: {
      const auto& label = static_cast<const TLabel&>(*child->control);
      drawText(dc, r, fonts_.fontFor(label.Font), textColourOf(*child), widen(label.Caption),
               DT_TOP | (label.Alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT));
      break;
    }
    case ChildKind::Tile: paintTile(dc, *child, r); break;
    case ChildKind::Panel: {
      const auto& panel = static_cast<const TPanel&>(*child->control);
      fillRect(dc, r, colourRef(panel.Color));
      if (panel.BevelOuter != TBevelCut::bvNone)
        drawEdge(dc, r, panel.BevelOuter == TBevelCut::bvLowered, density_.px(1));
      drawText(dc, r, fonts_.fontFor(panel.Font), textColourOf(*child), widen(panel.Caption),
               DT_CENTER | DT_VCENTER);
      break;
    }
    case ChildKind::Memo: {
      const auto& memo = static_cast<const TMemo&>(*child->control);
      fillRect(dc, r, colourRef(memo.Color));
      const HFONT font = fonts_.fontFor(memo.Font);
      const HGDIOBJ old = SelectObject(dc, font);
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, old);
      const int line = metrics.tmHeight + metrics.tmExternalLeading;
      const UINT align = DT_TOP | (memo.Alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT);
      for (int i = 0; i < 2; ++i) {
        drawText(dc, RECT{0, i * line, width, (i + 1) * line}, font, textColourOf(*child),
                 widen(memo.Lines[i]), align);
      }
      break;
    }
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, dc, 0, 0, SRCCOPY);
}

// One bitmap for every child's drawing, kept and grown to the largest: made anew for each child,
// it cost the first frame a bitmap and a device context for each of them.
HDC ChildWindows::scratchFor(HDC like, int width, int height) {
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

// Pressed, under the pointer and focused as the input rules say.
void ChildWindows::paintTile(HDC dc, const ChildWindow& child, const RECT& r) {
  const auto& tile = static_cast<const TxpButton&>(*child.control);
  drawTileFace(dc, r, tile.Pressed, tile.Enabled, tile.Hovered, tile.Focused, density_.px(1));
  RECT text = r;
  if (tile.Pressed) OffsetRect(&text, density_.px(1), density_.px(1));
  drawText(dc, text, fonts_.fontFor(tile.Font), textColourOf(child), widen(tile.Caption),
           DT_CENTER | DT_VCENTER);
}

// A tile that takes no click greys its caption.
COLORREF ChildWindows::textColourOf(const ChildWindow& child) const {
  switch (child.kind) {
    case ChildKind::Label: return colourRef(static_cast<const TLabel&>(*child.control).Font.Color);
    case ChildKind::Panel: return colourRef(static_cast<const TPanel&>(*child.control).Font.Color);
    case ChildKind::Memo: return colourRef(static_cast<const TMemo&>(*child.control).Font.Color);
    case ChildKind::Tile: {
      const auto& tile = static_cast<const TxpButton&>(*child.control);
      return colourRef(tile.Enabled ? tile.Font.Color : themeColour(Shade::CaptionDisabled));
    }
  }
  return colourRef(clBlack);
}
