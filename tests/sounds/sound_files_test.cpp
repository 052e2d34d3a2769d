// The WAVE reader on sounds as sox writes them, in every encoding it reads, against sox's own reading
// of each; and the encoding it refuses, with the words every view shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/wave_reader.h"

namespace {

namespace fs = std::filesystem;

// Where tests/support/make_sounds.sh wrote the sounds, and beside it sox's 16-bit reading of each.
fs::path soundFolder() {
  const char* folder = std::getenv("KELMORA_SOUNDS");
  return folder != nullptr ? folder : "";
}
fs::path readingFolder() { return soundFolder().parent_path() / "sox_readings"; }

std::vector<unsigned char> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PcmSound decode(const fs::path& path) { return decodeWave(readFile(path), path.filename().string()); }

}  // namespace

TEST(SoundFiles, EveryEncodingReadsAsSoxReadsIt) {
  ASSERT_FALSE(soundFolder().empty()) << "KELMORA_SOUNDS names no folder";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(soundFolder())) {
    if (entry.path().extension() != ".wav") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const PcmSound ours = decode(entry.path());
    const PcmSound sox = decode(readingFolder() / name);
    EXPECT_EQ(ours.sampleRate, sox.sampleRate) << name;
    ASSERT_EQ(ours.frames(), sox.frames()) << name;
    if (sox.channels > 2) {
      // Mixed down here, so only the sound's presence is compared.
      EXPECT_EQ(ours.channels, 2) << name;
      double energy = 0;
      for (std::int16_t s : ours.samples) energy += static_cast<double>(s) * s;
      EXPECT_GT(energy / ours.samples.size(), 1e5) << name;
      continue;
    }
    ASSERT_EQ(ours.channels, sox.channels) << name;
    int worst = 0;
    for (std::size_t i = 0; i < ours.samples.size(); ++i)
      worst = std::max(worst, std::abs(ours.samples[i] - sox.samples[i]));
    // Within rounding: sox rounds float and wide samples to 16 bits the same way, save ties.
    EXPECT_LE(worst, 1) << name;
  }
  EXPECT_GE(files, 18);
}

TEST(SoundFiles, GsmIsRefusedByItsName) {
  try {
    decode(soundFolder() / "unplayable" / "gsm.wav");
    ADD_FAILURE() << "GSM played";
  } catch (const SoundError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot play file \"gsm.wav\". Its sound encoding (GSM 6.10) is not one this game plays.");
  }
}
