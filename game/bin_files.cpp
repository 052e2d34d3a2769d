// The names of the Bin folder's files, and their list in the order a game needs them.
#include "game/bin_files.h"

#include <algorithm>

std::string picturePath(int number) { return "Bin/Image/" + std::to_string(number) + ".jpg"; }
std::string melodyPath(int number) { return "Bin/Melody/" + std::to_string(number) + ".wav"; }

// A store is asked with "/".
static std::string slashed(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::vector<std::string> tapSounds() {
  return {slashed(kRightSound), slashed(kWrongSound), slashed(kGoSound)};
}

std::vector<std::string> binFiles() {
  std::vector<std::string> files = tapSounds();
  for (int n = 0; n < kRoundPictures; ++n) {
    files.push_back(picturePath(n));
    files.push_back(melodyPath(n));
  }
  files.push_back(picturePath(kFinalPicture));
  files.push_back(slashed(kVictorySound));
  return files;
}
