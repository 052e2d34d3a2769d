// Pictures decoded by the browser; the header is read here first, so that a file the desktop's
// decoder refuses is refused with the same error number.
#include "web/wasm/web_pictures.h"

#include <emscripten.h>

#include <map>

#include "core/jpeg_header.h"
#include "web/wasm/web_files.h"

namespace {

// Each picture the core holds, by the page's number for it.
std::map<const Bitmap*, int>& pictureIds() {
  static std::map<const Bitmap*, int> ids;
  return ids;
}

EM_JS(void, pageDropPicture, (int id), { Module.pictures.drop(id); });

// Has the page decode the fetched file at width x height, and gives the picture's number at once;
// what the browser cannot decode comes out gray, as data the desktop's decoder cannot read does.
EM_JS(int, pageDecodePicture, (const char* path, int width, int height),
      { return Module.pictures.decode(UTF8ToString(path), width, height); });

}  // namespace

int pagePictureId(const Bitmap* picture) {
  const auto found = pictureIds().find(picture);
  return found == pictureIds().end() ? 0 : found->second;
}

BitmapPtr pagePicture(int id, int width, int height) {
  auto* bitmap = new Bitmap{width, height, {}, {}};
  pictureIds()[bitmap] = id;
  return BitmapPtr(bitmap, [id](const Bitmap* b) {
    pictureIds().erase(b);
    pageDropPicture(id);
    delete b;
  });
}

BitmapPtr WebPictureLoader::loadFile(const std::string& path, int width, int height) {
  checkJpegHeader(readPageFile(path));
  return pagePicture(pageDecodePicture(path.c_str(), width, height), width, height);
}
