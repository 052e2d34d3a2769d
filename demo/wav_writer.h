// Encodes samples as a RIFF WAVE file: plain PCM, or IMA ADPCM, a quarter of 16-bit PCM's size.
#pragma once

#include <span>
#include <vector>

// `samples` run from -1 to 1 (louder is clipped), channels interleaved. 8-bit PCM is stored unsigned,
// 16-bit signed little-endian, as WAVE requires.
std::vector<unsigned char> encodeWav(std::span<const float> samples, int channels, int sampleRate,
                                     int bitsPerSample);

// Mono `samples` (-1 to 1) as IMA ADPCM, 4 bits a sample, in blocks of the size Windows' own encoder
// chooses for the rate; the last block is filled out with silence.
std::vector<unsigned char> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate);
