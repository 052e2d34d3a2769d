// JPEG pictures decoded with libjpeg, scaled while they stream to exactly the size they are shown at,
// turned as their EXIF orientation says.
#pragma once

#include <span>
#include <string>

#include "core/bitmap.h"
#include "core/services.h"

// The numerator M (1..16) of the DCT scale M/8 to decode a srcWidth x srcHeight picture at: the
// smallest whose output still covers dstWidth x dstHeight, or 16 when none does.
int chooseScaleNum(int srcWidth, int srcHeight, int dstWidth, int dstHeight);

// Decodes JPEG data into exactly width x height RGB pixels as seen, proportions not kept. A picture
// cut short decodes with gray in place of what is missing. Throws PictureError "JPEG error #<n>" with the
// decoder's own error number, and FileError naming `path` for a picture too large to decode.
BitmapPtr decodeJpeg(std::span<const unsigned char> data, int width, int height, const std::string& path);

// Decodes a file as above, reading it as the decoder goes: memory does not depend on the file's
// size. FileError when the file cannot be opened or read.
class JpegPictureLoader : public PictureLoader {
 public:
  BitmapPtr loadFile(const std::string& path, int width, int height) override;
};
