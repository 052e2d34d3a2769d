// Reads a JPEG file's markers up to its first scan and refuses it as the desktop's decoder would:
// the browser decodes pictures, but says nothing about why it cannot. Also the limits every view
// decodes within, and the EXIF orientation the picture is shown turned by.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

// What a decoder may hold of one picture. Only pictures that need whole-image buffers (progressive
// or multi-scan ones) come near it: it takes a progressive photo of 40 to 80 megapixels, and the
// decoder refuses a larger one (error #49, no backing store) instead of taking gigabytes.
constexpr long kJpegDecoderMemoryLimit = 256L << 20;

// The largest picture any view decodes, in pixels: a decoder that holds the whole frame (as the
// Windows one does, at four bytes a pixel) stays within the memory limit. A larger picture is
// refused on every view with the same message, naming the file, before it is decoded.
constexpr long long kMaxPicturePixels = 64'000'000;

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

// The size the frame header gives the picture as stored, and how it is to be turned to be seen (an
// EXIF orientation, 1 to 8): the first EXIF block decides, one that says nothing usable leaves 1.
struct JpegHeader {
  int width = 0;
  int height = 0;
  int orientation = 1;
  // Where in the file the orientation's 16-bit value lies, in the block's byte order (0 when no
  // value gave it): a decoder that turns pictures by itself is handed the file with 1 written there.
  std::size_t orientationAt = 0;
  bool orientationBigEndian = false;
};

// Throws PictureError "JPEG error #<n>" when the header up to the first scan is one the decoder refuses,
// and FileError (refuseTooLarge) for a picture larger than kMaxPicturePixels, at the point the
// desktop's decoder has read the header; returns the header when the picture can be handed to a
// decoder. Data cut short reads as the end of the image, as the decoder reads it. `path` is the
// file's name as the game asked for it, for the message.
JpegHeader checkJpegHeader(std::span<const unsigned char> data, const std::string& path);

// How much of a picture's start a view reads to judge its header: a header ends where the first
// scan starts, within this many bytes in all but odd files.
constexpr std::size_t kJpegHeaderWindow = 256 * 1024;

// checkJpegHeader on a file's first bytes (`whole` when they are all of it). A start refused once
// it ran out, and that is not the whole file, was only cut short there: then more of the file,
// which `readMore` gives (all of it where the view can hold that), decides, as the desktop's
// decoder, reading on, decides. A start refused before its end is refused whatever follows.
JpegHeader checkJpegHeaderOfStart(std::span<const unsigned char> start, bool whole,
                                  const std::function<std::vector<unsigned char>()>& readMore,
                                  const std::string& path);

// Throws FileError naming the file when a width x height picture is larger than any view
// decodes.
void refuseTooLarge(const std::string& path, long long width, long long height);
