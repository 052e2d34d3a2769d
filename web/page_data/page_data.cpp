// kelmora-page-data: writes what the page's build takes from the core into one folder: the theme as
// style sheet variables (theme.css) and as data (theme.json), and the Bin folder's file names
// (bin_files.json), which the page needs before the game has loaded.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/form.h"
#include "core/controls.h"
#include "core/theme.h"
#include "game/bin_files.h"

namespace {

// The controls' default font, which everything the page draws around the form takes too.
const TFont kDefaultFont{};

std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// A JSON array of texts.
std::string texts(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) json += (json.size() > 1 ? ", " : "") + inQuotes(item);
  return json + "]";
}

std::string styleSheet() {
  std::string css =
      "/* The game's theme, written by kelmora-page-data from the core's: edit that, not this. */\n:root {\n";
  for (const ThemeColour& c : kTheme)
    css += "  --" + std::string(c.name) + ": " + hexColour(c.colour) + ";\n";
  css += "  --formColour: " + hexColour(kFormColour) + ";\n";
  css += "  --face: " + inQuotes(faceWithoutWindowsFonts(kDefaultFont.Name)) + ";\n";
  css += "  --faceHeight: " + std::to_string(kDefaultFont.Height) + "px;\n";
  return css + "}\n";
}

std::string themeData() {
  std::string json = "{\n  \"colours\": {";
  const char* comma = "";
  for (const ThemeColour& c : kTheme) {
    json += std::string(comma) + "\n    " + inQuotes(c.name) + ": " + inQuotes(hexColour(c.colour));
    comma = ",";
  }
  json += "\n  },\n  \"formColour\": " + inQuotes(hexColour(kFormColour)) + ",\n";
  json += "  \"face\": " + inQuotes(faceWithoutWindowsFonts(kDefaultFont.Name)) + ",\n";
  json += "  \"faceHeight\": " + std::to_string(kDefaultFont.Height) + ",\n  \"standIns\": {";
  comma = "";
  for (const FaceStandIn& s : kFaceStandIns) {
    json += std::string(comma) + "\n    " + inQuotes(s.named) + ": " + inQuotes(s.standIn);
    comma = ",";
  }
  return json + "\n  }\n}\n";
}

// Every picture, then every sound, in the order a teacher reads them: the rounds' by number, then the
// others by name.
std::vector<std::string> pictureFiles() {
  std::vector<std::string> all;
  for (int n = 0; n < kRoundPictures; ++n) all.push_back(picturePath(n));
  all.push_back(picturePath(kFinalPicture));
  return all;
}

std::vector<std::string> soundFiles() {
  std::vector<std::string> others = tapSounds();
  others.push_back(melodyPath(kFinalPicture));
  std::sort(others.begin(), others.end());
  std::vector<std::string> all;
  for (int n = 0; n < kRoundPictures; ++n) all.push_back(melodyPath(n));
  all.insert(all.end(), others.begin(), others.end());
  return all;
}

// The rounds' pictures with their melodies by number, the final's, the sounds a tap may play, every
// picture and every sound as a teacher reads them, every file in the order a game needs them, and
// the course's file.
std::string binData() {
  std::string json = "{\n  \"rounds\": [";
  for (int n = 0; n < kRoundPictures; ++n) {
    json += std::string(n ? "," : "") + "\n    " + texts({picturePath(n), melodyPath(n)});
  }
  json += "\n  ],\n  \"final\": " + texts({picturePath(kFinalPicture), melodyPath(kFinalPicture)}) + ",\n";
  json += "  \"tapSounds\": " + texts(tapSounds()) + ",\n";
  json += "  \"pictures\": " + texts(pictureFiles()) + ",\n";
  json += "  \"sounds\": " + texts(soundFiles()) + ",\n";
  std::string course = kCourseFile;
  std::replace(course.begin(), course.end(), '\\', '/');
  json += "  \"course\": " + inQuotes(course) + ",\n";
  return json + "  \"files\": " + texts(binFiles()) + "\n}\n";
}

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelmora-page-data <output-folder>\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder / "theme.css", styleSheet());
    write(folder / "theme.json", themeData());
    write(folder / "bin_files.json", binData());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelmora-page-data: %s\n", error.what());
    return 1;
  }
  return 0;
}
