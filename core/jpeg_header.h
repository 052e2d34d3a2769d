// Reads a JPEG file's markers up to its first scan and refuses it as the desktop's decoder would:
// the browser decodes pictures, but says nothing about why it cannot.
#pragma once

#include <span>

// The decoder's error numbers for the faults a header can have.
enum JpegHeaderError {
  kJpegBadComponentId = 5,
  kJpegBadHuffTable = 8,
  kJpegBadLength = 11,
  kJpegBadMcuSize = 13,
  kJpegBadPrecision = 15,
  kJpegBadProgression = 16,
  kJpegBadSampling = 18,
  kJpegComponentCount = 26,
  kJpegConversionNotImpl = 27,
  kJpegDacIndex = 28,
  kJpegDacValue = 29,
  kJpegDhtIndex = 30,
  kJpegDqtIndex = 31,
  kJpegEmptyImage = 32,
  kJpegFractSampleNotImpl = 38,
  kJpegImageTooBig = 41,
  kJpegInputEmpty = 42,
  kJpegNoBackingStore = 49,
  kJpegNoImage = 51,
  kJpegNoQuantTable = 52,
  kJpegNoSoi = 53,
  kJpegSofDuplicate = 58,
  kJpegSofNoSos = 59,
  kJpegSofUnsupported = 60,
  kJpegSoiDuplicate = 61,
  kJpegSosNoSof = 62,
  kJpegUnknownMarker = 68,
};

// The size the frame header gives the picture.
struct JpegFrameSize {
  int width = 0;
  int height = 0;
};

// Throws EJPEG "JPEG error #<n>" when the header up to the first scan is one the decoder refuses;
// returns the frame's size when the picture can be handed to a decoder. Data cut short reads as the
// end of the image, as the decoder reads it.
JpegFrameSize checkJpegHeader(std::span<const unsigned char> data);
