// Progress on the session: nothing is asked or kept unless the course or the device says so; then
// who is playing is asked, and every judged answer goes to that child's record with its time from
// the problem shown and the tiles left; a record that cannot be written is told once.
#include "board/progress_book.h"
#include "doubles/progress_doubles.h"
#include "game/record_file.h"
#include "game_fixture.h"

namespace {

class ProgressGame : public Game {
 public:
  MemoryRecords records;
  RecordingPrompt prompt;
  VirtualProgressClock progressClock{clock};

  // `course`: the course file's text; none for no file. `device`: the device keeps progress.
  explicit ProgressGame(std::optional<std::string> course, bool device = false) {
    if (course) files.texts["Bin/course.txt"] = *course;
    session.keepProgress({records, prompt, progressClock, device});
  }
  void answer(const std::optional<std::string>& name) {
    run([&] { session.whoIsPlaying(name); });
  }
  ChildRecord recordIn(const std::string& text) { return readRecord(records.texts.at(text)).value(); }
};

TEST(Progress, NothingIsAskedOrKeptUnlessTheCourseOrTheDeviceSaysSo) {
  for (const std::optional<std::string>& course :
       {std::optional<std::string>{}, std::optional<std::string>{""},
        std::optional<std::string>{"progress=off"}, std::optional<std::string>{"divisors=6,7"}}) {
    ProgressGame g(course);
    g.start();
    g.playPerfectRound();
    EXPECT_FALSE(g.session.keepsProgress());
    EXPECT_TRUE(g.prompt.asked.empty());
    EXPECT_TRUE(g.records.texts.empty());
    EXPECT_TRUE(g.errorBox.shown.empty());
  }
}

TEST(Progress, TheCourseOrTheDeviceAsksWhoIsPlayingInTheGamesLanguage) {
  ProgressGame byCourse("progress=keep");
  byCourse.records.texts["player-1.txt"] = recordHeader("Маша");
  byCourse.records.texts["player-0.txt"] = recordHeader("");
  byCourse.records.texts["notes.txt"] = "not a child's";
  byCourse.start();
  ASSERT_EQ(byCourse.prompt.asked.size(), 1u);
  const WhoIsPlayingQuestion& q = byCourse.prompt.asked[0];
  EXPECT_EQ(q.question, "Кто играет?");
  EXPECT_EQ(q.names, std::vector<std::string>{"Маша"});  // play with no name is no name to choose
  EXPECT_EQ(q.noNameButton, "Играть без имени");

  ProgressGame byDevice(std::nullopt, true);
  byDevice.start();
  EXPECT_EQ(byDevice.prompt.asked.size(), 1u);
  EXPECT_TRUE(byDevice.session.keepsProgress());
}

TEST(Progress, RecordsEveryAnswerWithItsTimeFromTheProblemShownAndTheTilesLeft) {
  ProgressGame g("progress=keep&divisors=8");
  g.start();
  g.advance(7000);  // the question over the first problem takes its time
  g.answer("Маша");
  const Problem first = problemOnShow(g.game());
  g.advance(2000);
  const int wrong = g.wrongTile();
  const int wrongNumber = tileNumber(g.session.course(), g.game(), wrong);
  g.click(wrong);
  g.advance(500);
  g.answerRight();  // at 2500 ms; its blink runs 600 ms
  const Problem second = problemOnShow(g.game());
  g.answerRight();  // 600 ms after the one before put it on show

  const ChildRecord record = g.recordIn("player-1.txt");
  EXPECT_EQ(record.name, "Маша");
  ASSERT_EQ(record.sessions.size(), 1u);
  EXPECT_EQ(record.sessions[0].started, "2027-01-05 09:40");
  EXPECT_EQ(record.sessions[0].course, "divisors=8&progress=keep");
  const AnswerRecords expected = {
      {first, wrongNumber, false, true, 2000, 9},
      {first, first.quotient(), true, false, 2500, 9},
      {second, second.quotient(), true, true, 600, 8},
  };
  EXPECT_EQ(record.sessions[0].answers, expected);
}

TEST(Progress, AnswersBeforeTheNameIsGivenAreKeptUnderIt) {
  ProgressGame g("progress=keep");
  g.start();
  g.answerRight();
  g.answerRight();
  EXPECT_TRUE(g.records.texts.empty());
  g.answer(std::nullopt);
  g.answerRight();
  const ChildRecord record = g.recordIn("player-0.txt");
  EXPECT_EQ(record.name, "");
  ASSERT_EQ(record.sessions.size(), 1u);
  EXPECT_EQ(record.sessions[0].answers.size(), 3u);
}

TEST(Progress, AChildKeptBeforeGoesOnInTheSameRecordAndANewOneGetsTheirOwn) {
  MemoryRecords kept;
  // The last Маша leaves before her first answer: a session with none is no session.
  const std::pair<const char*, bool> plays[] = {
      {"Маша", true}, {" Маша ", true}, {"Петя", true}, {"Маша", false}};
  for (const auto& [name, answers] : plays) {
    ProgressGame g("progress=keep");
    g.records.texts = kept.texts;
    g.start();
    g.answer(std::string(name));
    if (answers) g.answerRight();
    kept.texts = g.records.texts;
  }
  ASSERT_EQ(kept.texts.size(), 2u);
  EXPECT_EQ(readRecord(kept.texts.at("player-1.txt"))->sessions.size(), 2u);
  EXPECT_EQ(readRecord(kept.texts.at("player-2.txt"))->name, "Петя");
  EXPECT_EQ(ProgressBook(kept).names(), (std::vector<std::string>{"Маша", "Петя"}));
}

TEST(Progress, ARecordThatCannotBeWrittenIsToldOnceAndTheChildPlaysOn) {
  ProgressGame g("progress=keep");
  g.records.texts["player-1.txt"] = recordHeader("Маша");
  g.start();
  g.answer("Маша");
  g.records.failing = true;
  g.answerRight();
  ASSERT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_EQ(
      g.errorBox.shown[0].message,
      "Ответы не сохранены: No space left on device. Игра продолжается, но эти ответы не будут записаны.");
  for (int i = 0; i < 8; ++i) g.answerRight();
  g.advance(10000);
  EXPECT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_EQ(g.level(), 2);  // the round was won all the same

  ProgressGame readOnly("progress=keep");  // the child's record cannot even be begun
  readOnly.records.failing = true;
  readOnly.start();
  readOnly.answer("Olga");
  readOnly.answerRight();
  EXPECT_EQ(readOnly.errorBox.shown.size(), 1u);
  EXPECT_TRUE(readOnly.records.texts.empty());

  ProgressGame later("progress=keep");  // a store whose write fails after it returned
  later.start();
  later.answer("Olga");
  later.run([&] { later.session.recordingFailed("QuotaExceededError"); });
  later.run([&] { later.session.recordingFailed("QuotaExceededError"); });
  EXPECT_EQ(later.errorBox.shown.size(), 1u);
}

TEST(ProgressBook, ErasesOneChildOrEveryChildAndNothingElse) {
  MemoryRecords store;
  store.texts = {{"player-1.txt", recordHeader("Маша")},
                 {"player-2.txt", recordHeader("Петя")},
                 {"player-0.txt", recordHeader("")},
                 {"settings.txt", "progress=keep\n"}};
  ProgressBook book(store);
  EXPECT_TRUE(book.eraseChild("Маша"));
  EXPECT_FALSE(book.eraseChild("Маша"));
  EXPECT_EQ(book.names(), std::vector<std::string>{"Петя"});
  EXPECT_TRUE(book.eraseChild(""));  // play with no name
  EXPECT_EQ(store.texts.count("player-0.txt"), 0u);
  book.eraseAll();
  EXPECT_TRUE(book.records().empty());
  EXPECT_EQ(store.list(), std::vector<std::string>{"settings.txt"});
}

TEST(Progress, APractisingCourseDealsTheChildsOwnFirstRoundOnceTheChildIsKnown) {
  AnswerRecords kept;
  // Every fact met right at first try, at her own pace, but one.
  for (int d = 2; d <= 9; ++d)
    for (int q = 1; q <= 9; ++q) kept.push_back({Problem{d * q, d}, q, true, true, 1000, 9});
  kept.push_back({Problem{56, 8}, 3, false, true, 4000, 9});  // missed at first try
  const std::string masha = recordHeader("Маша") + sessionLine("2027-01-04 10:00", "") + [&] {
    std::string lines;
    for (const AnswerRecord& a : kept) lines += answerLine(a);
    return lines;
  }();
  const auto asksAfterTheAnswer = [&](const std::string& course) {
    ProgressGame g(course);
    g.records.texts["player-1.txt"] = masha;
    g.start();
    g.answer("Маша");
    return g.game().asked;
  };
  const auto has = [](const std::vector<Problem>& asked, Problem p) {
    return std::find(asked.begin(), asked.end(), p) != asked.end();
  };
  // Practising, the first round asks what Маша missed; as chosen, the opening of 2 stays on the board.
  EXPECT_TRUE(has(asksAfterTheAnswer("progress=keep&practise=missed"), (Problem{56, 8})));
  EXPECT_FALSE(has(asksAfterTheAnswer("progress=keep"), (Problem{56, 8})));
}

}  // namespace
