// kelmora-art: draws the built-in artwork and writes it as a C++ source holding its RGB rows.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "tools/file_output.h"

namespace {

struct Artwork {
  const char* array;
  const char* function;
  Image image;
};

// The rows as one string literal, in pieces of 64 bytes: the compiler reads it far faster than a
// list of numbers, and the program uses it where it lies.
std::string byteArray(const Artwork& art) {
  std::string text = "const unsigned char " + std::string(art.array) + "[] =";
  char hex[8];
  for (std::size_t i = 0; i < art.image.rgb.size(); ++i) {
    if (i % 64 == 0) text += i == 0 ? "\n    \"" : "\"\n    \"";
    std::snprintf(hex, sizeof hex, "\\x%02x", art.image.rgb[i]);
    text += hex;
  }
  return text + "\";\n";
}

std::string cppSource(const std::vector<Artwork>& artwork) {
  std::string text =
      "// The built-in artwork as RGB rows, written at build time by kelmora-art: do not edit.\n"
      "#include \"assets/builtin_art.h\"\n\nnamespace {\n\n";
  for (const Artwork& art : artwork) {
    text += byteArray(art) + "\n";
  }
  text += "}  // namespace\n";
  for (const Artwork& art : artwork) {
    // The literal's closing zero is not a pixel.
    text += "\nBitmapPtr " + std::string(art.function) +
            "() {\n  static const BitmapPtr picture = builtinBitmap(" + std::to_string(art.image.width) +
            ", " + std::to_string(art.image.height) + ", {" + art.array + ", sizeof " + art.array +
            " - 1});\n  return picture;\n}\n";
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
        {"kBackground", "backgroundPicture", drawBackground()},
        {"kFirstPicture", "firstPicture", drawFirstPicture()},
        {"kIcon", "iconPicture", drawIcon()},
    };
    writeFile(folder / "builtin_art.cpp", cppSource(artwork));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelmora-art: %s\n", error.what());
    return 1;
  }
  return 0;
}
