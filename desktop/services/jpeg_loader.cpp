// JPEG pictures: libjpeg reads the file a buffer at a time and decodes at a DCT scale near the size
// shown, and its scanlines stream in small batches through a resampler, so neither the whole file
// nor the whole decoded picture is ever held.
#include "desktop/services/jpeg_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

// libjpeg's headers need FILE and size_t (<cstdio>) declared before them.
#include <jerror.h>
#include <jpeglib.h>

#include "core/errors.h"

namespace {

constexpr int kScaleDenom = 8;
constexpr int kMaxScaleNum = 16;
constexpr JDIMENSION kBatchRows = 16;  // scanlines asked of the decoder at a time
constexpr int kRgb = 3;
constexpr std::size_t kReadChunk = 1 << 16;  // bytes read from a file at a time

long long scaledSize(int size, int scaleNum) {
  return (static_cast<long long>(size) * scaleNum + kScaleDenom - 1) / kScaleDenom;
}

// --- The decoder, with libjpeg's errors turned into EJPEG -------------------------------------

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void leaveDecoder(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings are dropped: corrupt or missing data decodes as gray, and the picture is still shown.
void ignoreMessage(j_common_ptr, int) {}

[[noreturn]] void throwDecoderError(int code) { throw EJPEG("JPEG error #" + std::to_string(code)); }

// One decompression. Every libjpeg call goes through run(): an error longjmps back there, out of
// C frames only, and is thrown from there as EJPEG; libjpeg's memory is released on the way out.
class Decompressor {
 public:
  Decompressor() {
    info.err = jpeg_std_error(&errors_.pub);
    errors_.pub.error_exit = leaveDecoder;
    errors_.pub.emit_message = ignoreMessage;
    run([this] { jpeg_create_decompress(&info); });
    info.mem->max_memory_to_use = kJpegDecoderMemoryLimit;
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  template <class Step>
  void run(const Step& step) {
    if (setjmp(errors_.jump) != 0) throwDecoderError(errors_.pub.msg_code);
    step();
  }

  jpeg_decompress_struct info{};

 private:
  // A member, so that it also runs when the constructor throws; harmless before creation.
  struct Release {
    jpeg_decompress_struct* info;
    ~Release() { jpeg_destroy_decompress(info); }
  };
  ErrorManager errors_{};
  Release release_{&info};
};

// Asks for RGB, which the decoder makes from gray, YCbCr and RGB pictures. CMYK and YCCK ones it
// can only give as CMYK: those are converted here, as Adobe writes them (inverted).
bool decodesAsCmyk(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

void cmykToRgb(const JSAMPLE* cmyk, JSAMPLE* rgb, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += kRgb) {
    const int k = cmyk[3];
    for (int c = 0; c < kRgb; ++c) rgb[c] = static_cast<JSAMPLE>((cmyk[c] * k + 127) / 255);
  }
}

// --- Resampling -------------------------------------------------------------------------------

// One source position's share in one output position, along one axis.
struct Share {
  int source;
  int target;
  float weight;
};

// The shares of one axis grouped by source or by target: group g is shares[first[g]] up to
// shares[first[g + 1]].
struct Axis {
  std::vector<Share> shares;
  std::vector<int> first;
};

// Shrinking, each output position averages the source span it covers, by overlap; enlarging, it
// interpolates linearly between the two nearest source positions.
std::vector<Share> axisShares(int source, int target) {
  std::vector<Share> shares;
  const double step = static_cast<double>(source) / target;
  for (int t = 0; t < target; ++t) {
    if (source >= target) {
      const double from = t * step, to = (t + 1) * step;
      const int last = std::min(source, static_cast<int>(to) + 1);
      for (int s = static_cast<int>(from); s < last; ++s) {
        const double overlap = std::min<double>(to, s + 1) - std::max<double>(from, s);
        if (overlap > 0) shares.push_back({s, t, static_cast<float>(overlap / step)});
      }
    } else {
      const double centre = std::clamp((t + 0.5) * step - 0.5, 0.0, source - 1.0);
      const int s = static_cast<int>(centre);
      const double frac = centre - s;
      shares.push_back({s, t, static_cast<float>(1 - frac)});
      if (frac > 0) shares.push_back({s + 1, t, static_cast<float>(frac)});
    }
  }
  return shares;
}

Axis groupBy(const std::vector<Share>& shares, int groups, int Share::*key) {
  Axis axis;
  axis.first.assign(groups + 1, 0);
  for (const Share& s : shares) ++axis.first[s.*key + 1];
  for (int g = 0; g < groups; ++g) axis.first[g + 1] += axis.first[g];
  std::vector<int> next(axis.first.begin(), axis.first.end() - 1);
  axis.shares.resize(shares.size());
  for (const Share& s : shares) axis.shares[next[s.*key]++] = s;
  return axis;
}

// Takes the source rows top to bottom: each is resampled across, then added with its weights to
// the output rows it falls in; an output row is finished into the picture as soon as its last
// source row is in, so only the rows in progress are held.
class Resampler {
 public:
  Resampler(int sourceWidth, int sourceHeight, int width, int height)
      : columns_(groupBy(axisShares(sourceWidth, width), width, &Share::target)),
        rows_(groupBy(axisShares(sourceHeight, height), sourceHeight, &Share::source)),
        width_(width),
        height_(height),
        sameSize_(sourceWidth == width && sourceHeight == height),
        across_(static_cast<std::size_t>(width) * kRgb),
        lastSource_(height, 0),
        bitmap_(std::make_shared<Bitmap>()) {
    std::vector<int> firstSource(height, sourceHeight);
    for (const Share& s : rows_.shares) {
      firstSource[s.target] = std::min(firstSource[s.target], s.source);
      lastSource_[s.target] = std::max(lastSource_[s.target], s.source);
    }
    // As many slots as output rows can be in progress at once.
    int inFlight = 1;
    for (int t = 0, oldest = 0; t < height; ++t) {
      while (lastSource_[oldest] < firstSource[t]) ++oldest;
      inFlight = std::max(inFlight, t - oldest + 1);
    }
    slots_ = inFlight;
    sums_.assign(static_cast<std::size_t>(slots_) * across_.size(), 0.0f);
    bitmap_->Width = width;
    bitmap_->Height = height;
    bitmap_->Rgb.resize(static_cast<std::size_t>(width) * height * kRgb);
  }

  void addRow(const JSAMPLE* rgb) {
    if (sameSize_) {
      // Decoded at the size shown (the DCT scale often lands on it): the row is the picture's row.
      std::copy_n(rgb, across_.size(),
                  bitmap_->Rgb.begin() + static_cast<std::ptrdiff_t>(row_++ * across_.size()));
      return;
    }
    float* across = across_.data();
    for (int x = 0; x < width_; ++x, across += kRgb) {
      float r = 0, g = 0, b = 0;
      for (int i = columns_.first[x]; i < columns_.first[x + 1]; ++i) {
        const Share& s = columns_.shares[i];
        const JSAMPLE* pixel = rgb + static_cast<std::size_t>(s.source) * kRgb;
        r += s.weight * pixel[0];
        g += s.weight * pixel[1];
        b += s.weight * pixel[2];
      }
      across[0] = r;
      across[1] = g;
      across[2] = b;
    }
    const std::size_t rowSize = across_.size();
    for (int i = rows_.first[row_]; i < rows_.first[row_ + 1]; ++i) {
      const Share& s = rows_.shares[i];
      float* out = &sums_[static_cast<std::size_t>(s.target % slots_) * rowSize];
      const float* in = across_.data();
      for (const float* end = in + rowSize; in != end;) *out++ += s.weight * *in++;
    }
    while (done_ < height_ && lastSource_[done_] <= row_) finish(done_++);
    ++row_;
  }

  BitmapPtr picture() {
    if (sameSize_) return bitmap_;            // rows the decoder never gave stay black
    while (done_ < height_) finish(done_++);  // rows no source row reached stay black
    return bitmap_;
  }

 private:
  void finish(int target) {
    const std::size_t rowSize = across_.size();
    float* sums = &sums_[static_cast<std::size_t>(target % slots_) * rowSize];
    // The weights are positive and add up to one: only rounding can pass 255.
    std::transform(sums, sums + rowSize, bitmap_->Rgb.begin() + static_cast<std::ptrdiff_t>(target * rowSize),
                   [](float v) { return static_cast<std::uint8_t>(std::min(v + 0.5f, 255.0f)); });
    std::fill(sums, sums + rowSize, 0.0f);
  }

  Axis columns_;  // by output column
  Axis rows_;     // by source row
  int width_, height_;
  bool sameSize_;
  int row_ = 0, done_ = 0, slots_ = 1;
  std::vector<float> across_;    // the current source row, resampled across
  std::vector<int> lastSource_;  // by output row: the last source row that falls in it
  std::vector<float> sums_;      // the output rows in progress, a ring of slots_ rows
  std::shared_ptr<Bitmap> bitmap_;
};

// --- Files ------------------------------------------------------------------------------------

[[noreturn]] void throwFileError(const char* what, const std::string& path, int error) {
  throw EPlatformError(std::string(what) + " file \"" + path + "\". " +
                       std::generic_category().message(error));
}

struct OpenFile {
  explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  const int fd;
};

// The decoder's input read from an open file a buffer at a time, so that memory never depends on
// the file's size and a file that is not a JPEG is refused at its first bytes. Ends as libjpeg's
// own sources do: an empty file is an error, a file cut short ends in a made-up end marker.
class FileSource {
 public:
  explicit FileSource(int fd) : fd_(fd), buffer_(kReadChunk) {
    manager_.init_source = [](j_decompress_ptr) {};
    manager_.fill_input_buffer = fill;
    manager_.skip_input_data = skip;
    manager_.resync_to_restart = jpeg_resync_to_restart;
    manager_.term_source = [](j_decompress_ptr) {};
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  void attach(jpeg_decompress_struct& info) {
    self(&info) = this;
    info.src = &manager_;
  }
  int readError() const { return readError_; }

 private:
  // libjpeg hands the callbacks the decompressor only: this source stands in its client data.
  static FileSource*& self(j_decompress_ptr info) {
    return reinterpret_cast<FileSource*&>(info->client_data);
  }

  static boolean fill(j_decompress_ptr info) {
    FileSource& source = *self(info);
    ssize_t got;
    do {
      got = ::read(source.fd_, source.buffer_.data(), source.buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      source.readError_ = errno;
      ERREXIT(info, JERR_FILE_READ);
    }
    if (got == 0) {
      if (!source.started_) ERREXIT(info, JERR_INPUT_EMPTY);
      WARNMS(info, JWRN_JPEG_EOF);
      source.buffer_[0] = 0xFF;
      source.buffer_[1] = JPEG_EOI;
      got = 2;
    }
    source.started_ = true;
    source.manager_.next_input_byte = source.buffer_.data();
    source.manager_.bytes_in_buffer = static_cast<std::size_t>(got);
    return TRUE;
  }

  static void skip(j_decompress_ptr info, long count) {
    jpeg_source_mgr& manager = self(info)->manager_;
    if (count <= 0) return;
    while (static_cast<std::size_t>(count) > manager.bytes_in_buffer) {
      count -= static_cast<long>(manager.bytes_in_buffer);
      fill(info);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<std::size_t>(count);
  }

  jpeg_source_mgr manager_{};
  int fd_;
  std::vector<JOCTET> buffer_;
  bool started_ = false;
  int readError_ = 0;
};

// Decodes from the source that attachSource(info) sets, into exactly width x height pixels.
template <class AttachSource>
BitmapPtr decode(const AttachSource& attachSource, int width, int height) {
  Decompressor decoder;
  jpeg_decompress_struct& info = decoder.info;
  decoder.run([&] {
    attachSource(info);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = decodesAsCmyk(info) ? JCS_CMYK : JCS_RGB;
    info.scale_num = chooseScaleNum(static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                                    width, height);
    info.scale_denom = kScaleDenom;
    jpeg_start_decompress(&info);
  });

  const JDIMENSION sourceWidth = info.output_width;
  const auto rowSize = static_cast<std::size_t>(sourceWidth) * info.output_components;
  std::vector<JSAMPLE> batch(rowSize * kBatchRows);
  std::array<JSAMPROW, kBatchRows> rows;
  for (JDIMENSION r = 0; r < kBatchRows; ++r) rows[r] = &batch[r * rowSize];
  std::vector<JSAMPLE> converted(decodesAsCmyk(info) ? static_cast<std::size_t>(sourceWidth) * kRgb : 0);

  Resampler resampler(static_cast<int>(sourceWidth), static_cast<int>(info.output_height), width, height);
  while (info.output_scanline < info.output_height) {
    JDIMENSION got = 0;
    decoder.run([&] { got = jpeg_read_scanlines(&info, rows.data(), kBatchRows); });
    for (JDIMENSION r = 0; r < got; ++r) {
      if (converted.empty()) {
        resampler.addRow(rows[r]);
      } else {
        cmykToRgb(rows[r], converted.data(), sourceWidth);
        resampler.addRow(converted.data());
      }
    }
  }
  return resampler.picture();
}

}  // namespace

int chooseScaleNum(int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
  for (int num = 1; num < kMaxScaleNum; ++num) {
    if (scaledSize(srcWidth, num) >= dstWidth && scaledSize(srcHeight, num) >= dstHeight) return num;
  }
  return kMaxScaleNum;
}

BitmapPtr decodeJpeg(std::span<const unsigned char> data, int width, int height) {
  return decode([&](jpeg_decompress_struct& info) { jpeg_mem_src(&info, data.data(), data.size()); }, width,
                height);
}

BitmapPtr JpegPictureLoader::loadFile(const std::string& path, int width, int height) {
  const OpenFile file(path);
  if (file.fd < 0) throwFileError("Cannot open", path, errno);
  FileSource source(file.fd);
  try {
    return decode([&](jpeg_decompress_struct& info) { source.attach(info); }, width, height);
  } catch (const EJPEG&) {
    if (source.readError() != 0) throwFileError("Cannot read", path, source.readError());
    throw;
  }
}
