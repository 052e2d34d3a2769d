// A picture loader that records loads and gives each a distinct bitmap, or fails chosen files.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/services.h"

class RecordingPictureLoader : public PictureLoader {
 public:
  std::vector<std::string> loaded;
  std::set<std::string> broken;                       // paths that fail as a JPEG decoder would
  std::map<std::string, std::exception_ptr> failing;  // paths whose load throws something else

  BitmapPtr loadFile(const std::string& path, int width, int height) override {
    if (broken.count(path)) throw PictureError("JPEG error #53");
    if (const auto f = failing.find(path); f != failing.end()) std::rethrow_exception(f->second);
    loaded.push_back(path);
    auto b = std::make_shared<Bitmap>();
    b->Width = width;
    b->Height = height;
    b->Rgb.assign(static_cast<std::size_t>(width) * height * 3, static_cast<std::uint8_t>(loaded.size()));
    return b;
  }
};
