// kelmora-art: draws the built-in artwork and writes it as a C++ source holding its RGB rows, the
// desktop's icons as PNG files, each size drawn afresh, or the pictures as image files for the browser.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "art/kit/file_output.h"
#include "art/kit/jpeg_writer.h"
#include "art/kit/png_writer.h"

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
      "#include \"art/builtin_art.h\"\n\nnamespace {\n\n";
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

// Writes <folder>/<size>.png for every size given.
void writeIcons(const std::filesystem::path& folder, const std::vector<std::string>& sizes) {
  makeFolder(folder);
  for (const std::string& text : sizes) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
      throw std::invalid_argument("an icon size from 16 to 1024 was expected, not " + text);
    }
    writeFile(folder / (text + ".png"), encodePng(drawIcon(size)));
  }
}

// The browser decodes the artwork itself: the same drawings as image files, once as the desktop
// shows them and once drawn afresh at twice the pixels for dense screens (name@2x). Both are JPEG:
// the sky, which a phone paints first, comes in a fifth of its bytes as PNG, and at quality 75 in
// one round trip of a new connection (13 kB at twice the pixels), its soft glows unchanged to the eye.
void writeImageFiles(const std::filesystem::path& folder) {
  makeFolder(folder);
  for (const int scale : {1, 2}) {
    const std::string suffix = scale == 1 ? "" : "@" + std::to_string(scale) + "x";
    writeFile(folder / ("background" + suffix + ".jpg"), encodeJpeg(drawBackground(scale), {.quality = 75}));
    writeFile(folder / ("first" + suffix + ".jpg"),
              encodeJpeg(drawFirstPicture(scale), {.quality = 92, .fullColorResolution = true}));
  }
}

void writeBuiltinArt(const std::filesystem::path& folder) {
  makeFolder(folder);
  const std::vector<Artwork> artwork{
      {"kBackground", "backgroundPicture", drawBackground()},
      {"kFirstPicture", "firstPicture", drawFirstPicture()},
      {"kIcon", "iconPicture", drawWindowIcon()},
  };
  writeFile(folder / "builtin_art.cpp", cppSource(artwork));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool icons = args.size() >= 3 && args[0] == "--icons";
  const bool files = args.size() == 2 && args[0] == "--files";
  if (!icons && !files && args.size() != 1) {
    std::fprintf(stderr,
                 "usage: kelmora-art <output-folder>\n"
                 "       kelmora-art --icons <output-folder> <size>...\n"
                 "       kelmora-art --files <output-folder>\n");
    return 2;
  }
  try {
    if (icons) {
      writeIcons(args[1], {args.begin() + 2, args.end()});
    } else if (files) {
      writeImageFiles(args[1]);
    } else {
      writeBuiltinArt(args[0]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelmora-art: %s\n", error.what());
    return 1;
  }
  return 0;
}
