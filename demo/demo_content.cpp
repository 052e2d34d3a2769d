// Writes the demo's Bin folder: the pictures in Bin/Image and the melodies and game sounds in Bin/Melody.
#include "demo/demo_content.h"

#include <stdexcept>
#include <string>

#include "art/kit/file_output.h"
#include "art/kit/jpeg_writer.h"
#include "demo/pictures.h"
#include "demo/tunes.h"
#include "demo/wav_writer.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr int kSmallestPicture = 640;  // the game shrinks pictures to its board, never enlarges them
constexpr double kShortestMelody = 5;  // seconds
constexpr double kLongestMelody = 15;

void writePictures(const std::filesystem::path& folder) {
  makeFolder(folder);
  for (const DemoPicture& picture : demoPictures()) {
    const Image image = picture.draw();
    if (image.width < kSmallestPicture || image.height < kSmallestPicture) {
      throw std::logic_error("picture " + std::to_string(picture.number) + " is too small");
    }
    writeFile(folder / (std::to_string(picture.number) + ".jpg"), encodeJpeg(image, {.quality = 88}));
  }
}

std::vector<float> play(const Tune& tune) {
  return render(parseMelody(tune.notes), tune.beatsPerMinute, tune.voice, kSampleRate);
}

void writeTune(const std::filesystem::path& folder, const Tune& tune, std::span<const float> samples) {
  // IMA ADPCM: a quarter of the size of 16-bit PCM, which matters on a phone's first visit.
  writeFile(folder / (std::string(tune.file) + ".wav"), encodeImaAdpcmWav(samples, kSampleRate));
}

void writeMelodies(const std::filesystem::path& folder) {
  makeFolder(folder);
  for (const Tune& tune : pictureTunes()) {
    const std::vector<float> samples = play(tune);
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    if (seconds < kShortestMelody || seconds > kLongestMelody) {
      throw std::logic_error("the melody \"" + std::string(tune.title) + "\" lasts " +
                             std::to_string(seconds) + " seconds");
    }
    writeTune(folder, tune, samples);
  }
  for (const Tune& sound : gameSounds()) {
    writeTune(folder, sound, play(sound));
  }
}

}  // namespace

void writeDemoContent(const std::filesystem::path& folder) {
  writePictures(folder / "Bin" / "Image");
  writeMelodies(folder / "Bin" / "Melody");
}
