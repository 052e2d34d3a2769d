// Sounds through SDL2_mixer: decoded when opened, played on one channel without waiting.
#pragma once

#include <string>

#include "core/services.h"

struct Mix_Chunk;
struct SDL_RWops;

// Starts SDL's audio on first use, on the "dummy" driver when no device can be opened: silent then,
// but files are still decoded and bad ones still reported.
class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice() = default;
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  void open(const std::string& path) override;
  void play() override;

  // What open() does once the file is opened, for any SDL source (which it takes and closes):
  // stops and frees the earlier sound, then decodes this one, or throws EMCIDeviceError with SDL's
  // reason, or with its own when the source is larger than any melody needs. A null source stands
  // for one that failed to open, with SDL's error still set. The name is the file's, for messages.
  void openFrom(SDL_RWops* source, const std::string& name);

 private:
  void close();
  void startAudio();

  bool audioStarted_ = false;
  Mix_Chunk* chunk_ = nullptr;
};
