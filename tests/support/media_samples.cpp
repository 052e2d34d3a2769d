// Sample files: painted images, CMYK JPEGs from libjpeg's compressor, patched frame headers, WAVs.
#include "tests/support/media_samples.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// libjpeg's headers need FILE and size_t (<cstdio>) declared before them.
#include <jpeglib.h>

#include "demo/wav_writer.h"

Image paintedImage(int width, int height, const std::function<Rgb(int, int)>& paint) {
  Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3), {}};
  auto out = image.rgb.begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = paint(x, y);
      *out++ = c.r;
      *out++ = c.g;
      *out++ = c.b;
    }
  }
  return image;
}

Image quadrantImage(int width, int height) {
  return paintedImage(width, height, [width, height](int x, int y) {
    const bool right = x >= width / 2, bottom = y >= height / 2;
    if (!bottom) return right ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
    return right ? Rgb{255, 255, 0} : Rgb{0, 0, 255};
  });
}

std::vector<unsigned char> encodeCmykJpeg(const Image& image, bool ycck) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // a sample that cannot be written ends the program
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  if (ycck) jpeg_set_colorspace(&info, JCS_YCCK);
  jpeg_start_compress(&info, TRUE);

  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width) * 4);
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* rgb = &image.rgb[static_cast<std::size_t>(info.next_scanline) * image.width * 3];
    for (int x = 0; x < image.width; ++x, rgb += 3) {
      // Stored so that reading back, stored * K / 255, gives the colour again.
      const int k = std::max({rgb[0], rgb[1], rgb[2]});
      for (int c = 0; c < 3; ++c)
        row[x * 4 + c] = static_cast<JSAMPLE>(k == 0 ? 0 : (rgb[c] * 255 + k / 2) / k);
      row[x * 4 + 3] = static_cast<JSAMPLE>(k);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<unsigned char> jpeg(buffer, buffer + size);
  std::free(buffer);
  return jpeg;
}

std::vector<unsigned char> claimSize(std::vector<unsigned char> jpeg, int width, int height) {
  // After SOI, each marker is FF, its kind and a two-byte length. A frame header (SOF0 to SOF2)
  // goes on with the precision, then height and width, big-endian.
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const unsigned char kind = jpeg[at + 1];
    if (jpeg[at] == 0xFF && kind >= 0xC0 && kind <= 0xC2) {
      jpeg[at + 5] = static_cast<unsigned char>(height >> 8);
      jpeg[at + 6] = static_cast<unsigned char>(height);
      jpeg[at + 7] = static_cast<unsigned char>(width >> 8);
      jpeg[at + 8] = static_cast<unsigned char>(width);
      return jpeg;
    }
    at += 2 + ((jpeg[at + 2] << 8) | jpeg[at + 3]);
  }
  throw std::invalid_argument("no frame header in the JPEG");
}

std::vector<unsigned char> silentWav(double seconds, int channels, int sampleRate, int bitsPerSample) {
  const auto samples = static_cast<std::size_t>(seconds * sampleRate) * channels;
  return encodeWav(std::vector<float>(samples, 0.0f), channels, sampleRate, bitsPerSample);
}

std::vector<unsigned char> brokenHeaderWav() {
  std::vector<unsigned char> wav = silentWav(0.1, 1, 8000, 8);
  // The format chunk follows "RIFF", the size, "WAVE", "fmt " and its own size.
  constexpr std::size_t kFormatTag = 20, kChannels = 22;
  wav[kFormatTag] = 0x34;
  wav[kFormatTag + 1] = 0x12;
  wav[kChannels] = 0;
  return wav;
}

std::vector<unsigned char> wavClaimingGigabytes() {
  std::vector<unsigned char> wav = silentWav(0.1, 1, 8000, 8);
  // The RIFF size follows "RIFF"; the data size follows "data", after a format chunk of 16 bytes.
  constexpr std::size_t kRiffSize = 4, kDataSize = 40;
  for (std::size_t at : {kRiffSize, kDataSize})
    std::fill_n(wav.begin() + static_cast<std::ptrdiff_t>(at), 4, 0xF0);
  return wav;
}
