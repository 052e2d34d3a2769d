// Writes a few small files for the fuzzers to start from.
#pragma once

#include <filesystem>

// JPEG seeds go to <folder>/jpeg, WAVE seeds to <folder>/wav; each file is at most a few KiB.
// Throws std::runtime_error when anything cannot be written.
void writeFuzzSeeds(const std::filesystem::path& folder);
