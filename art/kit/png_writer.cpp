// Encodes a canvas picture as PNG bytes: RGB, or RGBA when it carries an alpha channel.
#include "art/kit/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

// Turns a picture held in memory into the bytes of a complete PNG file. encodePng checks the
// buffer sizes, interleaves colour and alpha one row at a time, and lets filteredRow choose a
// filter against the row above. The filtered rows gather in one buffer that zlib compresses in a
// single call. putChunk then frames header, pixels and end mark, using putBigEndian because PNG
// stores its numbers with the highest byte first. Inconsistent input and failed compression both
// end in an exception.
void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<unsigned char>(value >> shift));
  }
}

// A chunk: its length, its four-letter type, its data, and the CRC of type and data.
void putChunk(std::vector<unsigned char>& out, std::string_view type,
              const std::vector<unsigned char>& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An index, not a pointer, because the inserts below may reallocate out. It is taken after the
  // length so that the checksum leaves the length out.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour nearest to left + up - upLeft. Decoders repeat this choice, so the tie order
// (left, then up) is part of the format. For 10, 20 and 15 the estimate is 15, the distances are
// 5, 5 and 0, and upLeft wins.
int paeth(int left, int up, int upLeft) {
  const int p = left + up - upLeft;
  const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
  if (pa <= pb && pa <= pc) return left;
  return pb <= pc ? up : upLeft;
}

// One row with the filter that leaves the smallest sum of differences (libpng's own choice), its
// filter type first.
std::vector<unsigned char> filteredRow(const unsigned char* row, const unsigned char* previous,
                                       std::size_t length, int pixelBytes) {
  std::vector<unsigned char> best;
  long bestSum = -1;
  std::vector<unsigned char> candidate(length + 1);
  for (int filter = 0; filter <= 4; ++filter) {
    candidate[0] = static_cast<unsigned char>(filter);
    long sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
      // The same channel one pixel back, hence pixelBytes and not 1; neighbours outside the
      // picture count as 0.
      const int left = i >= static_cast<std::size_t>(pixelBytes) ? row[i - pixelBytes] : 0;
      const int up = previous ? previous[i] : 0;
      const int upLeft = previous && i >= static_cast<std::size_t>(pixelBytes) ? previous[i - pixelBytes] : 0;
      const int predicted = filter == 1   ? left
                            : filter == 2 ? up
                            : filter == 3 ? (left + up) / 2
                            : filter == 4 ? paeth(left, up, upLeft)
                                          : 0;
      // The difference wraps modulo 256 and the decoder's addition wraps it back: 5 - 10 is stored
      // as 251, which adds only 5 to the sum below.
      const auto value = static_cast<unsigned char>(row[i] - predicted);
      candidate[i + 1] = value;
      sum += value < 128 ? value : 256 - value;
    }
    if (bestSum < 0 || sum < bestSum) {
      bestSum = sum;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

std::vector<unsigned char> encodePng(const Image& image) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  if (image.width <= 0 || image.height <= 0 || image.rgb.size() != pixels * 3 ||
      (!image.alpha.empty() && image.alpha.size() != pixels)) {
    throw std::invalid_argument("cannot encode an empty or inconsistent picture");
  }
  const bool withAlpha = !image.alpha.empty();
  const int pixelBytes = withAlpha ? 4 : 3;
  const std::size_t rowLength = static_cast<std::size_t>(image.width) * pixelBytes;

  std::vector<unsigned char> raw;
  raw.reserve((rowLength + 1) * image.height);
  std::vector<unsigned char> row(rowLength), previous;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t pixel = static_cast<std::size_t>(y) * image.width + x;
      for (int c = 0; c < 3; ++c) row[x * pixelBytes + c] = image.rgb[pixel * 3 + c];
      if (withAlpha) row[x * pixelBytes + 3] = image.alpha[pixel];
    }
    const auto filtered =
        filteredRow(row.data(), previous.empty() ? nullptr : previous.data(), rowLength, pixelBytes);
    raw.insert(raw.end(), filtered.begin(), filtered.end());
    // Kept unfiltered, since a decoder predicts from the row it has already restored.
    previous = row;
  }

  // compressBound gives the worst case; compress2 then overwrites packedSize with the length
  // really used, and the resize trims to it.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    throw std::runtime_error("cannot compress a picture's rows");
  }
  packed.resize(packedSize);

  std::vector<unsigned char> header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                     // bits a channel
  header.push_back(withAlpha ? 6 : 2);     // colour type: RGBA or RGB
  header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filters, not interlaced

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  return png;
}
