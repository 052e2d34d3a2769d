// The compressed sample encodings a WAVE file may hold: G.711 µ-law and A-law, IMA ADPCM and MS
// ADPCM, each decoded to 16-bit samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

std::int16_t muLawSample(std::uint8_t code);
std::int16_t aLawSample(std::uint8_t code);

// Frames a block of `bytes` bytes holds (a last block may be cut short), for `channels` channels.
std::size_t imaBlockFrames(std::size_t bytes, int channels);
std::size_t msBlockFrames(std::size_t bytes, int channels);

// One channel of IMA ADPCM: the last sample and the index of its step; each nibble gives the next.
struct ImaDecoder {
  int sample = 0;
  int index = 0;
  std::int16_t next(int nibble);
};

// Decodes the first `frames` frames of one block into `out`, channels interleaved; `frames` is at
// most what the block holds.
void decodeImaBlock(std::span<const std::uint8_t> block, int channels, std::size_t frames, std::int16_t* out);

// The predictor pairs an MS ADPCM file lists, or the seven every encoder uses when it lists none.
struct MsCoefficients {
  std::vector<std::int16_t> first, second;
};
MsCoefficients standardMsCoefficients();
// False when the block names a predictor the file does not list: nothing is decoded then.
bool decodeMsBlock(std::span<const std::uint8_t> block, int channels, std::size_t frames,
                   const MsCoefficients& coefficients, std::int16_t* out);
