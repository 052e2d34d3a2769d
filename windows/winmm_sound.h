// Sounds through winmm: the wave file read and checked when opened, played from memory without
// waiting; a new sound cuts the old one.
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

  // Stops and drops the earlier sound, then reads this one whole: EMCIDeviceError when it cannot
  // be opened or read, is larger than any melody needs, or is no wave sound.
  void open(const std::string& path) override;
  void play() override;

 private:
  void stop();

  std::vector<unsigned char> wave_;  // the whole file, held while it plays
};

// Checks a wave file's bytes and makes them fit for playing: the sizes in its headers are cut to
// what the file holds. Throws EMCIDeviceError "Cannot play file \"<name>\". <reason>".
void prepareWave(std::vector<unsigned char>& bytes, const std::string& name);
