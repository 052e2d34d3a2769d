// Sounds in the browser: decoded by the core's WAVE reader when opened and handed to Web Audio as
// PCM, one playing at a time.
#pragma once

#include "core/services.h"

class WebSoundDevice : public SoundDevice {
 public:
  // Stops the sound playing, then decodes this one, or throws SoundError. A file still on its
  // way, or gone since the game asked for it, is left out that once.
  void open(const std::string& path) override;
  void play() override;
};
