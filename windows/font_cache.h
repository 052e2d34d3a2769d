// The window's fonts, made once per face, height and weight at the window's density, and the
// widths of the captions measured in them.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "core/controls.h"
#include "windows/placement.h"

class FontCache {
 public:
  explicit FontCache(const Density& density) : density_(density) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  HFONT fontFor(const TFont& font);
  // The text's width in device pixels, measured on the window once per caption and font: laying
  // text out is the costly part of a sync.
  int textWidth(HWND window, const TFont& font, const std::wstring& text);
  // Forgets every font and width, as a new density asks.
  void clear();

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  static Key keyOf(const TFont& font) { return Key{font.Name, font.Height, font.Bold, font.Underline}; }

  const Density& density_;
  std::map<Key, HFONT> fonts_;
  std::map<std::pair<std::wstring, Key>, int> widths_;
};
