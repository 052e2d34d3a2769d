// The records' folder on disk: where it lies, files that grow by lines, erasing, a write that
// cannot be made, and the teacher's setting beside them.
#include "desktop/services/disk_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game_fixture.h"

namespace {

TEST(DiskRecords, LiesInTheDataHomeOrElseUnderHome) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  // Copied before the first setenv, which may invalidate the text getenv pointed to; afterwards
  // savedData serves only to tell whether the variable was set.
  const std::string saved = savedData ? savedData : "";
  ::setenv("HOME", "/home/teacher", 1);
  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DiskRecords::dataFolder(), "/srv/data/kelmora");
  // An empty or relative value counts as no value: "data" leads to the folder under HOME, not to
  // one below the current directory.
  for (const char* notAbsolute : {"", "data"}) {
    ::setenv("XDG_DATA_HOME", notAbsolute, 1);
    EXPECT_EQ(DiskRecords::dataFolder(), "/home/teacher/.local/share/kelmora") << notAbsolute;
  }
  // A variable that was unset must be removed again, since setting it to "" would leave a
  // different environment for later tests.
  if (savedData)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

TEST(DiskRecords, GrowsFilesByLinesInAFolderMadeAtTheFirstWrite) {
  TempDirectory dir;
  DiskRecords records(dir.path() / "kelmora");
  // Nothing has made the folder yet, so listing and reading must cope with its absence without an
  // error.
  EXPECT_TRUE(records.list().empty());
  EXPECT_FALSE(records.read("player-1.txt"));
  records.append("player-1.txt", "kelmora record 1\nname\tМаша\n");
  records.append("player-1.txt", "session\t2027-01-05 09:40\t\n");
  records.append("player-2.txt", "kelmora record 1\nname\tПетя\n");
  std::vector<std::string> names = records.list();
  // Sorted here so that the test does not depend on the order in which list() gives the names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"player-1.txt", "player-2.txt"}));
  EXPECT_EQ(records.read("player-1.txt"), "kelmora record 1\nname\tМаша\nsession\t2027-01-05 09:40\t\n");
  records.erase("player-1.txt");
  records.erase("player-1.txt");  // gone already: no error
  EXPECT_EQ(records.list(), std::vector<std::string>{"player-2.txt"});
}

TEST(DiskRecords, AWriteThatCannotBeMadeSaysWhereAndWhy) {
  TempDirectory dir;
  // A plain file under the folder's name stops the folder from being made even for root, whom
  // permission bits would not stop.
  dir.write("kelmora", "a file where the folder should be");
  DiskRecords records(dir.path() / "kelmora");
  try {
    records.append("player-1.txt", "kelmora record 1\n");
    FAIL() << "the write did not fail";
  } catch (const RecordError& e) {
    EXPECT_NE(std::string(e.what()).find((dir.path() / "kelmora").string()), std::string::npos) << e.what();
  }
}

TEST(DiskRecords, TheTeachersSettingKeepsProgressOnlyWithItsOwnLine) {
  struct Case {
    const char* settings;  // none: no file
    bool kept;
  };
  // The setting must stand as a whole line of its own. A carriage return before the line feed and
  // a missing final line feed are accepted, but spaces around "=" are not.
  const Case cases[] = {{nullptr, false},
                        {"", false},
                        {"progress=keep\n", true},
                        {"# the class of 2B\r\nprogress=keep\r\n", true},
                        {"progress=keep", true},
                        {"progress=off\n", false},
                        {"progress = keep\n", false}};
  for (const Case& c : cases) {
    TempDirectory dir;
    if (c.settings) dir.write("kelmora/settings.txt", c.settings);
    EXPECT_EQ(DiskRecords(dir.path() / "kelmora").keptOnThisDevice(), c.kept)
        << (c.settings ? c.settings : "none");
  }
}

}  // namespace
