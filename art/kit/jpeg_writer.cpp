// Encodes a canvas picture as JPEG bytes with libjpeg.
#include "art/kit/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <stdexcept>

// Checks the picture's size, sets up libjpeg, feeds it one row at a time and returns a copy of the
// bytes it collected in memory. The alpha channel is ignored. Settings must be complete before
// compression starts, and the defaults come first because they overwrite later choices.
std::vector<unsigned char> encodeJpeg(const Image& image, const JpegOptions& options) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
    throw std::invalid_argument("cannot encode an empty or inconsistent picture");
  }
  // libjpeg's default error handler prints the message and ends the program with a failure code.
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output and updates both variables, so they must outlive the compression;
  // the buffer is ours to free.
  jpeg_mem_dest(&cinfo, &buffer, &size);

  const int channels = options.grayscale ? 1 : 3;
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = channels;
  cinfo.in_color_space = options.grayscale ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, which therefore has to be set already.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, options.quality, TRUE);
  cinfo.optimize_coding = TRUE;
  if (options.fullColorResolution && !options.grayscale) {
    // By default brightness is sampled 2 x 2 against 1 x 1 for the colour parts; lowering it to 1
    // x 1 puts all three at full resolution.
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
  }
  if (options.progressive) {
    jpeg_simple_progression(&cinfo);
  }
  jpeg_start_compress(&cinfo, TRUE);

  std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * channels);
  while (cinfo.next_scanline < cinfo.image_height) {
    const unsigned char* source = &image.rgb[static_cast<std::size_t>(cinfo.next_scanline) * image.width * 3];
    if (options.grayscale) {
      for (int x = 0; x < image.width; ++x) {
        const unsigned char* p = source + x * 3;
        // The weights add up to 1000 and the 500 rounds to nearest, so white stays exactly 255.
        row[x] = static_cast<unsigned char>((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
      }
    } else {
      row.assign(source, source + row.size());
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);

  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}
