// Writes a few small files for the fuzzers to start from.
#include "demo/fuzz_seeds.h"

#include <vector>

#include "art/kit/file_output.h"
#include "art/kit/jpeg_writer.h"
#include "art/kit/motifs.h"
#include "demo/synth.h"
#include "demo/wav_writer.h"

// Draws one tiny landscape at several sizes, renders half-beat notes, and stores both in different
// JPEG and WAVE encodings, so that the seeds vary more in format than in content. writeFuzzSeeds
// drives it all and makes each folder before writing into it. The shapes are placed by fractions
// of the size passed in, which lets one drawing serve both 64x48 and a single pixel.
static Image littleScene(int width, int height) {
  Canvas canvas(width, height);
  canvas.fill(Paint::linear({0, 0}, {110, 190, 255}, {0, static_cast<double>(height)}, {200, 236, 255}));
  sun(canvas, {width * 0.3, height * 0.35}, height * 0.2, false);
  canvas.ellipse({width * 0.6, height * 1.1}, width * 0.8, height * 0.45, Rgb{110, 190, 84});
  return canvas.image();
}

// At 600 beats a minute a beat takes 0.1 s, so "A4:0.5" is written to last 0.05 s, or 400 samples
// at 8000 Hz.
static std::vector<float> beep(const char* note, int sampleRate) {
  return render(parseMelody(note), 600, Voice::Bell, sampleRate);
}

void writeFuzzSeeds(const std::filesystem::path& folder) {
  const std::filesystem::path jpeg = folder / "jpeg";
  makeFolder(jpeg);
  writeFile(jpeg / "baseline_64x48.jpg", encodeJpeg(littleScene(64, 48), {.quality = 75}));
  writeFile(jpeg / "progressive_64x48.jpg",
            encodeJpeg(littleScene(64, 48), {.quality = 75, .progressive = true}));
  writeFile(jpeg / "grayscale_48x32.jpg",
            encodeJpeg(littleScene(48, 32), {.quality = 75, .grayscale = true}));
  writeFile(jpeg / "one_pixel.jpg", encodeJpeg(littleScene(1, 1), {.fullColorResolution = true}));

  const std::filesystem::path wav = folder / "wav";
  makeFolder(wav);
  writeFile(wav / "mono_8bit.wav", encodeWav(beep("A4:0.5", 8000), 1, 8000, 8));
  writeFile(wav / "mono_16bit.wav", encodeWav(beep("C5:0.5", 8000), 1, 8000, 16));
  writeFile(wav / "mono_ima_adpcm.wav", encodeImaAdpcmWav(beep("E5:0.5", 8000), 8000));
  const std::vector<float> left = beep("C5:0.5", 11025);
  const std::vector<float> right = beep("G5:0.5", 11025);
  std::vector<float> stereo;
  // Interleaves left before right and stops at the shorter note, so that no frame lacks a channel.
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    stereo.insert(stereo.end(), {left[i], right[i]});
  }
  writeFile(wav / "stereo_16bit.wav", encodeWav(stereo, 2, 11025, 16));
}
