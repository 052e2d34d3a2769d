// Fuzz target: any bytes through the browser's JPEG header check, and every refusal compared with
// the desktop's decoder, which must refuse the same bytes with the same number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "desktop/services/jpeg_loader.h"
#include "core/jpeg_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string refusal;
  try {
    checkJpegHeader({data, size});
    return 0;
  } catch (const EJPEG& e) {
    refusal = e.what();
  }
  try {
    decodeJpeg({data, size}, 16, 16);
  } catch (const EJPEG& e) {
    if (refusal == e.what()) return 0;
  }
  std::abort();  // refused in the browser, but not so on the desktop
}
