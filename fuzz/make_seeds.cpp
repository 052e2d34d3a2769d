// Writes the fuzz seeds the demo generator's set lacks: odd colour spaces, odd shapes, files cut
// short or claiming more than they hold, and sounds the WAVE reader must refuse or read with care.
#include <filesystem>
#include <string>
#include <vector>

#include "art/kit/file_output.h"
#include "art/kit/jpeg_writer.h"
#include "tests/support/exif_block.h"
#include "tests/support/media_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path jpeg = std::filesystem::path(argv[1]) / "jpeg";
  const std::filesystem::path wav = std::filesystem::path(argv[1]) / "wav";
  makeFolder(jpeg);
  makeFolder(wav);

  const Image small = quadrantImage(40, 30);
  writeFile(jpeg / "cmyk.jpg", encodeCmykJpeg(small, false));
  writeFile(jpeg / "ycck.jpg", encodeCmykJpeg(small, true));
  writeFile(jpeg / "wide_strip.jpg", encodeJpeg(quadrantImage(700, 24)));  // shrunk across, enlarged down
  std::vector<unsigned char> cut = encodeJpeg(quadrantImage(64, 64));
  cut.resize(cut.size() * 2 / 3);
  writeFile(jpeg / "cut_short.jpg", cut);
  writeFile(jpeg / "claims_more.jpg", claimSize(encodeJpeg(small), 1000, 900));
  // Photos with their cameras' EXIF blocks: stood up from each side, in both byte orders, and a
  // block cut short.
  const std::vector<unsigned char> photo = encodeJpeg(quadrantImage(48, 32));
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const bool bigEndian = orientation % 2 == 0;
    writeFile(jpeg / ("exif_" + std::to_string(orientation) + ".jpg"),
              withSegment(photo, app1Segment(exifBlock(orientation, bigEndian))));
  }
  std::vector<unsigned char> cutBlock = exifBlock(6);
  cutBlock.resize(cutBlock.size() - 20);
  writeFile(jpeg / "exif_cut.jpg", withSegment(photo, app1Segment(cutBlock)));

  writeFile(wav / "broken_header.wav", brokenHeaderWav());
  writeFile(wav / "too_short.wav", std::string_view("8 bytes!"));
  writeFile(wav / "rate_4mhz.wav", silentWav(800.0 / 4194240, 1, 4194240, 16));
  writeFile(wav / "claims_gigabytes.wav", wavClaimingGigabytes());
  return 0;
}
