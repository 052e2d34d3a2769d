// The real game keeping a child's progress under Xvfb: the dialog asks who is playing, the answers
// played are in the record and stay there across a restart, the report shows each problem asked
// with its first try and time, the CSV keeps a Cyrillic name, and erasing empties the record. With
// progress off, nothing is asked and nothing is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/fact_stats.h"
#include "game/record_file.h"
#include "tests/desktop/e2e/play_fixture.h"

namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ProgressPlay : public PlayFixture {
 protected:
  void SetUp() override {
    root_ = emptyFolder();
    folder_ = root_ / "game";
    data_ = root_ / "data";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(root_ / "bin");
    // The desktop's browser stands in as a script that notes the address it was given.
    std::ofstream(root_ / "bin/xdg-open")
        << "#!/bin/sh\necho \"$1\" >> " << (root_ / "opened.txt").string() << "\n";
    std::filesystem::permissions(root_ / "bin/xdg-open", std::filesystem::perms::owner_all);
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    ::setenv("PATH", ((root_ / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
  }

  void keepProgressByCourse() {
    std::filesystem::create_directories(folder_ / "Bin");
    std::ofstream(folder_ / "Bin/course.txt") << "progress=keep";
  }

  int windowsOfTheGame() const {
    return std::stoi("0" +
                     commandOutput("xdotool search --onlyvisible --pid " + std::to_string(game_->pid()) +
                                   " 2>/dev/null | wc -l | tr -d ' \\n'"));
  }

  // Starts the game and answers its dialog with the keys given, then waits for the window alone.
  void startAndAnswer(const std::vector<std::string>& keys) {
    launch(KELMORA_GAME, folder_);
    ASSERT_TRUE(waitFor([&] { return windowsOfTheGame() == 2; }, kHang))
        << "the dialog never came; the game said: " << game_->log();
    std::this_thread::sleep_for(milliseconds(300));  // the dialog takes the keyboard once it is on show
    for (const std::string& key : keys) commandOutput("xdotool " + key);
    ASSERT_TRUE(waitFor([&] { return windowsOfTheGame() == 1; }, kHang)) << "the dialog never closed";
    ASSERT_NO_FATAL_FAILURE(awaitWindow());
  }

  struct Tried {
    int tile;
    bool right;
  };
  // Answers `problems` problems by trying the tiles from 1 up: every tile tried, in order.
  std::vector<Tried> answer(int problems) {
    std::vector<Tried> tried;
    for (int answered = 0; answered < problems;) {
      bool found = false;
      for (int tile = 1; tile <= 9 && !found; ++tile) {
        if (lookOf(tile) != kFace) continue;
        const Trial t = tryTile(tile);
        tried.push_back({tile, !t.cameBack});
        found = !t.cameBack;
      }
      if (!found) {
        ADD_FAILURE() << "no tile answered the problem";
        return tried;
      }
      ++answered;
    }
    return tried;
  }

  ChildRecord record(const std::string& file) {
    const std::optional<ChildRecord> r = readRecord(contentOf(data_ / "kelmora" / file));
    EXPECT_TRUE(r) << file << " is no record";
    return r.value_or(ChildRecord{});
  }

  int teacher(const std::vector<std::string>& args) {
    Process command(KELMORA_GAME, folder_, args);
    const std::optional<int> status = command.awaitExit(kHang);
    EXPECT_TRUE(status) << "the command never ended";
    return status.value_or(-1);
  }

  std::filesystem::path root_, folder_, data_;
};

TEST_F(ProgressPlay, WithProgressOffNothingIsAskedAndNothingIsWritten) {
  start(KELMORA_GAME, folder_);
  EXPECT_EQ(windowsOfTheGame(), 1);
  answer(1);
  EXPECT_EQ(close(), 0);
  EXPECT_FALSE(std::filesystem::exists(data_));
}

TEST_F(ProgressPlay, APlayedSessionIsKeptReportedExportedAndErased) {
  keepProgressByCourse();
  // A new name typed in the dialog.
  ASSERT_NO_FATAL_FAILURE(startAndAnswer({"type --delay 60 'Маша'", "key Return"}));
  const std::vector<Tried> tried = answer(3);
  ASSERT_EQ(close(), 0);

  ChildRecord kept = record("player-1.txt");
  EXPECT_EQ(kept.name, "Маша");
  ASSERT_EQ(kept.sessions.size(), 1u);
  EXPECT_EQ(kept.sessions[0].course, "progress=keep");
  const AnswerRecords answers = kept.sessions[0].answers;
  ASSERT_EQ(answers.size(), tried.size());
  int problem = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const AnswerRecord& a = answers[i];
    EXPECT_EQ(a.chosen, tried[i].tile) << i;  // an answer tile shows its own number
    EXPECT_EQ(a.right, tried[i].right) << i;
    EXPECT_EQ(a.problem.divisor, 2) << i;  // the first round divides by 2
    EXPECT_EQ(a.firstTry, i == 0 || tried[i - 1].right) << i;
    EXPECT_EQ(a.tilesLeft, 9 - problem) << i;
    EXPECT_GT(a.milliseconds, 0) << i;
    if (i > 0 && !a.firstTry) {
      EXPECT_GT(a.milliseconds, answers[i - 1].milliseconds) << i;  // timed from the same problem shown
    }
    if (a.right) ++problem;
  }

  // Played again, the name is chosen from the list: the record goes on.
  ASSERT_NO_FATAL_FAILURE(startAndAnswer({"key Down", "key Return"}));
  answer(1);
  ASSERT_EQ(close(), 0);
  kept = record("player-1.txt");
  ASSERT_EQ(kept.sessions.size(), 2u);
  EXPECT_EQ(kept.sessions[0].answers, answers);
  EXPECT_FALSE(kept.sessions[1].answers.empty());

  // The report: every problem asked with its first tries and time; the page opened.
  ASSERT_EQ(teacher({"--report"}), 0);
  const std::string page = contentOf(data_ / "kelmora/report.html");
  EXPECT_NE(page.find("<h2>Маша</h2>"), std::string::npos);
  AnswerRecords all = kept.sessions[0].answers;
  all.insert(all.end(), kept.sessions[1].answers.begin(), kept.sessions[1].answers.end());
  for (const FactStats& f : factStats(all)) {
    char cell[160];
    const long long tenths = (f.medianMilliseconds + 50) / 100;  // the median, to a tenth of a second
    std::snprintf(cell, sizeof cell, "title=\"%d : %d = %d\">%d%%<br><small>%lld.%lld s</small>",
                  f.fact.dividend, f.fact.divisor, f.fact.quotient(),
                  (f.firstTriesRight * 100 + f.firstTries / 2) / f.firstTries, tenths / 10, tenths % 10);
    EXPECT_NE(page.find(cell), std::string::npos) << cell;
  }
  EXPECT_TRUE(waitFor([&] { return std::filesystem::exists(root_ / "opened.txt"); }, kHang));
  EXPECT_EQ(contentOf(root_ / "opened.txt"), "file://" + (data_ / "kelmora/report.html").string() + "\n");
  const std::string csv = contentOf(data_ / "kelmora/report.csv");
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                      "name,",
                      0),
            0u);
  EXPECT_NE(csv.find("\r\nМаша,"), std::string::npos);

  // Erased, the record is gone, and the report says nothing is kept.
  ASSERT_EQ(teacher({"--erase", "Маша"}), 0);
  EXPECT_FALSE(std::filesystem::exists(data_ / "kelmora/player-1.txt"));
  EXPECT_EQ(teacher({"--erase", "Маша"}), 1);
  ASSERT_EQ(teacher({"--report"}), 0);
  EXPECT_EQ(contentOf(data_ / "kelmora/report.html").find("<h2>"), std::string::npos);
  EXPECT_EQ(contentOf(data_ / "kelmora/report.csv").find("Маша"), std::string::npos);
}

TEST_F(ProgressPlay, TheTeachersSettingKeepsProgressAndEraseAllEmptiesTheRecords) {
  std::filesystem::create_directories(data_ / "kelmora");
  std::ofstream(data_ / "kelmora/settings.txt") << "progress=keep\n";
  // Play with no name.
  ASSERT_NO_FATAL_FAILURE(startAndAnswer({"key Escape"}));
  answer(1);
  ASSERT_EQ(close(), 0);
  EXPECT_FALSE(record("player-0.txt").sessions.at(0).answers.empty());
  ASSERT_EQ(teacher({"--erase-all"}), 0);
  EXPECT_FALSE(std::filesystem::exists(data_ / "kelmora/player-0.txt"));
  EXPECT_TRUE(std::filesystem::exists(data_ / "kelmora/settings.txt"));
}

}  // namespace
