// Sample pictures and sounds for the media tests, fuzz seeds and benchmarks, beyond what the
// drawing kit and the wave writer make.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/kit/canvas.h"

// A width x height picture whose pixel (x, y) is paint(x, y).
Image paintedImage(int width, int height, const std::function<Rgb(int x, int y)>& paint);

// Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
Image quadrantImage(int width, int height);

// The picture as a CMYK JPEG, or a YCCK one, stored inverted as Adobe writes them (the drawing
// kit writes YCbCr and gray only).
std::vector<unsigned char> encodeCmykJpeg(const Image& image, bool ycck);

// The same JPEG with its frame header claiming width x height: its image data then ends early.
std::vector<unsigned char> claimSize(std::vector<unsigned char> jpeg, int width, int height);

// Seconds of silence as a WAVE file of the given layout.
std::vector<unsigned char> silentWav(double seconds, int channels, int sampleRate, int bitsPerSample);

// A RIFF WAVE file whose format chunk describes no sound (no channels, an unknown encoding).
std::vector<unsigned char> brokenHeaderWav();

// A short silent WAVE file whose RIFF and data sizes claim some 4 GiB.
std::vector<unsigned char> wavClaimingGigabytes();

// Bytes as they go to TempDirectory::write.
inline std::string_view asText(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
