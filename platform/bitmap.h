// A decoded picture: packed 8-bit RGB rows, top to bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;  // Width * Height * 3 bytes

  const std::uint8_t* pixel(int x, int y) const {
    return &Rgb[(static_cast<std::size_t>(y) * Width + x) * 3];
  }
};

using BitmapPtr = std::shared_ptr<const Bitmap>;
