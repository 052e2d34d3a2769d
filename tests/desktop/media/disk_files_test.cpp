// Files on disk: the game's names found whatever their letter case, and only regular files count.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "desktop/services/disk_files.h"
#include "game_fixture.h"

// Each row lays its files and asks for one name; path is the answer expected. Sorting goes by byte
// value, so "IMAGE" comes before "image" and "7.JPG" before "7.jpg", yet in the last of these an
// exact match still wins. The rows that differ only in letter case need a file system that tells
// case apart.
TEST(FileNames, MatchTheExactNameFirstThenEachPartWithoutRegardToCase) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> files;
    const char* name;
    const char* path;
  } cases[] = {
      {"exact", {"Bin/Image/7.jpg"}, "Bin/Image/7.jpg", "Bin/Image/7.jpg"},
      {"written with backslashes", {"Bin/Melody/03.wav"}, "Bin\\Melody\\03.wav", "Bin/Melody/03.wav"},
      {"upper-case file", {"Bin/Image/7.JPG"}, "Bin/Image/7.jpg", "Bin/Image/7.JPG"},
      {"upper-case folders", {"BIN/IMAGE/7.jpg"}, "Bin/Image/7.jpg", "BIN/IMAGE/7.jpg"},
      {"every part in another case", {"bin/melody/03.WAV"}, "Bin\\Melody\\03.wav", "bin/melody/03.WAV"},
      {"two candidates: the first in sorted order",
       {"Bin/image/7.jpg", "Bin/IMAGE/7.jpg"},
       "Bin/Image/7.jpg",
       "Bin/IMAGE/7.jpg"},
      {"the exact name before one sorted earlier",
       {"Bin/Image/7.JPG", "Bin/Image/7.jpg"},
       "Bin/Image/7.jpg",
       "Bin/Image/7.jpg"},
      {"no match: the name as written",
       {"Bin/Image/8.jpg", "Bin/Image/7.jpeg"},
       "Bin/Image/7.jpg",
       "Bin/Image/7.jpg"},
      {"no folder: the name as written", {"Other/7.jpg"}, "Bin/Image/7.jpg", "Bin/Image/7.jpg"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so that no file of one row can answer for the next. It becomes the
    // current directory, which is why the relative names in the table resolve.
    TempDirectory dir;
    for (const char* file : c.files) dir.write(file);
    EXPECT_EQ(DiskFiles().locate(c.name), c.path) << c.what;
  }
}

TEST(FileNames, OnlyARegularFileIsThere) {
  TempDirectory dir;
  dir.write("Bin/Image/7.jpg");
  // The last part becomes a folder too, so the name matches exactly and only its kind makes the
  // answer Absent.
  std::filesystem::create_directories("Bin/Image/8.jpg");
  DiskFiles files;
  EXPECT_EQ(files.find("Bin/Image/7.jpg"), FileAnswer::Present);
  EXPECT_EQ(files.find("Bin/Image/8.jpg"), FileAnswer::Absent) << "a folder";
  EXPECT_EQ(files.find("Bin/Image/9.jpg"), FileAnswer::Absent) << "a missing file";
}
