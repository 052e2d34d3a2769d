// Draws the built-in artwork: the window's background, the first picture under the tiles and the icon.
#pragma once

#include "art/kit/canvas.h"

// Drawn afresh at `scale` times the pixels each way, for dense screens.
Image drawBackground(int scale = 1);    // 379 x 462 at scale 1
Image drawFirstPicture(int scale = 1);  // 320 x 320 at scale 1
// The icon drawn afresh at any size, its round corners transparent: the desktop's icons.
Image drawIcon(int size);
// The window's own icon, 16 x 16 on the night's purple (the built-in pictures carry no alpha).
Image drawWindowIcon();
