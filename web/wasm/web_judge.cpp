// A teacher's own pictures and melodies, judged before play as the game judges them when it opens
// them: the page asks here which files the game would refuse, and why, before it keeps a set.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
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

// Copies at most `most` of the first bytes of the file being judged (Module.judging) into a buffer
// of ours, freed by the caller; gives their number.
EM_JS(double, pageJudgedBytes, (double most, unsigned char** bytes), {
  const data = Module.judging.subarray(0, most);
  const buffer = _malloc(Math.max(1, data.length));
  HEAPU8.set(data, buffer);
  HEAPU32[bytes >> 2] = buffer;
  return data.length;
});

// The first bytes of the file being judged, held only while they are judged.
class JudgedBytes {
 public:
  explicit JudgedBytes(std::size_t most)
      : length_(static_cast<std::size_t>(pageJudgedBytes(static_cast<double>(most), &data_))) {}
  JudgedBytes(const JudgedBytes&) = delete;
  JudgedBytes& operator=(const JudgedBytes&) = delete;
  ~JudgedBytes() { std::free(data_); }
  std::span<const unsigned char> span() const { return {data_, length_}; }

 private:
  unsigned char* data_ = nullptr;
  std::size_t length_;
};

}  // namespace

extern "C" {

// The largest file the game takes under the name `path`, in bytes.
EMSCRIPTEN_KEEPALIVE double kelmoraBinFileLimit(const char* path) {
  return static_cast<double>(isPicture(path) ? kMaxPictureBytes : kMaxSoundBytes);
}

// What the game would say of the file `path` of `size` bytes, whose bytes the page holds as
// Module.judging: empty when it takes the file, else its error message. A sound is read by the
// core's WAVE reader, as every view plays it; a picture's header is judged as the desktop's decoder
// judges it, on all of the file when its start reads as cut short.
EMSCRIPTEN_KEEPALIVE const char* kelmoraJudgeBinFile(const char* path, double size) {
  static std::string said;
  said.clear();
  const std::string name(path);
  if (size > kelmoraBinFileLimit(path)) {
    said = isPicture(name) ? pictureFileTooLargeMessage(name) : soundTooLargeMessage(name);
  } else {
    try {
      if (!isPicture(name)) {
        decodeWave(JudgedBytes(SIZE_MAX).span(), name);
      } else {
        const JudgedBytes start(kJpegHeaderWindow);
        checkJpegHeaderOfStart(
            start.span(), size <= kJpegHeaderWindow,
            [] {
              const JudgedBytes whole(SIZE_MAX);
              return std::vector<unsigned char>(whole.span().begin(), whole.span().end());
            },
            name);
      }
    } catch (const FileError& error) {
      said = error.what();
    }
  }
  return said.c_str();
}

}  // extern "C"
