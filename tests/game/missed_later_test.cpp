// A course that asks a missed problem again later in its round: where it comes back, what counts as
// a first try, and a round or the final won with misses.
#include <string>

#include "rules_fixture.h"

namespace {

Course missedLater(bool final = true) { return courseOf(CourseChoices{{2, 3}, false, final, true}); }

// The place in the deal's first order of the problem on show, from 1.
int placeDealt(const Rules& r, const std::vector<Problem>& dealt) {
  for (std::size_t i = 0; i < dealt.size(); ++i)
    if (dealt[i] == problemOnShow(r.state)) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// Answers in turn, right (r) or wrong (w): {case, the answers, the problem on show before each, as
// its place in the deal's first order, and after the last}.
TEST(MissedLater, AMissedProblemComesBackAfterTwoOthers) {
  const struct {
    const char* what;
    const char* answers;
    const char* shown;
  } cases[] = {
      {"a miss", "wrrr", "12314"},
      {"two misses in a row", "wwrrrr", "1231245"},  // the second is of the problem the first brought on
      {"a problem missed again comes back again", "wrrwrrr", "12314516"},
      // The last has no other after it, and its tile is the only one left: it is never missed.
      {"the last but one, missed, comes back after the last", "rrrrrrrwrr", "12345678988"},
      {"no miss", "rrrrrrrrr", "1234567899"},  // the last stays on show
  };
  const Course c = missedLater();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rules r(c);
    r.make(move::Start{});
    const std::vector<Problem> dealt = r.state.asked;
    std::string shown = std::to_string(placeDealt(r, dealt));
    for (const char* a = k.answers; *a; ++a) {
      r.make(move::Answer{*a == 'r' ? r.rightTile() : r.wrongTile()});
      if (*a == 'r') r.make(move::BlinkEnded{});
      shown += std::to_string(placeDealt(r, dealt));
    }
    EXPECT_EQ(shown, k.shown);
  }
}

// A miss is judged as in the designed game, its sound and its count; the problem asked again is no
// first try, and is judged at a place of its own.
TEST(MissedLater, AMissCountsAndItsProblemIsNoFirstTryWhenItComesBack) {
  const Course c = missedLater();
  Rules r(c);
  r.make(move::Start{});
  const Problem missed = problemOnShow(r.state);
  const int wrong = r.wrongTile();
  EXPECT_EQ(r.make(move::Answer{wrong}),
            (Events{event::SoundToPlay{kWrongSound}, event::AnswerJudged{wrong, missed, false, true, 1, 1}}));
  EXPECT_EQ(r.state.wrongAnswers, 1);
  EXPECT_NE(problemOnShow(r.state), missed);
  EXPECT_FALSE(r.state.missedThisProblem) << "the next problem is a first try";
  r.answerRight();
  r.answerRight();
  ASSERT_EQ(problemOnShow(r.state), missed);
  const int right = r.rightTile();
  EXPECT_EQ(r.make(move::Answer{right}),
            (Events{event::SoundToPlay{kRightSound}, event::AnswerJudged{right, missed, true, false, 1, 4}}));
  EXPECT_FALSE(r.state.missedThisProblem) << "the problem after it is a first try again";
}

// The round, and the final, are won once every problem is answered right, misses or not: the
// picture is revealed and the praise says every problem was solved; the final's misses bring the
// victory all the same.
TEST(MissedLater, ARoundWithMissesIsWon) {
  const Course c = missedLater();
  Rules r(c);
  r.random.draws = {4};
  r.make(move::Start{});
  r.make(move::Answer{r.wrongTile()});
  r.make(move::Answer{r.wrongTile()});
  EXPECT_EQ(r.answerAll(),
            (Events{event::AnswerShown{}, event::SoundToPlay{melodyPath(4)}, event::RoundWon{0}}));
  EXPECT_EQ(r.state.rightAnswers, problemsDealt(c, r.state));
  EXPECT_EQ(r.state.wrongAnswers, 2);
  EXPECT_EQ(r.make(move::RevealEnded{}), Events{event::NextRoundReached{1}});
  EXPECT_EQ(r.state.message->kind, Message::Kind::Solved);
  EXPECT_EQ(linesOf(*r.state.message),
            (std::array<std::string, 2>{"  Молодец! Всё решено!", "  Переходим к делению на 3"}));
  r.make(move::PressGo{});
  EXPECT_EQ(r.state.roundDealt, 1) << "Go deals the next round, not the same again";

  r.make(move::DealtIn{});
  r.answerAll();
  r.make(move::RevealEnded{});
  EXPECT_EQ(r.state.message->kind, Message::Kind::Praise) << "a perfect round is praised as ever";
  r.make(move::PressGo{});
  ASSERT_TRUE(isFinal(c, r.state.roundDealt));
  r.make(move::Answer{r.wrongTile()});
  r.make(move::Answer{r.rightTile()});
  r.make(move::BlinkEnded{});
  EXPECT_EQ(r.make(move::PressGo{}), Events{}) << "one right answer in the final";
  const Events end = r.answerAll();
  EXPECT_EQ(end, (Events{event::AnswerShown{}, event::FinalWon{}, event::SoundToPlay{kVictorySound},
                         event::Victory{}}));
  EXPECT_EQ(r.state.asked.size(), 26u);
  EXPECT_TRUE(courseWon(c, r.state));
  EXPECT_EQ(r.make(move::PressGo{}), Events{}) << "a final with misses is not dealt again";
}
