// The largest sound file the game plays, and what it says of a larger one: every view holds a whole
// sound in memory while it plays, and a melody never needs this much.
#pragma once

#include <cstdint>
#include <string>

constexpr int kMaxSoundMiB = 64;
constexpr std::int64_t kMaxSoundBytes = std::int64_t{kMaxSoundMiB} << 20;

// The error box's text for a sound file larger than kMaxSoundBytes.
inline std::string soundTooLargeMessage(const std::string& path) {
  return "Cannot play file \"" + path + "\". It is larger than " + std::to_string(kMaxSoundMiB) + " MiB.";
}
