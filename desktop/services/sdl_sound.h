// Sounds through SDL2's own audio: the core's WAVE reader decodes a file when it is opened, SDL
// converts it to the device's form while it plays, one sound at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/services.h"

struct PcmSound;

// Starts SDL's audio on first use, on the "dummy" driver when no device can be opened: silent then,
// but files are still decoded and bad ones still reported.
class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice();
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  // Stops and drops the earlier sound, then reads and decodes this one, or throws SoundError:
  // the file cannot be read, is larger than any melody needs, or is no sound the game plays.
  void open(const std::string& path) override;
  void play() override;

  // True while the sound last played is still being heard.
  bool playing() const;

  struct Playback;

 private:
  void close();
  void startAudio();
  // SDL's audio thread asks here for the next `bytes` bytes to play.
  static void fill(void* self, std::uint8_t* out, int bytes);

  std::uint32_t device_ = 0;  // SDL's audio device, 0 until the first sound
  std::unique_ptr<Playback> opened_;
  std::unique_ptr<Playback> heard_;  // read by SDL's audio thread, under its lock
};
