// The unpacked Debian package played as its menu entry starts it: the program its Exec names,
// started in the folder its Path names, shows a picture of the installed Bin after a right answer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/desktop/e2e/play_fixture.h"

namespace {

// A key's value in the desktop entry's main group; empty when it is missing.
std::string entryValue(const std::filesystem::path& entry, const std::string& key) {
  std::ifstream in(entry);
  bool mainGroup = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('[')) mainGroup = line == "[Desktop Entry]";
    if (mainGroup && line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

using InstalledPlay = PlayFixture;

TEST_F(InstalledPlay, TheMenuEntryStartsTheGameOnTheInstalledPictures) {
  const std::filesystem::path root = KELMORA_PACKAGE_ROOT;
  const std::filesystem::path entry = root / std::filesystem::path(KELMORA_DESKTOP_ENTRY).relative_path();
  const std::string program = entryValue(entry, "Exec"), folder = entryValue(entry, "Path");
  ASSERT_TRUE(program.starts_with('/') && folder.starts_with('/'))
      << entry << " says Exec=" << program << " Path=" << folder;
  const std::filesystem::path installed = root / folder.substr(1);

  ASSERT_NO_FATAL_FAILURE(start((root / program.substr(1)).string(), installed));
  ASSERT_GT(pictures_.size(), 25u) << "the package has no Bin of pictures in " << installed;
  const int picture = answerUntilAWrongTry();
  ASSERT_GE(picture, 0);
  EXPECT_NE(pictures_[picture].name, "the built-in picture");
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a message box came up";
  EXPECT_EQ(close(), 0);
}

}  // namespace
