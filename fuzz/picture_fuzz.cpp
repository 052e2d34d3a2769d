// Fuzz target: any bytes as a picture file, decoded to the 320 x 320 image as the game does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/jpeg_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kSide = 320;
  try {
    const BitmapPtr picture = decodeJpeg({data, size}, kSide, kSide);
    if (picture->Width != kSide || picture->Height != kSide ||
        picture->Rgb.size() != static_cast<std::size_t>(kSide) * kSide * 3) {
      std::abort();
    }
  } catch (const EJPEG&) {
    // Rejected with the decoder's error number: the game reports it and keeps its picture.
  }
  return 0;
}
