// Sounds in the browser: decoded by Web Audio when opened, one playing at a time.
#pragma once

#include "core/services.h"

class WebSoundDevice : public SoundDevice {
 public:
  // Stops the sound playing, then decodes this one, or throws EMCIDeviceError.
  void open(const std::string& path) override;
  void play() override;
};
