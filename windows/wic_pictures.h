// Pictures on Windows: the header checked as the desktop's decoder checks it, then decoded by the
// Windows Imaging Component and scaled by the core's resampler to the size they are shown at.
#pragma once

#include "core/services.h"

// Called on the game thread, whose COM apartment it joins.
class WicPictureLoader : public PictureLoader {
 public:
  // EJPEG "JPEG error #<n>" for a picture the desktop's decoder refuses, and for one too large to
  // decode in bounded memory; EPlatformError when the file cannot be opened or read.
  BitmapPtr loadFile(const std::string& path, int width, int height) override;
};
