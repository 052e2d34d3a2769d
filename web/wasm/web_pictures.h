// Pictures in the browser: the page fetches and decodes them; the core holds a handle to each.
#pragma once

#include "core/services.h"

// The page's number for a picture it holds, or 0 for a picture it does not know.
int pagePictureId(const Bitmap* picture);

// A picture the page has already decoded, under its number: the built-in artwork.
BitmapPtr pagePicture(int id, int width, int height);

// Fetches the file (already fetched ahead, mostly), checks its header as the desktop's decoder
// would and has the browser decode it at width x height, which changes nothing but the pixels: the
// page paints the picture once decoded. Throws EJPEG or EPlatformError.
class WebPictureLoader : public PictureLoader {
 public:
  BitmapPtr loadFile(const std::string& path, int width, int height) override;
};
