// The JPEG marker reader: SOI, then the segments up to the first SOS, checked as libjpeg checks them.
#include "core/jpeg_header.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/exif_orientation.h"
#include "core/file_errors.h"

namespace {

constexpr int kMaxDimension = 65500;
constexpr int kMaxComponents = 10;
constexpr int kMaxComponentsInScan = 4;
constexpr int kTables = 4;
constexpr int kArithmeticTables = 16;
constexpr int kMaxBlocksInMcu = 10;

enum Marker : int {
  SOF0 = 0xC0,
  SOF1 = 0xC1,
  SOF2 = 0xC2,
  DHT = 0xC4,
  SOF9 = 0xC9,
  SOF10 = 0xCA,
  DAC = 0xCC,
  RST0 = 0xD0,
  RST7 = 0xD7,
  SOI = 0xD8,
  EOI = 0xD9,
  SOS = 0xDA,
  DQT = 0xDB,
  DNL = 0xDC,
  DRI = 0xDD,
  APP0 = 0xE0,
  APP1 = 0xE1,
  APP15 = 0xEF,
  COM = 0xFE,
  TEM = 0x01,
};

[[noreturn]] void refuse(int code) { throw PictureError(jpegErrorText(code)); }

// The bytes as the decoder's memory source gives them: once they run out, it inserts an end of
// image marker, again and again.
class Source {
 public:
  explicit Source(std::span<const unsigned char> data) : data_(data) {}
  int byte() {
    if (pos_ < data_.size()) return data_[pos_++];
    return (fake_++ % 2 == 0) ? 0xFF : EOI;
  }
  int word() {
    const int high = byte();
    return (high << 8) | byte();
  }
  void skip(long count) {
    while (count-- > 0) byte();
  }
  // How far the data has been read; past its end while end markers are made up.
  std::size_t position() const { return pos_ + fake_; }
  // The data ran out and end markers were made up.
  bool ranOut() const { return fake_ > 0; }

