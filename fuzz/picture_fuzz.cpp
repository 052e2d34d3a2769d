// Fuzz target: any bytes as a picture file, decoded, turned as its EXIF block says and resampled as
// the game does.
//
// The decoder works through every pixel a header claims, even when the data ends at once, so an
// input claiming a huge picture takes seconds and a long run would cover little. Like the public
// fuzzers of libjpeg, this target skips inputs whose header claims a large picture (here more than
// 512 x 512, which doubles the executions a second against a megapixel's cap), and
// it asks for a smaller image than the game's 320 x 320, which takes the same paths (the DCT scale,
// shrinking and enlarging) for less work; not a square one, so that a picture stood up from its
// side must still come out at the size asked. The game's own handling of huge pictures is tested on the
// real decoder in the media tests.
// libjpeg's header needs FILE and size_t declared before it.
#include <stddef.h>
#include <stdio.h>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/errors.h"
#include "desktop/services/jpeg_loader.h"

namespace {

constexpr std::uint64_t kMaxPixels = 512 * 512;

struct Errors {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

// True when the header reads and claims more than kMaxPixels; a header that does not read is left
// to the game's decoder to refuse.
bool claimsTooMuch(const std::uint8_t* data, std::size_t size) {
  jpeg_decompress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Errors*>(c->err)->jump, 1); };
  errors.pub.emit_message = [](j_common_ptr, int) {};
  jpeg_create_decompress(&info);
  bool tooMuch = false;
  if (setjmp(errors.jump) == 0) {
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    tooMuch = static_cast<std::uint64_t>(info.image_width) * info.image_height > kMaxPixels;
  }
  jpeg_destroy_decompress(&info);
  return tooMuch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kWidth = 40, kHeight = 24;
  if (claimsTooMuch(data, size)) return -1;  // not added to the corpus
  try {
    const BitmapPtr picture = decodeJpeg({data, size}, kWidth, kHeight, "picture.jpg");
    if (picture->Width != kWidth || picture->Height != kHeight ||
        picture->Rgb.size() != static_cast<std::size_t>(kWidth) * kHeight * 3) {
      std::abort();
    }
  } catch (const PictureError&) {
    // Rejected with the decoder's error number: the game reports it and keeps its picture.
  }
  return 0;
}
