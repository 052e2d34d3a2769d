// A picture's pixels: packed 8-bit RGB rows, top to bottom, decoded or built into the program.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;          // Width * Height * 3 bytes of a decoded picture
  std::span<const std::uint8_t> Builtin;  // or the rows of one built into the program, used in place

  std::span<const std::uint8_t> rows() const { return Builtin.empty() ? std::span(Rgb) : Builtin; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rows()[(static_cast<std::size_t>(y) * Width + x) * 3];
  }
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

// A picture built into the program: its rows are not copied, and must outlive the bitmap.
inline BitmapPtr builtinBitmap(int width, int height, std::span<const std::uint8_t> rgb) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  bitmap->Builtin = rgb;
  return bitmap;
}
