// Pictures decoded by the browser; the header is read here first, so that a file the desktop's
// decoder refuses is refused with the same error number.
#include "web/wasm/web_pictures.h"

#include <emscripten.h>

#include <cstdint>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/jpeg_header.h"
#include "web/wasm/web_files.h"

namespace {

EM_JS(int, pageExpectPicture, (const char* path, int width, int height),
      { return Module.pictures.expect(UTF8ToString(path), width, height); });
EM_JS(void, pageAwaitPictureFile, (int id), { Module.pictures.awaitFile(id); });
EM_JS(int, pageIsPictureExpected, (int id), { return Module.pictures.isExpected(id); });
// Has the page decode the picture's file, which has come, and turn it as the header says: the
// browser is handed the file with its orientation written as 1 where the header gave it one, so
// that the turn is the game's own. What the browser cannot decode comes out gray, as data the
// desktop's decoder cannot read does.
EM_JS(void, pagePaintPicture, (int id, int orientation, double orientationAt, int bigEndian),
      { Module.pictures.paint(id, orientation, orientationAt, bigEndian); });
EM_JS(void, pageDropPicture, (int id), { Module.pictures.drop(id); });

// Throws PictureError when the desktop's decoder would refuse the file, reading no more of it than the
// check needs; throws FileError when the page could not read it, or the picture is larger than
// any view decodes.
JpegHeader checkPicture(const std::string& path, const PageFile& start) {
  if (start.state == PageFile::State::Unreadable) throw FileError(cannotOpenFile(path, start.reason));
  return checkJpegHeaderOfStart(
      start.bytes, start.whole, [&] { return readPageFile(path, SIZE_MAX).bytes; }, path);
}

void paintPicture(int id, const JpegHeader& header) {
  pagePaintPicture(id, header.orientation, static_cast<double>(header.orientationAt),
                   header.orientationBigEndian ? 1 : 0);
}

}  // namespace

void PagePicture::operator()(const Bitmap* bitmap) const {
  pageDropPicture(id);
  delete bitmap;
}

int pagePictureId(const BitmapPtr& picture) {
  const PagePicture* page = std::get_deleter<PagePicture>(picture);
  return page ? page->id : 0;
}

BitmapPtr pagePicture(int id, int width, int height) {
  return BitmapPtr(new Bitmap{width, height, {}, {}}, PagePicture{id});
}

BitmapPtr WebPictureLoader::loadFile(const std::string& path, int width, int height) {
  const PageFile start = readPageFile(path, kJpegHeaderWindow);
  JpegHeader header;
  if (start.state == PageFile::State::Bytes || start.state == PageFile::State::Unreadable) {
    header = checkPicture(path, start);
  }
  const int id = pageExpectPicture(path.c_str(), width, height);
  if (start.state == PageFile::State::OnItsWay) {
    waiting_[id] = path;
    pageAwaitPictureFile(id);
  } else if (start.state == PageFile::State::Absent) {
    // It came absent after the game had asked for it: as on the desktop, which would not have
    // loaded it, the picture shown before stays.
    pageDropPicture(id);
  } else {
    paintPicture(id, header);
  }
  return pagePicture(id, width, height);
}

void WebPictureLoader::decodeWaiting(int id) {
  const auto found = waiting_.find(id);
  if (found == waiting_.end()) return;
  const std::string path = found->second;
  waiting_.erase(found);
  if (!pageIsPictureExpected(id)) return;  // the game let go of it meanwhile
  const PageFile start = readPageFile(path, kJpegHeaderWindow);
  JpegHeader header;
  try {
    if (start.state != PageFile::State::Bytes && start.state != PageFile::State::Unreadable) {
      pageDropPicture(id);  // absent after all: the picture shown before stays
      return;
    }
    header = checkPicture(path, start);
  } catch (...) {
    pageDropPicture(id);
    throw;
  }
  paintPicture(id, header);
}
