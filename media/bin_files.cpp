// The names of the Bin folder's files, and their list in the order a game needs them.
#include "media/bin_files.h"

#include <algorithm>

std::string picturePath(const std::string& name) { return "Bin/Image/" + name + ".jpg"; }
std::string melodyPath(const std::string& name) { return "Bin/Melody/" + name + ".wav"; }

// A store is asked with "/".
static std::string slashed(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::vector<std::string> tapSounds() { return {slashed(kRightSound), slashed(kWrongSound), slashed(kGoSound)}; }

std::vector<std::string> binFiles() {
  std::vector<std::string> files = tapSounds();
  for (int n = 0; n < kRoundPictures; ++n) {
    files.push_back(picturePath(std::to_string(n)));
    files.push_back(melodyPath(std::to_string(n)));
  }
  files.push_back(picturePath(std::to_string(kFinalPicture)));
  files.push_back(slashed(kVictorySound));
  return files;
}
