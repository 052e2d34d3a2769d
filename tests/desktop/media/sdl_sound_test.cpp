// The sound device on SDL2's real audio (on its dummy driver where there is no sound card): one sound
// at a time, every WAVE encoding people make, and the words for the files it cannot play.
#include "desktop/services/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "game_fixture.h"
#include "tests/support/media_samples.h"

namespace {

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two sounds differ in format as well as name, so going from one to the other also makes
    // the device change format.
    dir.write("long.wav", asText(silentWav(5, 1, 8000, 8)));
    dir.write("other.wav", asText(silentWav(5, 2, 22050, 16)));
  }

  // Declared before the device, so it is destroyed after it: the folder outlives whatever the
  // device still has open.
  TempDirectory dir;
  SdlSoundDevice device;
};

// Where tests/support/make_sounds.sh wrote a sound of every encoding.
std::filesystem::path soundFolder() {
  const char* folder = std::getenv("KELMORA_SOUNDS");
  // A null pointer must not reach the path's constructor, so an unset variable becomes an empty
  // path, which the caller can test for.
  return folder != nullptr ? folder : "";
}

}  // namespace

TEST_F(SdlSoundTest, ANewSoundCutsThePlayingOneWhenItOpens) {
  device.open("long.wav");
  device.play();
  EXPECT_TRUE(device.playing());
  device.open("other.wav");
  // Checked before the next play(): open() alone must have silenced long.wav.
  EXPECT_FALSE(device.playing());
  device.play();
  EXPECT_TRUE(device.playing());
}

TEST_F(SdlSoundTest, AFileItCannotOpenStopsTheEarlierSoundAndSaysWhy) {
  dir.write("empty.wav", "");
  dir.write("broken.wav", asText(brokenHeaderWav()));
  dir.write("text.wav", "Not a sound at all, just some words.");
  dir.write("short.wav", "8 bytes!");
  std::filesystem::create_directory("folder.wav");
  struct Case {
    const char* path;
    const char* message;
  } cases[] = {
      {"missing.wav", "Cannot open file \"missing.wav\". No such file or directory"},
      {"folder.wav", "Cannot read file \"folder.wav\". Is a directory"},
      {"empty.wav", "Cannot play file \"empty.wav\". It is not a wave sound."},
      {"broken.wav", "Cannot play file \"broken.wav\". Its sound format describes no sound."},
      {"text.wav", "Cannot play file \"text.wav\". It is not a wave sound."},
      {"short.wav", "Cannot play file \"short.wav\". It is not a wave sound."},
  };
  // Each case starts with a sound playing again; otherwise the check for silence after the failed
  // open would prove nothing.
  for (const Case& c : cases) {
    device.open("long.wav");
    device.play();
    try {
      device.open(c.path);
      ADD_FAILURE() << c.path << " opened";
    } catch (const SoundError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(device.playing()) << c.path;
    device.play();  // nothing is open: stays silent
    EXPECT_FALSE(device.playing()) << c.path;
  }
}

TEST_F(SdlSoundTest, PlaysEveryEncodingOfTheSoundSet) {
  // Ends the test here, since directory_iterator throws on an empty path.
  ASSERT_FALSE(soundFolder().empty()) << "KELMORA_SOUNDS names no folder";
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(soundFolder())) {
    // The iterator does not descend into subfolders, so unplayable/gsm.wav stays out of this loop.
    if (entry.path().extension() != ".wav") continue;
    // A refused file is reported and the loop goes on, so one run shows every encoding that fails.
    EXPECT_NO_THROW(device.open(entry.path().string())) << entry.path();
    device.play();
    EXPECT_TRUE(device.playing()) << entry.path();
    ++played;
  }
  // Without a minimum, a folder with no .wav files would pass unchecked.
  EXPECT_GE(played, 18);
  const std::string gsm = (soundFolder() / "unplayable" / "gsm.wav").string();
  try {
    device.open(gsm);
    ADD_FAILURE() << "GSM opened";
  } catch (const SoundError& e) {
    // The message repeats the path as it was given to open(), folder included.
    EXPECT_EQ(e.what(),
              "Cannot play file \"" + gsm + "\". Its sound encoding (GSM 6.10) is not one this game plays.");
  }
}
