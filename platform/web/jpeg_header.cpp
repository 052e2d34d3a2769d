// The JPEG marker reader: SOI, then the segments up to the first SOS, checked as libjpeg checks them.
#include "platform/web/jpeg_header.h"

#include <array>
#include <string>

#include "platform/errors.h"

namespace {

constexpr int kMaxDimension = 65500;
constexpr int kMaxComponents = 10;
constexpr int kMaxComponentsInScan = 4;
constexpr int kTables = 4;
constexpr int kArithmeticTables = 16;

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
  APP15 = 0xEF,
  COM = 0xFE,
  TEM = 0x01,
};

[[noreturn]] void refuse(int code) { throw EJPEG("JPEG error #" + std::to_string(code)); }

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
  int components = 0;
  std::array<int, kMaxComponents> ids{};
  std::array<int, kMaxComponents> quantTable{};
};

void readFrame(Source& in, Frame& frame) {
  if (frame.seen) refuse(kJpegSofDuplicate);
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

// The first scan's header; its components' quantization tables are needed as the scan starts.
void readScanHeader(Source& in, const Frame& frame, const std::array<bool, kTables>& quantDefined) {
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
  checkFrame(frame);
  for (int i = 0; i < count; ++i) {
    const int table = frame.quantTable[inScan[i]];
    if (table >= kTables || !quantDefined[table]) refuse(kJpegNoQuantTable);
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

}  // namespace

void checkJpegHeader(std::span<const unsigned char> data) {
  if (data.empty()) refuse(kJpegInputEmpty);
  Source in(data);
  if (in.byte() != 0xFF || in.byte() != SOI) refuse(kJpegNoSoi);
  Frame frame;
  std::array<bool, kTables> quantDefined{};
  for (;;) {
    const int marker = nextMarker(in);
    switch (marker) {
      case SOF0:
      case SOF1:
      case SOF2:
      case SOF9:
      case SOF10: readFrame(in, frame); break;
      case SOS: readScanHeader(in, frame, quantDefined); return;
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
        if (marker >= APP0 && marker <= APP15) {
          skipSegment(in);
        } else if (marker >= 0xC3 && marker <= 0xCF) {  // lossless, differential and reserved frames
          refuse(kJpegSofUnsupported);
        } else if (!((marker >= RST0 && marker <= RST7) || marker == TEM)) {
          refuse(kJpegUnknownMarker);
        }
    }
  }
}
