// Draws the built-in artwork: the window's background, the first picture under the tiles and the icon.
#pragma once

#include "tools/canvas.h"

Image drawBackground();    // 379 x 462
Image drawFirstPicture();  // 320 x 320
Image drawIcon();          // 16 x 16
