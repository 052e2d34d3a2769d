// Benchmark of loading a picture file into the 320 x 320 image: our loader against Qt's two ways,
// and the peak memory of a picture claiming 8,000 x 8,000 pixels, the largest any view decodes.
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/services/jpeg_loader.h"
#include "tests/support/media_samples.h"
#include "art/kit/file_output.h"
#include "art/kit/jpeg_writer.h"

namespace {

constexpr int kSide = 320;
constexpr int kRuns = 15;
constexpr const char* kPeakMemoryMode = "--peak-memory";

// A 4000 x 3000 stand-in for a camera photo: a sky-to-ground gradient, a few soft shapes, sensor noise.
Image photoLikeImage() {
  constexpr int kWidth = 4000, kHeight = 3000;
  std::mt19937 noise(7);
  std::normal_distribution<float> grain(0.0f, 6.0f);
  const auto clampByte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
  struct Disc {
    float x, y, r, red, green, blue;
  };
  const Disc discs[] = {
      {1200, 900, 500, 250, 210, 90}, {3000, 2000, 700, 60, 120, 200}, {2200, 2600, 300, 180, 40, 60}};
  return paintedImage(kWidth, kHeight, [&](int x, int y) {
    const float t = static_cast<float>(y) / kHeight, u = static_cast<float>(x) / kWidth;
    float r = 90 + 120 * t + 20 * u, g = 140 + 60 * t - 30 * u, b = 230 - 150 * t;
    for (const Disc& d : discs) {
      const float dist = std::hypot(x - d.x, y - d.y);
      const float cover = std::clamp((d.r - dist) / 40.0f, 0.0f, 1.0f);  // soft edges
      r += cover * (d.red - r);
      g += cover * (d.green - g);
      b += cover * (d.blue - b);
    }
    if ((x / 250 + y / 250) % 7 == 0) r = g = b = (r + g + b) / 3;  // some flat gray tiles
    return Rgb{clampByte(r + grain(noise)), clampByte(g + grain(noise)), clampByte(b + grain(noise))};
  });
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// The peak resident size so far, in KiB.
long peakKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  throw std::runtime_error("no VmHWM in /proc/self/status");
}

// In a fresh process: how far loading the file raises the peak above where the process idles.
int reportPeakMemory(const char* path) {
  const long idle = peakKib();
  const BitmapPtr picture = JpegPictureLoader().loadFile(path, kSide, kSide);
  require(picture->Width == kSide, "the huge picture did not load");
  std::printf("%ld\n", peakKib() - idle);
  return 0;
}

long peakMemoryInFreshProcess(const std::filesystem::path& file) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' " + kPeakMemoryMode + " '" + file.string() + "'";
  FILE* child = ::popen(command.c_str(), "r");
  require(child != nullptr, "cannot start the memory probe");
  long kib = -1;
  const int read = std::fscanf(child, "%ld", &kib);
  require(::pclose(child) == 0 && read == 1, "the memory probe failed");
  return kib;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kPeakMemoryMode) return reportPeakMemory(argv[2]);
  QCoreApplication app(argc, argv);  // for Qt's image format plugins

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kelmora-bench-" + std::to_string(::getpid()));
  makeFolder(dir);
  const std::filesystem::path photo = dir / "photo.jpg", huge = dir / "huge.jpg";
  JpegOptions options;
  options.quality = 90;
  const std::vector<unsigned char> photoJpeg = encodeJpeg(photoLikeImage(), options);
  writeFile(photo, photoJpeg);
  writeFile(huge, claimSize(encodeJpeg(quadrantImage(16, 16)), 8000, 8000));

  const std::string path = photo.string();
  const QString qpath = QString::fromStdString(path);
  // Each run times the three back to back; the ratios are medians of each run's own ratios, so a
  // busy moment on a shared machine slows all three alike.
  std::vector<double> ours, qtScaled, qtFull, toScaled, toFull;
  for (int run = 0; run < kRuns; ++run) {
    ours.push_back(millisecondsOf([&] {
      require(JpegPictureLoader().loadFile(path, kSide, kSide)->Width == kSide, "our loader failed");
    }));
    qtScaled.push_back(millisecondsOf([&] {
      QImageReader reader(qpath);
      reader.setScaledSize(QSize(kSide, kSide));
      require(reader.read().width() == kSide, "Qt's scaled read failed");
    }));
    qtFull.push_back(millisecondsOf([&] {
      const QImage full(qpath);
      require(full.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).width() == kSide,
              "Qt's full decode failed");
    }));
    toScaled.push_back(ours.back() / qtScaled.back());
    toFull.push_back(ours.back() / qtFull.back());
  }
  std::printf("picture_load: 4000 x 3000 JPEG (%.1f MB, quality 90) to 320 x 320, median of %d runs\n",
              photoJpeg.size() / 1e6, kRuns);
  std::printf(
      "picture_load: ours %.1f ms, qt scaled %.1f ms (ratio %.2f, goal <= 1.0), "
      "qt full decode + smooth scale %.1f ms (ratio %.2f, goal <= 0.25)\n",
      median(ours), median(qtScaled), median(toScaled), median(qtFull), median(toFull));

  const long kib = peakMemoryInFreshProcess(huge);
  std::printf("picture_load: an 8,000 x 8,000 JPEG raises the peak by %.1f MiB above idle (goal < 32 MiB)\n",
              kib / 1024.0);
  std::filesystem::remove_all(dir);
  return 0;
}