 private:
  std::span<const unsigned char> data_;
  std::size_t pos_ = 0;
  unsigned fake_ = 0;
};

// The next marker: anything before its 0xFF is skipped, as are 0xFF fill bytes.
int nextMarker(Source& in) {
  for (;;) {
    int c = in.byte();
    while (c != 0xFF) c = in.byte();
    do c = in.byte();
    while (c == 0xFF);
    if (c != 0) return c;  // 0xFF 0x00 is stuffed data, not a marker
  }
}

struct Frame {
  bool seen = false;
  bool tooBig = false;
  bool badPrecision = false;
  bool badSampling = false;
  bool progressive = false;
  int components = 0;
  int width = 0;
  int height = 0;
  std::array<int, kMaxComponents> ids{};
  std::array<int, kMaxComponents> across{};  // sampling factors
  std::array<int, kMaxComponents> down{};
  std::array<int, kMaxComponents> quantTable{};
};

void readFrame(Source& in, Frame& frame, bool progressive) {
  if (frame.seen) refuse(kJpegSofDuplicate);
  frame.progressive = progressive;
  long length = in.word();
  const int precision = in.byte();
  const int height = in.word();
  const int width = in.word();
  const int components = in.byte();
  length -= 8;
  if (height <= 0 || width <= 0 || components <= 0) refuse(kJpegEmptyImage);
  if (length != components * 3) refuse(kJpegBadLength);
  frame.seen = true;
  frame.components = components;
  frame.width = width;
  frame.height = height;
  frame.tooBig = width > kMaxDimension || height > kMaxDimension;
  frame.badPrecision = precision != 8;
  for (int c = 0; c < components; ++c) {
    const int id = in.byte();
    const int sampling = in.byte();
    const int table = in.byte();
    const int h = sampling >> 4, v = sampling & 15;
    if (h < 1 || h > 4 || v < 1 || v > 4) frame.badSampling = true;
    if (c < kMaxComponents) {
      frame.ids[c] = id;
      frame.across[c] = h;
      frame.down[c] = v;
      frame.quantTable[c] = table;
    }
  }
}

// The frame's own checks, made once the first scan's header is read.
void checkFrame(const Frame& frame) {
  if (frame.tooBig) refuse(kJpegImageTooBig);
  if (frame.badPrecision) refuse(kJpegBadPrecision);
  if (frame.components > kMaxComponents) refuse(kJpegComponentCount);
  if (frame.badSampling) refuse(kJpegBadSampling);
}

long long roundUp(long long value, long long step) { return (value + step - 1) / step * step; }
long long divideRoundingUp(long long value, long long by) { return (value + by - 1) / by; }

// A picture of several scans is kept whole, as coefficient blocks, while it decodes: within the
// decoder's memory limit, or refused (it has no backing store). A progressive scan reads five
// rows of blocks at a time for its smoothing.
void checkWholeImageBuffer(const Frame& frame, int maxAcross, int maxDown) {
  constexpr long long kBlockBytes = 64 * 2;
  constexpr int kBlockSide = 8;
  long long perRow = 0, whole = 0;
  std::array<long long, kMaxComponents> rows{}, access{};
  for (int c = 0; c < frame.components; ++c) {
    const long long wide = roundUp(
        divideRoundingUp(static_cast<long long>(frame.width) * frame.across[c], maxAcross * kBlockSide),
        frame.across[c]);
    rows[c] =
        roundUp(divideRoundingUp(static_cast<long long>(frame.height) * frame.down[c], maxDown * kBlockSide),
                frame.down[c]);
    access[c] = frame.down[c] * (frame.progressive ? 5 : 1);
    perRow += access[c] * wide * kBlockBytes;
    whole += rows[c] * wide * kBlockBytes;
  }
  if (whole <= kJpegDecoderMemoryLimit) return;
  const long long heights = std::max(1LL, kJpegDecoderMemoryLimit / perRow);
  for (int c = 0; c < frame.components; ++c) {
    if ((rows[c] - 1) / access[c] + 1 > heights) refuse(kJpegNoBackingStore);
  }
}

// The first scan's header; its components' quantization tables are needed as the scan starts.
void readScanHeader(Source& in, const Frame& frame, const std::array<bool, kTables>& quantDefined,
                    const std::string& path) {
  if (!frame.seen) refuse(kJpegSosNoSof);
  const long length = in.word();
  const int count = in.byte();
  if (length != count * 2 + 6 || count < 1 || count > kMaxComponentsInScan) refuse(kJpegBadLength);
  std::array<int, kMaxComponentsInScan> inScan{};
  for (int i = 0; i < count; ++i) {
    const int id = in.byte();
    in.byte();  // its Huffman tables: pictures without them get the standard ones
    // The decoder looks among the first four components, past the scan places already taken.
    int c = i;
    while (c < frame.components && c < kMaxComponentsInScan && frame.ids[c] != id) ++c;
    if (c >= frame.components || c >= kMaxComponentsInScan) refuse(kJpegBadComponentId);
    for (int j = 0; j < i; ++j) {
      if (inScan[j] == c) refuse(kJpegBadComponentId);  // one component twice in the scan
    }
    inScan[i] = c;
  }
  const int start = in.byte();
  const int end = in.byte();
  const int approximation = in.byte();
  checkFrame(frame);
  // The header is read: what follows is checked as decompression starts.
  refuseTooLarge(path, frame.width, frame.height);
  // As decompression starts: colours the decoder can turn into RGB, whole upsampling factors.
  if (frame.components != 1 && frame.components != 3 && frame.components != 4) refuse(kJpegConversionNotImpl);
  const int maxAcross = *std::max_element(frame.across.begin(), frame.across.begin() + frame.components);
  const int maxDown = *std::max_element(frame.down.begin(), frame.down.begin() + frame.components);
  for (int c = 0; c < frame.components; ++c) {
    if (maxAcross % frame.across[c] != 0 || maxDown % frame.down[c] != 0) refuse(kJpegFractSampleNotImpl);
  }
  if (frame.progressive || count < frame.components) checkWholeImageBuffer(frame, maxAcross, maxDown);
  // As the first scan starts: the MCU's size, the quantization tables, then a progressive scan's
  // spectral band and successive approximation.
  if (count > 1) {
    int blocks = 0;
    for (int i = 0; i < count; ++i) {
      blocks += frame.across[inScan[i]] * frame.down[inScan[i]];
      if (blocks > kMaxBlocksInMcu) refuse(kJpegBadMcuSize);
    }
  }
  for (int i = 0; i < count; ++i) {
    const int table = frame.quantTable[inScan[i]];
    if (table >= kTables || !quantDefined[table]) refuse(kJpegNoQuantTable);
  }
  if (frame.progressive) {
    const int high = approximation >> 4, low = approximation & 15;
    bool bad = start == 0 ? end != 0 : (start > end || end >= 64 || count != 1);
    if (high != 0 && low != high - 1) bad = true;
    if (low > 13) bad = true;
    if (bad) refuse(kJpegBadProgression);
  }
}

void readHuffmanTables(Source& in) {
  long length = in.word() - 2;
  while (length > 16) {
    int index = in.byte();
    long count = 0;
    for (int i = 0; i < 16; ++i) count += in.byte();
    length -= 1 + 16;
    if (count > 256 || count > length) refuse(kJpegBadHuffTable);
    in.skip(count);
    length -= count;
    if (index & 0x10) index -= 0x10;
    if (index < 0 || index >= kTables) refuse(kJpegDhtIndex);
  }
  if (length != 0) refuse(kJpegBadLength);
}

void readQuantTables(Source& in, std::array<bool, kTables>& defined) {
  long length = in.word() - 2;
  while (length > 0) {
    --length;
    const int n = in.byte();
    const bool wide = (n >> 4) != 0;
    const int index = n & 15;
    if (index >= kTables) refuse(kJpegDqtIndex);
    const long bytes = wide ? 128 : 64;  // 64 values of one or two bytes, whatever the length says
    in.skip(bytes);
    length -= bytes;
    defined[index] = true;
  }
  if (length != 0) refuse(kJpegBadLength);
}

// Arithmetic coding's conditioning: a lower bound above its upper one is refused.
void readArithmeticConditioning(Source& in) {
  long length = in.word() - 2;
  while (length > 0) {
    const int index = in.byte();
    const int value = in.byte();
    length -= 2;
    if (index >= 2 * kArithmeticTables) refuse(kJpegDacIndex);
    if (index < kArithmeticTables && (value & 15) > (value >> 4)) refuse(kJpegDacValue);
  }
  if (length != 0) refuse(kJpegBadLength);
}

// A segment the decoder reads past: its length counts itself.
void skipSegment(Source& in) { in.skip(in.word() - 2); }

// An APP1 segment, read as the decoder saves it: the first EXIF block among them sets the
// orientation (0 until one has), and where its value lies in the file.
void readApp1(Source& in, JpegHeader& header) {
  const long length = in.word() - 2;
  const std::size_t start = in.position();
  std::vector<unsigned char> payload;
  payload.reserve(static_cast<std::size_t>(std::max(0L, length)));
  for (long i = 0; i < length; ++i) payload.push_back(static_cast<unsigned char>(in.byte()));
  if (header.orientation != 0) return;
  const ExifOrientationTag tag = exifOrientation(payload);
  header.orientation = tag.orientation;
  if (tag.valueAt != 0) {
    header.orientationAt = start + tag.valueAt;
    header.orientationBigEndian = tag.bigEndian;
  }
}

}  // namespace

