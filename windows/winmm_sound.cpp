// PlaySoundW from memory: asynchronous, one sound at a time, and silent where no device is.
#include "windows/winmm_sound.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <cstdint>
#include <cstring>

#include "core/errors.h"
#include "media/sound_limit.h"
#include "windows/read_only_file.h"
#include "windows/system_error_text.h"
#include "windows/system_library.h"

namespace {

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

std::uint32_t read32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
void write32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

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

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
  throw EMCIDeviceError("Cannot play file \"" + name + "\". " + reason);
}

}  // namespace

void prepareWave(std::vector<unsigned char>& bytes, const std::string& name) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(&bytes[8], "WAVE", 4) != 0)
    refuse(name, "It is not a wave sound.");
  // A RIFF size beyond the file is read as the file's end, as a data size beyond it is.
  write32(&bytes[4], static_cast<std::uint32_t>(bytes.size() - 8));
  bool format = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t claimed = read32(&bytes[at + 4]);
    const std::size_t size = std::min<std::size_t>(claimed, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      if (size < 16) refuse(name, "Its sound format is cut short.");
      const unsigned char* f = &bytes[at + 8];
      const std::uint16_t encoding = read16(f), channels = read16(f + 2), blockAlign = read16(f + 12),
                          bits = read16(f + 14);
      const std::uint32_t rate = read32(f + 4);
      if (encoding != kPcm && encoding != kFloat && encoding != kExtensible)
        refuse(name, "Its sound encoding (" + std::to_string(encoding) + ") is not one this game plays.");
      if (channels == 0 || rate == 0 || blockAlign == 0 || bits == 0)
        refuse(name, "Its sound format describes no sound.");
      format = true;
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      if (!format) refuse(name, "Its sound comes before its format.");
      write32(&bytes[at + 4], static_cast<std::uint32_t>(size));
      return;
    }
    at += 8 + size + (size & 1);
  }
  refuse(name, format ? "It holds no sound." : "It has no sound format.");
}

WinmmSoundDevice::~WinmmSoundDevice() { stop(); }

void WinmmSoundDevice::stop() {
  if (wave_.empty()) return;
  if (const PlaySoundFn play = playSound()) play(nullptr, nullptr, 0);
  wave_.clear();
  wave_.shrink_to_fit();
}

void WinmmSoundDevice::open(const std::string& path) {
  stop();
  const ReadOnlyFile file(path);
  if (!file.opened())
    throw EMCIDeviceError("Cannot open file \"" + path + "\". " + systemErrorText(GetLastError()));
  const std::int64_t size = file.size();
  if (size < 0)
    throw EMCIDeviceError("Cannot read file \"" + path + "\". " + systemErrorText(GetLastError()));
  if (size > kMaxSoundBytes) throw EMCIDeviceError(soundTooLargeMessage(path));
  std::vector<unsigned char> bytes;
  if (!file.readStart(static_cast<std::uint64_t>(size), bytes))
    throw EMCIDeviceError("Cannot read file \"" + path + "\". " + systemErrorText(GetLastError()));
  prepareWave(bytes, path);
  wave_ = std::move(bytes);
}

void WinmmSoundDevice::play() {
  const PlaySoundFn play = playSound();
  const DeviceCountFn devices = waveOutDeviceCount();
  if (wave_.empty() || play == nullptr || devices == nullptr || devices() == 0) return;
  play(reinterpret_cast<LPCWSTR>(wave_.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
