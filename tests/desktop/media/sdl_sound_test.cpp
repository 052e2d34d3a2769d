// The sound device on real SDL2_mixer (on its dummy driver where there is no sound card).
#include "desktop/services/sdl_sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "core/errors.h"
#include "tests/support/media_samples.h"

namespace {

bool soundPlaying() { return Mix_Playing(0) != 0; }

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("long.wav", asText(silentWav(5, 1, 8000, 8)));
    dir.write("other.wav", asText(silentWav(5, 2, 22050, 16)));
  }

  TempDirectory dir;
  SdlSoundDevice device;
};

}  // namespace

TEST_F(SdlSoundTest, ANewSoundCutsThePlayingOneWhenItOpens) {
  device.open("long.wav");
  device.play();
  EXPECT_TRUE(soundPlaying());
  device.open("other.wav");
  EXPECT_FALSE(soundPlaying());
  device.play();
  EXPECT_TRUE(soundPlaying());
}

TEST_F(SdlSoundTest, AFileItCannotOpenStopsTheEarlierSoundAndReportsSdlsReason) {
  dir.write("empty.wav", "");
  dir.write("broken.wav", asText(brokenHeaderWav()));
  dir.write("text.wav", "Not a sound at all, just some words.");
  dir.write("short.wav", "8 bytes!");  // SDL_mixer rejects it without closing its source
  struct Case {
    const char* path;
    const char* reason;  // a part of SDL's text
  } cases[] = {
      {"missing.wav", "missing.wav"},
      {"empty.wav", ""},
      {"broken.wav", ""},
      {"text.wav", ""},
      {"short.wav", ""},
  };
  for (const Case& c : cases) {
    device.open("long.wav");
    device.play();
    try {
      device.open(c.path);
      ADD_FAILURE() << c.path << " opened";
    } catch (const EMCIDeviceError& e) {
      const std::string message = e.what();
      EXPECT_FALSE(message.empty()) << c.path;
      EXPECT_NE(message.find(c.reason), std::string::npos) << c.path << ": " << message;
    }
    EXPECT_FALSE(soundPlaying()) << c.path;
    device.play();  // nothing is open: stays silent
    EXPECT_FALSE(soundPlaying()) << c.path;
  }
}