void refuseTooLarge(const std::string& path, long long width, long long height) {
  if (width * height <= kMaxPicturePixels) return;
  throw FileError("Cannot show file \"" + path + "\". Its picture of " + std::to_string(width) + " x " +
                  std::to_string(height) + " pixels is larger than " +
                  std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels.");
}

namespace {

// The header read from SOI up to the first scan.
JpegHeader readHeader(Source& in, const std::string& path) {
  if (in.byte() != 0xFF || in.byte() != SOI) refuse(kJpegNoSoi);
  Frame frame;
  std::array<bool, kTables> quantDefined{};
  JpegHeader header{.orientation = 0};
  for (;;) {
    const int marker = nextMarker(in);
    switch (marker) {
      case SOF0:
      case SOF1:
      case SOF9: readFrame(in, frame, false); break;
      case SOF2:
      case SOF10: readFrame(in, frame, true); break;
      case SOS:
        readScanHeader(in, frame, quantDefined, path);
        header.width = frame.width;
        header.height = frame.height;
        if (header.orientation == 0) header.orientation = kAsStored;
        return header;
      case EOI: refuse(frame.seen ? kJpegSofNoSos : kJpegNoImage);
      case SOI: refuse(kJpegSoiDuplicate);
      case DHT: readHuffmanTables(in); break;
      case DQT: readQuantTables(in, quantDefined); break;
      case DRI:
        if (in.word() != 4) refuse(kJpegBadLength);
        in.skip(2);
        break;
      case DAC: readArithmeticConditioning(in); break;
      case DNL:
      case COM: skipSegment(in); break;
      default:
        if (marker == APP1) {
          readApp1(in, header);
        } else if (marker >= APP0 && marker <= APP15) {
          skipSegment(in);
        } else if (marker >= 0xC3 && marker <= 0xCF) {  // lossless, differential and reserved frames
          refuse(kJpegSofUnsupported);
        } else if (!((marker >= RST0 && marker <= RST7) || marker == TEM)) {
          refuse(kJpegUnknownMarker);
        }
    }
  }
}

}  // namespace

JpegHeader checkJpegHeader(std::span<const unsigned char> data, const std::string& path) {
  if (data.empty()) refuse(kJpegInputEmpty);
  Source in(data);
  return readHeader(in, path);
}

JpegHeader checkJpegHeaderOfStart(std::span<const unsigned char> start, bool whole,
                                  const std::function<std::vector<unsigned char>()>& readMore,
                                  const std::string& path) {
  if (start.empty()) refuse(kJpegInputEmpty);
  Source in(start);
  try {
    return readHeader(in, path);
  } catch (const PictureError&) {
    // Refused before the start ran out: no more of the file can change that.
    if (whole || !in.ranOut()) throw;
  }
  return checkJpegHeader(readMore(), path);
}
