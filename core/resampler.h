// Scales a picture that arrives row by row to exactly the size it is shown at, turned as its EXIF
// orientation says, holding only the output rows in progress: a decoder can stream any size of
// picture through it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bitmap.h"

// One source position's share in one output position, along one axis.
struct Share {
  int source;
  int target;
  float weight;
};

// The shares of one axis grouped by source or by target: group g is shares[first[g]] up to
// shares[first[g + 1]].
struct Axis {
  std::vector<Share> shares;
  std::vector<int> first;
};

// Takes the source rows (packed 8-bit RGB) top to bottom: each is resampled across, then added
// with its weights to the output rows it falls in; an output row is finished into the picture as
// soon as its last source row is in. Shrinking, each output pixel averages the source span it
// covers, by overlap; enlarging, it interpolates linearly between the two nearest source pixels.
// The source rows come as stored; the picture is width x height as seen once turned and mirrored
// as the orientation (an EXIF number, 1 to 8) says: a picture stored on its side is scaled to
// height x width and then stood up.
class Resampler {
 public:
  Resampler(int sourceWidth, int sourceHeight, int width, int height, int orientation = 1);

  void addRow(const std::uint8_t* rgb);
  // The picture; rows no source row reached stay black.
  BitmapPtr picture();

 private:
  void finish(int target);
  BitmapPtr turned() const;

  int orientation_;
  int width_, height_;  // the output as stored, before it is turned
  bool sameSize_;
  Axis columns_;  // by output column
  Axis rows_;     // by source row
  int row_ = 0, done_ = 0, slots_ = 1;
  std::vector<float> across_;    // the current source row, resampled across
  std::vector<int> lastSource_;  // by output row: the last source row that falls in it
  std::vector<float> sums_;      // the output rows in progress, a ring of slots_ rows
  std::shared_ptr<Bitmap> bitmap_;
};
