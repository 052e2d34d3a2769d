// Encodes a canvas picture as JPEG bytes with libjpeg.
#pragma once

#include <vector>

#include "art/kit/canvas.h"

struct JpegOptions {
  int quality = 90;
  bool progressive = false;
  bool grayscale = false;
  bool fullColorResolution = false;  // 4:4:4 instead of halving the colour detail, for tiny pictures
};

std::vector<unsigned char> encodeJpeg(const Image& image, const JpegOptions& options = {});
