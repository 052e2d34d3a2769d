// The menu entry's choice of folder: installed into a prefix whose name holds blanks, quotes and
// the shell's own characters, its Exec line run as a launcher runs it starts the game in the user's
// kelmora folder of the XDG data home when a Bin is there, beside the demo Bin otherwise, and no
// path is ever read as a command.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/package/desktop_entry.h"
#include "tests/support/play_display.h"

namespace fs = std::filesystem;

namespace {

// Runs a command to its end; its exit status, and what it said in the message of a failure.
int run(const std::string& program, const fs::path& folder, const std::vector<std::string>& args,
        std::string* said = nullptr) {
  Process process(program, folder, args);
  const auto status = process.awaitExit(milliseconds(120000));
  if (said) *said = process.log();
  return status.value_or(-1);
}

class MenuEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    top_ = fs::temp_directory_path() / ("kelmora-entry-" + std::to_string(::getpid()));
    prefix_ = top_ / "a prefix $HOME \"quoted\" 'single' `x` ;&|<>*?#()%";
    fs::create_directories(prefix_);
    std::string said;
    ASSERT_EQ(run("cmake", top_, {"--install", KELMORA_BUILD_DIR, "--prefix", prefix_.string()}, &said), 0)
        << said;
    entry_ = prefix_ / "share/applications" / (std::string(KELMORA_APP_ID) + ".desktop");
    ASSERT_EQ(run("desktop-file-validate", top_, {entry_.string()}, &said), 0) << said;
    // The game stands in as a program that writes down the folder it was started in.
    const fs::path program = prefix_ / "bin/kelmora";
    fs::remove(program);
    std::ofstream(program) << "#!/bin/sh\npwd -P >\"$KELMORA_STARTED_IN\"\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  static void TearDownTestSuite() { fs::remove_all(top_); }

  // Runs the entry's Exec line for a user whose home is `home`, with XDG_DATA_HOME set to `dataHome`
  // (left unset when empty); the folder the program was started in.
  static std::string startedIn(const fs::path& home, const std::string& dataHome) {
    const fs::path written = top_ / "started-in";
    fs::remove(written);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("KELMORA_STARTED_IN", written.c_str(), 1);
    if (dataHome.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const std::vector<std::string> command = execArguments(entryValue(entry_, "Exec"));
    std::string said;
    EXPECT_EQ(run(command.at(0), home, std::vector(command.begin() + 1, command.end()), &said), 0) << said;
    std::ifstream in(written);
    std::string folder;
    std::getline(in, folder);
    return folder;
  }

  static inline fs::path top_, prefix_, entry_;
};

TEST_F(MenuEntry, StartsTheGameWhereTheUsersBinIsElseBesideTheDemoBin) {
  struct Case {
    const char* what;
    std::vector<std::string> made;  // folders (ending in /) and files made in the user's home
    std::string dataHome;           // XDG_DATA_HOME, under the home when relative to it; empty: unset
    std::string expected;           // under the home, or "demo" for the installed data folder
  };
  const char* const shell = "odd $(touch pwned) `touch pwned` \"q\" 'a' ; b";
  const std::vector<Case> cases = {
      {"no folder of the user's", {}, "", "demo"},
      {"a kelmora folder with no Bin", {".local/share/kelmora/Image/"}, "", "demo"},
      {"a file named Bin, not a folder", {".local/share/kelmora/Bin"}, "", "demo"},
      {"the user's Bin", {".local/share/kelmora/Bin/"}, "", ".local/share/kelmora"},
      {"a Bin in another letter case", {".local/share/kelmora/bIN/"}, "", ".local/share/kelmora"},
      {"XDG_DATA_HOME named", {"data/kelmora/Bin/", ".local/share/kelmora/Bin/"}, "/data", "data/kelmora"},
      {"XDG_DATA_HOME with no Bin in it", {".local/share/kelmora/Bin/"}, "/data", "demo"},
      {"a relative XDG_DATA_HOME, which does not count",
       {".local/share/kelmora/Bin/", "data/kelmora/Bin/"},
       "data",
       ".local/share/kelmora"},
      {"a data home whose name the shell would run",
       {std::string(shell) + "/kelmora/Bin/"},
       std::string("/") + shell,
       std::string(shell) + "/kelmora"},
  };
  const fs::path demo = fs::canonical(prefix_ / "share/kelmora");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path home = top_ / "home";
    fs::remove_all(home);
    fs::create_directories(home);
    for (const std::string& made : c.made) {
      if (made.ends_with('/')) {
        fs::create_directories(home / made);
      } else {
        fs::create_directories((home / made).parent_path());
        std::ofstream(home / made) << "not a folder";
      }
    }
    const std::string dataHome =
        c.dataHome.starts_with('/') ? (home / c.dataHome.substr(1)).string() : c.dataHome;
    const std::string expected =
        c.expected == "demo" ? demo.string() : fs::canonical(home / c.expected).string();
    EXPECT_EQ(startedIn(home, dataHome), expected);
    EXPECT_FALSE(fs::exists(top_ / "pwned") || fs::exists(home / "pwned")) << "a path was run as a command";
  }
}

}  // namespace
