// How a photo is to be turned to stand as it was taken, read from the EXIF block its camera wrote.
#pragma once

#include <cstddef>
#include <span>

// The orientations by their EXIF numbers: how the stored rows are turned and mirrored to be seen.
enum ExifOrientation {
  kAsStored = 1,
  kMirrored = 2,          // left and right swapped
  kHalfTurn = 3,          // turned 180 degrees
  kUpsideDownMirror = 4,  // top and bottom swapped
  kTransposed = 5,        // mirrored along the top-left to bottom-right diagonal
  kQuarterRight = 6,      // seen turned 90 degrees clockwise
  kTransverse = 7,        // mirrored along the other diagonal
  kQuarterLeft = 8,       // seen turned 90 degrees anticlockwise
};

// What an APP1 segment's payload (the bytes after its length) says of the picture's orientation.
struct ExifOrientationTag {
  // 0 when the segment is not an EXIF block; kAsStored when it is one that says nothing usable
  // (cut short, its offsets pointing outside it, the tag of the wrong type or out of range).
  int orientation = 0;
  // Where in the payload the tag's 16-bit value lies, in the block's byte order, when it gave the
  // orientation; 0 otherwise.
  std::size_t valueAt = 0;
  bool bigEndian = false;
};

ExifOrientationTag exifOrientation(std::span<const unsigned char> app1);

// Orientations 5 to 8 stand the stored picture on its side: its width is seen as its height.
inline bool turnsSideways(int orientation) { return orientation >= kTransposed; }
