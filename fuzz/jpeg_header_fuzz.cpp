// Fuzz target: any bytes through the browser's JPEG header check, and every refusal compared with
// the desktop's decoder, which must refuse the same bytes with the same number or message. The
// EXIF orientation read on the way must be one of the eight.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "core/jpeg_header.h"
#include "desktop/services/jpeg_loader.h"

namespace {
const std::string kName = "picture.jpg";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string refusal;
  try {
    const JpegHeader header = checkJpegHeader({data, size}, kName);
    if (header.orientation < 1 || header.orientation > 8) std::abort();
    return 0;
  } catch (const FileError& e) {
    refusal = e.what();
  }
  try {
    decodeJpeg({data, size}, 16, 16, kName);
  } catch (const FileError& e) {
    if (refusal == e.what()) return 0;
  }
  std::abort();  // refused in the browser, but not so on the desktop
}
