// Plays notes on a few soft instruments into a buffer of samples.
#include "demo/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Partial {
  double ratio;  // to the note's frequency
  double level;
};

struct Instrument {
  std::vector<Partial> partials;
  double attack;   // seconds to full loudness
  double decay;    // seconds for the sound to fall to about a third while held
  double gate;     // the part of a note's length it is held before letting go
  double release;  // seconds to silence after letting go
  double vibrato;  // depth, as a fraction of the frequency
};

Instrument instrumentFor(Voice voice) {
  switch (voice) {
    case Voice::MusicBox: return {{{1, 1}, {2, 0.3}, {3, 0.08}, {4, 0.04}}, 0.004, 0.7, 0.95, 0.12, 0};
    case Voice::Flute: return {{{1, 1}, {2, 0.18}, {3, 0.06}}, 0.05, 3.0, 0.88, 0.09, 0.003};
    case Voice::Bell: return {{{1, 1}, {2, 0.45}, {3, 0.2}, {4.2, 0.12}}, 0.002, 0.25, 1.0, 0.05, 0};
    case Voice::Hum: return {{{1, 1}, {2, 0.12}}, 0.02, 0.35, 0.95, 0.05, 0};
    case Voice::Horn:
      return {{{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.16}, {5, 0.08}}, 0.035, 2.5, 0.93, 0.14, 0.002};
  }
  return {};
}

constexpr float kPeak = 0.7f;
constexpr double kVibratoRate = 5.0;  // swings a second

}  // namespace

std::vector<float> render(std::span<const Note> notes, double beatsPerMinute, Voice voice, int sampleRate) {
  const Instrument instrument = instrumentFor(voice);
  const double secondsPerBeat = 60.0 / beatsPerMinute;
  const double length = totalBeats(notes) * secondsPerBeat + instrument.release;
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * sampleRate)), 0.0f);

  double start = 0;
  for (const Note& note : notes) {
    const double held = note.beats * secondsPerBeat * instrument.gate;
    const double gain = 1.0 / std::sqrt(std::max<std::size_t>(1, note.pitches.size()));
    for (int pitch : note.pitches) {
      const double frequency = 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
      const auto first = static_cast<std::size_t>(start * sampleRate);
      const auto count = static_cast<std::size_t>((held + instrument.release) * sampleRate);
      for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double envelope = std::min(1.0, t / instrument.attack) * std::exp(-t / instrument.decay);
        if (t > held) {
          envelope *= std::max(0.0, 1.0 - (t - held) / instrument.release);
        }
        // The phase of a tone whose pitch swings by the vibrato depth five times a second.
        const double phase = 2 * std::numbers::pi * frequency * t +
                             frequency * instrument.vibrato / kVibratoRate *
                                 (1 - std::cos(2 * std::numbers::pi * kVibratoRate * t));
        double value = 0;
        for (const Partial& partial : instrument.partials) {
          value += partial.level * std::sin(partial.ratio * phase);
        }
        samples[first + i] += static_cast<float>(gain * envelope * value);
      }
    }
    start += note.beats * secondsPerBeat;
  }

  float loudest = 0;
  for (float sample : samples) {
    loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest > 0) {
    for (float& sample : samples) {
      sample *= kPeak / loudest;
    }
  }
  return samples;
}
