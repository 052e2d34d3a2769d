// Pictures in the browser: the page fetches and decodes them; the core holds a handle to each.
#pragma once

#include <map>
#include <string>

#include "core/services.h"

// A picture whose pixels the page holds under its number; the core sees only its size. The handle
// is the picture's release: when the core lets go of the picture, the page drops it.
struct PagePicture {
  int id;
  void operator()(const Bitmap* bitmap) const;
};

// The page's number for a picture it holds, or 0 for none or a picture with pixels of its own.
int pagePictureId(const BitmapPtr& picture);

// A picture the page has already decoded, under its number: the built-in artwork.
BitmapPtr pagePicture(int id, int width, int height);

// Checks the file's header as the desktop's decoder would and has the browser decode it at
// width x height, which changes nothing but the pixels: the page paints the picture once decoded.
// Throws PictureError or FileError. A file still on its way when the game loads it puts the decode
// off under the picture's number, until the page says the file has come; what the desktop would
// refuse then brings the error box, and the picture shown before stays.
class WebPictureLoader : public PictureLoader {
 public:
  BitmapPtr loadFile(const std::string& path, int width, int height) override;
  // The file of picture `id` has come: its header is checked, and the page decodes it; throws as
  // loadFile would have.
  void decodeWaiting(int id) override;

 private:
  std::map<int, std::string> waiting_;  // the files on their way, by picture number
};
