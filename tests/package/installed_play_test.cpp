// The unpacked Debian package played as its menu entry starts it: its Exec line, run as a launcher
// runs it for a user with no Bin of their own, shows a picture of the installed Bin after a right
// answer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/desktop/e2e/play_fixture.h"
#include "tests/package/desktop_entry.h"

namespace {

using InstalledPlay = PlayFixture;

TEST_F(InstalledPlay, TheMenuEntryStartsTheGameOnTheInstalledPictures) {
  const std::filesystem::path root = KELMORA_PACKAGE_ROOT;
  const std::filesystem::path entry = root / std::filesystem::path(KELMORA_DESKTOP_ENTRY).relative_path();
  std::vector<std::string> command = execArguments(entryValue(entry, "Exec"));
  ASSERT_FALSE(command.empty()) << entry << " has no Exec line";
  // The package is unpacked, not installed: the paths it holds are taken under its root.
  for (std::string& argument : command)
    if (argument.starts_with('/') && std::filesystem::exists(root / argument.substr(1)))
      argument = (root / argument.substr(1)).string();
  const std::filesystem::path installed = root / "usr/share/kelmora";

  // A user with no kelmora folder of their own, the game started from elsewhere.
  const std::filesystem::path elsewhere = emptyFolder();
  ::setenv("XDG_DATA_HOME", elsewhere.c_str(), 1);
  screen();
  pictures_ = picturesIn(installed);
  ASSERT_GT(pictures_.size(), 25u) << "the package has no Bin of pictures in " << installed;
  game_ = std::make_unique<Process>(command[0], elsewhere, std::vector(command.begin() + 1, command.end()));
  ASSERT_NO_FATAL_FAILURE(awaitWindow());
  const int picture = answerUntilAWrongTry();
  ASSERT_GE(picture, 0);
  EXPECT_NE(pictures_[picture].name, "the built-in picture");
  EXPECT_EQ(window_->windowsOnShow(), 1) << "a message box came up";
  EXPECT_EQ(close(), 0);
}

}  // namespace
