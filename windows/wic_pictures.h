// Pictures on Windows: the header checked as the desktop's decoder checks it, then decoded by the
// Windows Imaging Component and scaled by the core's resampler to the size they are shown at.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/services.h"

// Called on the game thread, whose COM apartment it joins.
class WicPictureLoader : public PictureLoader {
 public:
  // From now on until stopHolding(), a picture's file is read and its header checked at once, but
  // its decode is put off (core/services.h): until then the picture has no pixels, and the window
  // shows the picture before it in its place. The picture under the board at start-up is covered
  // by the tiles, and waits so for the window's first frame.
  void hold();
  // The numbers of the decodes held, in the order their pictures were loaded; none is held after.
  std::vector<int> stopHolding();
  // PictureError "JPEG error #<n>" for a picture the desktop's decoder refuses; FileError for one
  // larger than any view decodes, and when the file cannot be opened or read.
  BitmapPtr loadFile(const std::string& path, int width, int height) override;
  // Decodes a picture held, into the picture loadFile returned; throws as loadFile would have.
  void decodeWaiting(int number) override;

 private:
  bool holding_ = false;
  int lastNumber_ = 0;
  std::map<int, std::function<void()>> held_;  // the decodes held back, each into its picture
};
