// The artwork built into the program, as pictures whose rows lie in the program itself.
#pragma once

#include "core/bitmap.h"

BitmapPtr backgroundPicture();  // 379 x 462
BitmapPtr firstPicture();       // 320 x 320
BitmapPtr iconPicture();        // 16 x 16
