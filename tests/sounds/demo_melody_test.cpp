// The demo's melodies as IMA ADPCM, read back by the game's own reader: the same rate and length, and
// the same sound within the small error of the encoding, at a quarter of 16-bit PCM's size.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/wave_reader.h"
#include "demo/wav_writer.h"

namespace {

constexpr int kRate = 22050;

// Notes of a scale, a quarter of a second each, with a few harmonics, struck and dying away, as
// the demo's tunes are.
std::vector<float> melody() {
  const double notes[] = {261.6, 293.7, 329.6, 349.2, 392.0, 440.0, 493.9, 523.3, 392.0, 329.6, 261.6, 196.0};
  std::vector<float> samples;
  for (double frequency : notes) {
    for (int i = 0; i < kRate / 4; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double envelope = std::min(1.0, t * 200) * std::exp(-t * 6);
      double value = 0;
      for (int harmonic = 1; harmonic <= 4; ++harmonic)
        value += std::sin(2 * std::numbers::pi * frequency * harmonic * t) / (harmonic * harmonic);
      samples.push_back(static_cast<float>(0.6 * envelope * value));
    }
  }
  return samples;
}

}  // namespace

TEST(DemoMelody, ImaAdpcmKeepsTheSoundAtAQuarterOfItsSize) {
  const std::vector<float> samples = melody();
  const std::vector<unsigned char> file = encodeImaAdpcmWav(samples, kRate);
  const PcmSound sound = decodeWave(file, "melody.wav");
  EXPECT_EQ(sound.sampleRate, kRate);
  ASSERT_EQ(sound.channels, 1);
  // Whole blocks: the last one is filled out with silence.
  ASSERT_GE(sound.frames(), samples.size());
  EXPECT_LT(sound.frames(), samples.size() + 1017);
  for (std::size_t i = samples.size(); i < sound.frames(); ++i) ASSERT_LE(std::abs(sound.samples[i]), 64) << i;

  double signal = 0, noise = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double want = std::lround(samples[i] * 32767.0);
    signal += want * want;
    noise += (sound.samples[i] - want) * (sound.samples[i] - want);
  }
  const double snr = 10 * std::log10(signal / noise);
  RecordProperty("snr_db", std::to_string(snr));
  EXPECT_GT(snr, 30) << "signal to noise " << snr << " dB";
  EXPECT_LT(file.size(), samples.size() * 2 / 3.5);
}
