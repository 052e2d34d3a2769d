// kelmora-art: draws the built-in artwork and writes it as .jpg files plus a C++ source holding their bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "tools/file_output.h"
#include "tools/jpeg_writer.h"

namespace {

struct Artwork {
  const char* file;
  const char* array;
  const char* function;
  std::vector<unsigned char> jpeg;
};

std::string byteArray(const Artwork& art) {
  std::string text = "const unsigned char " + std::string(art.array) + "[] = {";
  char hex[8];
  for (std::size_t i = 0; i < art.jpeg.size(); ++i) {
    std::snprintf(hex, sizeof hex, "0x%02x,", art.jpeg[i]);
    text += (i % 16 == 0 ? "\n    " : " ");
    text += hex;
  }
  return text + "\n};\n";
}

std::string cppSource(const std::vector<Artwork>& artwork) {
  std::string text =
      "// The built-in artwork as JPEG bytes, written at build time by kelmora-art: do not edit.\n"
      "#include \"assets/builtin_art.h\"\n\nnamespace {\n\n";
  for (const Artwork& art : artwork) {
    text += byteArray(art) + "\n";
  }
  text += "}  // namespace\n\n";
  for (const Artwork& art : artwork) {
    text +=
        "std::span<const unsigned char> " + std::string(art.function) + "() { return " + art.array + "; }\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelmora-art <output-folder>\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    makeFolder(folder);
    const std::vector<Artwork> artwork{
        {"background.jpg", "kBackground", "backgroundJpeg", encodeJpeg(drawBackground(), {.quality = 90})},
        {"first_picture.jpg", "kFirstPicture", "firstPictureJpeg",
         encodeJpeg(drawFirstPicture(), {.quality = 92, .fullColorResolution = true})},
        {"icon.jpg", "kIcon", "iconJpeg",
         encodeJpeg(drawIcon(), {.quality = 98, .fullColorResolution = true})},
    };
    for (const Artwork& art : artwork) {
      writeFile(folder / art.file, art.jpeg);
    }
    writeFile(folder / "builtin_art.cpp", cppSource(artwork));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelmora-art: %s\n", error.what());
    return 1;
  }
  return 0;
}
