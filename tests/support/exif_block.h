// EXIF blocks as cameras write them, in either byte order, for the tests and the fuzzers' seeds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ExifEntry {
  std::uint16_t tag;
  std::uint16_t type;  // 2 text, 3 16-bit, 4 32-bit
  std::uint32_t count;
  std::uint32_t value;  // a 16-bit value sits in the field's first two bytes, as TIFF keeps it
};

// The payload of an APP1 segment: the signature, a TIFF header and one IFD of these entries, with
// a camera's name after it as the text its first entry may point at.
inline std::vector<unsigned char> exifPayload(const std::vector<ExifEntry>& entries, bool bigEndian) {
  std::vector<unsigned char> out = {'E', 'x', 'i', 'f', 0, 0};
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
      out.push_back(static_cast<unsigned char>(value >> shift));
    }
  };
  out.push_back(bigEndian ? 'M' : 'I');
  out.push_back(bigEndian ? 'M' : 'I');
  put(42, 2);
  put(8, 4);  // the IFD follows the header
  put(static_cast<std::uint32_t>(entries.size()), 2);
  for (const ExifEntry& e : entries) {
    put(e.tag, 2);
    put(e.type, 2);
    put(e.count, 4);
    if (e.type == 3 && e.count == 1) {
      put(e.value, 2);
      put(0, 2);
    } else {
      put(e.value, 4);
    }
  }
  put(0, 4);  // no next IFD
  for (const char c : std::string("Kelmora Camera")) out.push_back(static_cast<unsigned char>(c));
  out.push_back(0);
  return out;
}

// A camera's block: its make (text kept after the IFD), the orientation, and the resolution unit.
inline std::vector<unsigned char> exifBlock(int orientation, bool bigEndian = false) {
  const std::uint32_t makeAt = 8 + 2 + 3 * 12 + 4;
  return exifPayload(
      {{0x010F, 2, 15, makeAt}, {0x0112, 3, 1, static_cast<std::uint32_t>(orientation)}, {0x0128, 3, 1, 2}},
      bigEndian);
}

// The payload as an APP1 segment: marker and length.
inline std::vector<unsigned char> app1Segment(const std::vector<unsigned char>& payload) {
  const std::size_t length = payload.size() + 2;
  std::vector<unsigned char> out = {0xFF, 0xE1, static_cast<unsigned char>(length >> 8),
                                    static_cast<unsigned char>(length & 0xFF)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// The JPEG with the segment put right after its SOI, where cameras put their EXIF block.
inline std::vector<unsigned char> withSegment(std::vector<unsigned char> jpeg,
                                              const std::vector<unsigned char>& segment) {
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

// Which stored corner each corner of the picture as seen shows, by orientation (index 1 to 8).
// Corners in order top-left, top-right, bottom-left, bottom-right, numbered 0 to 3 so.
inline const std::array<std::array<int, 4>, 9> kSeenCorners = {{
    {},
    {0, 1, 2, 3},  // as stored
    {1, 0, 3, 2},  // mirrored
    {3, 2, 1, 0},  // half turn
    {2, 3, 0, 1},  // upside down
    {0, 2, 1, 3},  // transposed
    {2, 0, 3, 1},  // a quarter right: the stored left column is the top row
    {3, 1, 2, 0},  // transverse
    {1, 3, 0, 2},  // a quarter left
}};
