// Encodes a canvas picture as PNG bytes: RGB, or RGBA when it carries an alpha channel.
#pragma once

#include <vector>

#include "art/kit/canvas.h"

std::vector<unsigned char> encodePng(const Image& image);
