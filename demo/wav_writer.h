// Encodes samples as a RIFF WAVE file of plain PCM.
#pragma once

#include <span>
#include <vector>

// `samples` run from -1 to 1 (louder is clipped), channels interleaved. 8-bit PCM is stored unsigned,
// 16-bit signed little-endian, as WAVE requires.
std::vector<unsigned char> encodeWav(std::span<const float> samples, int channels, int sampleRate,
                                     int bitsPerSample);
