// PlaySoundW from memory: asynchronous, one sound at a time, and silent where no device is.
#include "windows/winmm_sound.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <cstdint>
#include <cstring>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/sound_limit.h"
#include "core/wave_reader.h"
#include "windows/read_only_file.h"
#include "windows/system_error_text.h"
#include "windows/system_library.h"

namespace {

// winmm is loaded with the first sound, not with the program.
using PlaySoundFn = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);
using DeviceCountFn = UINT(WINAPI*)();
PlaySoundFn playSound() {
  static const auto play = systemFunction<PlaySoundFn>(L"winmm.dll", "PlaySoundW");
  return play;
}
DeviceCountFn waveOutDeviceCount() {
  static const auto count = systemFunction<DeviceCountFn>(L"winmm.dll", "waveOutGetNumDevs");
  return count;
}

void put16(unsigned char*& p, std::uint32_t v) {
  for (int i = 0; i < 2; ++i) *p++ = static_cast<unsigned char>(v >> (8 * i));
}
void put32(unsigned char*& p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(v >> (8 * i));
}
void putTag(unsigned char*& p, const char* tag) {
  std::memcpy(p, tag, 4);
  p += 4;
}

// The sound as the simplest wave file, which every Windows plays: 16-bit PCM.
std::vector<unsigned char> pcmWaveFile(const PcmSound& sound) {
  constexpr std::uint32_t kHeader = 44;
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * sizeof(std::int16_t));
  const auto frameBytes = static_cast<std::uint32_t>(sound.channels * sizeof(std::int16_t));
  std::vector<unsigned char> file(kHeader + dataBytes);
  unsigned char* p = file.data();
  putTag(p, "RIFF");
  put32(p, kHeader - 8 + dataBytes);
  putTag(p, "WAVE");
  putTag(p, "fmt ");
  put32(p, 16);
  put16(p, WAVE_FORMAT_PCM);
  put16(p, static_cast<std::uint32_t>(sound.channels));
  put32(p, static_cast<std::uint32_t>(sound.sampleRate));
  put32(p, static_cast<std::uint32_t>(sound.sampleRate) * frameBytes);
  put16(p, frameBytes);
  put16(p, 16);
  putTag(p, "data");
  put32(p, dataBytes);
  // Windows runs on little-endian machines only: the samples go as they lie.
  std::memcpy(p, sound.samples.data(), dataBytes);
  return file;
}

}  // namespace

WinmmSoundDevice::~WinmmSoundDevice() { stop(); }

void WinmmSoundDevice::stop() {
  if (wave_.empty()) return;
  if (const PlaySoundFn play = playSound()) play(nullptr, nullptr, 0);
  wave_.clear();
  wave_.shrink_to_fit();
}

void WinmmSoundDevice::open(const std::string& path) {
  stop();
  std::vector<unsigned char> bytes;
  {
    const ReadOnlyFile file(path);
    if (!file.opened()) throw SoundError(cannotOpenFile(path, systemErrorText(GetLastError())));
    const std::int64_t size = file.size();
    if (size < 0) throw SoundError(cannotReadFile(path, systemErrorText(GetLastError())));
    if (size > kMaxSoundBytes) throw SoundError(soundTooLargeMessage(path));
    if (!file.readStart(static_cast<std::uint64_t>(size), bytes))
      throw SoundError(cannotReadFile(path, systemErrorText(GetLastError())));
  }
  const PcmSound sound = decodeWave(bytes, path);
  bytes = {};  // the file goes before its decoded copy is made
  wave_ = pcmWaveFile(sound);
}

void WinmmSoundDevice::play() {
  const PlaySoundFn play = playSound();
  const DeviceCountFn devices = waveOutDeviceCount();
  if (wave_.empty() || play == nullptr || devices == nullptr || devices() == 0) return;
  play(reinterpret_cast<LPCWSTR>(wave_.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
