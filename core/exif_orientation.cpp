// The EXIF reader: the TIFF header in either byte order, then the orientation tag of the first IFD.
#include "core/exif_orientation.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr unsigned char kExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::size_t kTiffStart = sizeof kExifSignature;
constexpr std::size_t kEntrySize = 12;
constexpr unsigned kOrientationTag = 0x0112;
constexpr unsigned kShortType = 3;

// The TIFF data after the signature, read in the byte order its header names; every read checks
// its bounds and says whether it fit.
class Tiff {
 public:
  explicit Tiff(std::span<const unsigned char> data) : data_(data) {}

  bool readOrder() {
    if (data_.size() < 8) return false;
    if (data_[0] == 'I' && data_[1] == 'I') {
      bigEndian_ = false;
    } else if (data_[0] == 'M' && data_[1] == 'M') {
      bigEndian_ = true;
    } else {
      return false;
    }
    std::uint32_t magic = 0;
    return read(2, 2, magic) && magic == 42;
  }
  bool bigEndian() const { return bigEndian_; }
  bool read(std::size_t at, std::size_t bytes, std::uint32_t& value) const {
    if (at > data_.size() || bytes > data_.size() - at) return false;
    value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      const std::uint32_t byte = data_[at + (bigEndian_ ? i : bytes - 1 - i)];
      value = (value << 8) | byte;
    }
    return true;
  }

 private:
  std::span<const unsigned char> data_;
  bool bigEndian_ = false;
};

// The orientation entry of the first IFD, and where its value lies in the TIFF data.
ExifOrientationTag orientationIn(const Tiff& tiff) {
  const ExifOrientationTag asStored{kAsStored};
  std::uint32_t ifd = 0, entries = 0;
  if (!tiff.read(4, 4, ifd) || !tiff.read(ifd, 2, entries)) return asStored;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t entry = std::size_t{ifd} + 2 + i * kEntrySize;
    std::uint32_t tag = 0, type = 0, count = 0, value = 0;
    if (!tiff.read(entry, 2, tag) || !tiff.read(entry + 2, 2, type) || !tiff.read(entry + 4, 4, count) ||
        !tiff.read(entry + 8, 2, value)) {
      return asStored;
    }
    if (tag != kOrientationTag) continue;
    if (type != kShortType || count != 1 || value < kAsStored || value > kQuarterLeft) return asStored;
    return {static_cast<int>(value), entry + 8, tiff.bigEndian()};
  }
  return asStored;
}

}  // namespace

ExifOrientationTag exifOrientation(std::span<const unsigned char> app1) {
  if (app1.size() < kTiffStart) return {};
  for (std::size_t i = 0; i < kTiffStart; ++i) {
    if (app1[i] != kExifSignature[i]) return {};
  }
  Tiff tiff(app1.subspan(kTiffStart));
  if (!tiff.readOrder()) return {kAsStored};
  ExifOrientationTag tag = orientationIn(tiff);
  if (tag.valueAt != 0) tag.valueAt += kTiffStart;
  return tag;
}
