// Opening a sound cuts the one playing; the core decodes it, the page plays its PCM; a file the core
// cannot read is refused at once, in the words of every view.
#include "web/wasm/web_sound.h"

#include <emscripten.h>

#include <cstdint>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/sound_limit.h"
#include "core/wave_reader.h"
#include "web/wasm/web_files.h"

namespace {

// Stops the sound playing; true when the page keeps this one decoded and has made it the one to play.
EM_JS(int, pageOpenKeptSound, (const char* path),
      { return Module.sound.openKept(UTF8ToString(path)) ? 1 : 0; });
// Hands the page the decoded sound, 16-bit samples interleaved, as the one to play.
EM_JS(void, pageOpenPcm,
      (const char* path, const std::int16_t* samples, double count, int channels, int rate), {
        Module.sound.openPcm(UTF8ToString(path), HEAP16.subarray(samples >> 1, (samples >> 1) + count),
                             channels, rate);
      });
EM_JS(void, pageFileUsed, (const char* path), { Module.files.used(UTF8ToString(path)); });
EM_JS(void, pagePlaySound, (), { Module.sound.play(); });

}  // namespace

void WebSoundDevice::open(const std::string& path) {
  if (pageOpenKeptSound(path.c_str()) != 0) return;
  // One byte beyond the limit tells a file that is too large.
  PageFile file = readPageFile(path, kMaxSoundBytes + 1);
  if (file.state == PageFile::State::Absent || file.state == PageFile::State::OnItsWay) return;
  pageFileUsed(path.c_str());
  if (file.state == PageFile::State::Unreadable) throw SoundError(cannotOpenFile(path, file.reason));
  if (!file.whole) throw SoundError(soundTooLargeMessage(path));
  const PcmSound sound = decodeWave(file.bytes, path);
  file.bytes = {};
  pageOpenPcm(path.c_str(), sound.samples.data(), static_cast<double>(sound.samples.size()), sound.channels,
              sound.sampleRate);
}

void WebSoundDevice::play() { pagePlaySound(); }
