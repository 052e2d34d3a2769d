// Writes the demo's Bin folder: the pictures in Bin/Image and the melodies and game sounds in Bin/Melody.
#pragma once

#include <filesystem>

// Creates <folder>/Bin/Image/{0..24,26}.jpg and <folder>/Bin/Melody/{0..24,01,02,03,26}.wav.
// Throws std::runtime_error when anything cannot be written.
void writeDemoContent(const std::filesystem::path& folder);
