// A teacher's own pictures and melodies, judged before play as the game judges them when it opens
// them: the teacher's set asks here, in the game's worker, which files the game would refuse, and why.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/jpeg_header.h"
#include "core/sound_limit.h"
#include "core/wave_reader.h"
#include "page_looks.h"  // made from web/protocol.json: the entry points' declarations

namespace {

// The page holds a picture's file whole while the browser decodes it, as it holds a sound's while
// it plays: a picture may be as large as a sound.
constexpr std::int64_t kMaxPictureBytes = kMaxSoundBytes;

bool isPicture(const std::string& path) { return path.ends_with(".jpg"); }

}  // namespace

extern "C" {

// The largest file the game takes under the name `path`, in bytes.
EMSCRIPTEN_KEEPALIVE double kelmoraBinFileLimit(const char* path) {
  return static_cast<double>(isPicture(path) ? kMaxPictureBytes : kMaxSoundBytes);
}

// What the game would say of the file `path`, its `size` bytes at `bytes`: empty when it takes the
// file, else its error message. A sound is read by the core's WAVE reader, as every view plays it; a
// picture's header is judged as the desktop's decoder judges it, on all of the file when its start
// reads as cut short.
EMSCRIPTEN_KEEPALIVE const char* kelmoraJudgeBinFile(const char* path, const unsigned char* bytes,
                                                     double size) {
  static std::string said;
  said.clear();
  const std::string name(path);
  const std::span<const unsigned char> file(bytes, static_cast<std::size_t>(size));
  if (size > kelmoraBinFileLimit(path)) {
    said = isPicture(name) ? pictureFileTooLargeMessage(name) : soundTooLargeMessage(name);
  } else {
    try {
      if (!isPicture(name)) {
        decodeWave(file, name);
      } else {
        checkJpegHeaderOfStart(
            file.first(std::min(file.size(), kJpegHeaderWindow)), file.size() <= kJpegHeaderWindow,
            [file] { return std::vector<unsigned char>(file.begin(), file.end()); }, name);
      }
    } catch (const FileError& error) {
      said = error.what();
    }
  }
  return said.c_str();
}

}  // extern "C"
