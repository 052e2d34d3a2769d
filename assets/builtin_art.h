// The artwork built into the program, as JPEG files held in memory.
#pragma once

#include <cstddef>
#include <span>

std::span<const unsigned char> backgroundJpeg();    // 379 x 462
std::span<const unsigned char> firstPictureJpeg();  // 320 x 320
std::span<const unsigned char> iconJpeg();          // 16 x 16
