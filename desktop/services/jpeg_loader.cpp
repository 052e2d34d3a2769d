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
#include "core/exif_orientation.h"
#include "core/file_errors.h"
#include "core/jpeg_header.h"
#include "core/resampler.h"

namespace {

constexpr int kScaleDenom = 8;
constexpr int kMaxScaleNum = 16;
constexpr JDIMENSION kBatchRows = 16;  // scanlines asked of the decoder at a time
constexpr int kRgb = 3;
constexpr std::size_t kReadChunk = 1 << 16;  // bytes read from a file at a time

long long scaledSize(int size, int scaleNum) {
  return (static_cast<long long>(size) * scaleNum + kScaleDenom - 1) / kScaleDenom;
}

// --- The decoder, with libjpeg's errors turned into PictureError -------------------------------------

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void leaveDecoder(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings are dropped: corrupt or missing data decodes as gray, and the picture is still shown.
void ignoreMessage(j_common_ptr, int) {}

[[noreturn]] void throwDecoderError(int code) { throw PictureError(jpegErrorText(code)); }

// One decompression. Every libjpeg call goes through run(): an error longjmps back there, out of
// C frames only, and is thrown from there as PictureError; libjpeg's memory is released on the way out.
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

// --- Files ------------------------------------------------------------------------------------

[[noreturn]] void throwCannotOpen(const std::string& path, int error) {
  throw FileError(cannotOpenFile(path, std::generic_category().message(error)));
}
[[noreturn]] void throwCannotRead(const std::string& path, int error) {
  throw FileError(cannotReadFile(path, std::generic_category().message(error)));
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

// The orientation of the first EXIF block among the APP1 segments the decoder saved.
int savedOrientation(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    if (m->marker != JPEG_APP0 + 1) continue;
    const int orientation = exifOrientation({m->data, m->data_length}).orientation;
    if (orientation != 0) return orientation;
  }
  return kAsStored;
}

// Decodes from the source that attachSource(info) sets, into exactly width x height pixels as seen.
template <class AttachSource>
BitmapPtr decode(const AttachSource& attachSource, int width, int height, const std::string& path) {
  Decompressor decoder;
  jpeg_decompress_struct& info = decoder.info;
  decoder.run([&] {
    attachSource(info);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
  });
  refuseTooLarge(path, info.image_width, info.image_height);
  const int orientation = savedOrientation(info);
  // A picture stored on its side is decoded to the size it has before it is stood up.
  const bool sideways = turnsSideways(orientation);
  decoder.run([&] {
    info.out_color_space = decodesAsCmyk(info) ? JCS_CMYK : JCS_RGB;
    info.scale_num = chooseScaleNum(static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                                    sideways ? height : width, sideways ? width : height);
    info.scale_denom = kScaleDenom;
    jpeg_start_decompress(&info);
  });

  const JDIMENSION sourceWidth = info.output_width;
  const auto rowSize = static_cast<std::size_t>(sourceWidth) * info.output_components;
  std::vector<JSAMPLE> batch(rowSize * kBatchRows);
  std::array<JSAMPROW, kBatchRows> rows;
  for (JDIMENSION r = 0; r < kBatchRows; ++r) rows[r] = &batch[r * rowSize];
  std::vector<JSAMPLE> converted(decodesAsCmyk(info) ? static_cast<std::size_t>(sourceWidth) * kRgb : 0);

  Resampler resampler(static_cast<int>(sourceWidth), static_cast<int>(info.output_height), width, height,
                      orientation);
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

BitmapPtr decodeJpeg(std::span<const unsigned char> data, int width, int height, const std::string& path) {
  return decode([&](jpeg_decompress_struct& info) { jpeg_mem_src(&info, data.data(), data.size()); }, width,
                height, path);
}

BitmapPtr JpegPictureLoader::loadFile(const std::string& path, int width, int height) {
  const OpenFile file(path);
  if (file.fd < 0) throwCannotOpen(path, errno);
  FileSource source(file.fd);
  try {
    return decode([&](jpeg_decompress_struct& info) { source.attach(info); }, width, height, path);
  } catch (const PictureError&) {
    if (source.readError() != 0) throwCannotRead(path, source.readError());
    throw;
  }
}
