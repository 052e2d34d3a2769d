// The names of the Bin folder's files, and their list in the order a game needs them.
#include "media/bin_files.h"

#include <algorithm>

const char* const kGoSound = "Bin\\Melody\\01.wav";
const char* const kWrongSound = "Bin\\Melody\\02.wav";
const char* const kRightSound = "Bin\\Melody\\03.wav";
const char* const kVictorySound = "Bin\\Melody\\26.wav";

std::string picturePath(const std::string& name) { return "Bin/Image/" + name + ".jpg"; }
std::string melodyPath(const std::string& name) { return "Bin/Melody/" + name + ".wav"; }

// The fixed names are written with "\\", as the game has always named them; a store is asked with "/".
static std::string slashed(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::vector<std::string> binFiles() {
  std::vector<std::string> files{slashed(kRightSound), slashed(kWrongSound), slashed(kGoSound)};
  for (int n = 0; n < kRoundPictures; ++n) {
    files.push_back(picturePath(std::to_string(n)));
    files.push_back(melodyPath(std::to_string(n)));
  }
  files.push_back(picturePath(std::to_string(kFinalPicture)));
  files.push_back(slashed(kVictorySound));
  return files;
}
