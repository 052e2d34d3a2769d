// A picture loader that records loads and gives each a distinct bitmap, or fails chosen files; it
// puts the decode of chosen files off until decodeWaiting.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/services.h"

class RecordingPictureLoader : public PictureLoader {
 public:
  std::vector<std::string> loaded;
  std::set<std::string> broken;                       // paths that fail as a JPEG decoder would
  std::map<std::string, std::exception_ptr> failing;  // paths whose load throws something else

  std::set<std::string> putOff;  // paths decoded only at decodeWaiting
  std::map<int, std::pair<std::string, std::shared_ptr<Bitmap>>> waiting;  // by number

  BitmapPtr loadFile(const std::string& path, int width, int height) override {
    auto b = std::make_shared<Bitmap>();
    b->Width = width;
    b->Height = height;
    if (putOff.count(path)) {
      waiting[++putOffSoFar_] = {path, b};
      return b;
    }
    decode(path, *b);
    return b;
  }
  void decodeWaiting(int number) override {
    const auto w = waiting.find(number);
    if (w == waiting.end()) return;
    const auto [path, b] = w->second;
    waiting.erase(w);
    decode(path, *b);
  }

 private:
  int putOffSoFar_ = 0;
  void decode(const std::string& path, Bitmap& b) {
    if (broken.count(path)) throw PictureError("JPEG error #53");
    if (const auto f = failing.find(path); f != failing.end()) std::rethrow_exception(f->second);
    loaded.push_back(path);
    b.Rgb.assign(static_cast<std::size_t>(b.Width) * b.Height * 3, static_cast<std::uint8_t>(loaded.size()));
  }
};
