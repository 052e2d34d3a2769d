// Sounds through winmm: the file read and decoded by the core's WAVE reader when opened, played from
// memory as 16-bit PCM without waiting; a new sound cuts the old one.
#pragma once

#include <string>
#include <vector>

#include "core/services.h"

// With no sound device (a build machine, a classroom PC without one) it stays silent, but files
// are still read and bad ones still reported.
class WinmmSoundDevice : public SoundDevice {
 public:
  WinmmSoundDevice() = default;
  ~WinmmSoundDevice() override;
  WinmmSoundDevice(const WinmmSoundDevice&) = delete;
  WinmmSoundDevice& operator=(const WinmmSoundDevice&) = delete;

  // Stops and drops the earlier sound, then reads and decodes this one: SoundError when it
  // cannot be opened or read, is larger than any melody needs, or is no sound the game plays.
  void open(const std::string& path) override;
  void play() override;

 private:
  void stop();

  std::vector<unsigned char> wave_;  // the decoded sound as a PCM wave file, held while it plays
};
