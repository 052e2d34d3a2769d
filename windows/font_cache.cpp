// The fonts the window draws with, made at its density, and its captions' measured widths.
#include "windows/font_cache.h"

#include "windows/control_looks.h"
#include "windows/wide_text.h"

// The cache owns its fonts: callers of fontFor neither delete a handle nor use it after a clear.
FontCache::~FontCache() { clear(); }

HFONT FontCache::fontFor(const TFont& font) {
  // A new key starts as null and is filled through the reference; if creation fails it stays null
  // and the next call tries again.
  HFONT& made = fonts_[keyOf(font)];
  if (made == nullptr) {
    made =
        CreateFontW(-density_.px(font.Height), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                    font.Underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, widen(faceOnWindows(font.Name)).c_str());
  }
  return made;
}

int FontCache::textWidth(HWND window, const TFont& font, const std::wstring& text) {
  const auto key = std::make_pair(text, keyOf(font));
  const auto found = widths_.find(key);
  if (found != widths_.end()) return found->second;
  HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, fontFor(font));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // Deselected before the context is released, so clear can delete the font later.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return widths_[key] = size.cx;
}

void FontCache::clear() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
  // The widths are device pixels measured in the fonts just deleted, so they go together.
  widths_.clear();
}
