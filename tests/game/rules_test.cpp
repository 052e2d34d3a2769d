// The rules as moves and the events they bring: start-up, judging, the end of a round, the Go
// button, the pictures, the language.
#include <functional>
#include <set>

#include "rules_fixture.h"

namespace {

// Plays a started game to where a case begins.
using Prepare = std::function<void(Rules&)>;

// A case with no set-up passes nullptr, which makes an empty function that tests false and is not
// called.
Rules started(const Prepare& prepare = nullptr) {
  Rules r;
  r.make(move::Start{});
  if (prepare) prepare(r);
  return r;
}

}  // namespace

TEST(Rules, StartUpDrawsThePictureThenDealsTheOpening) {
  Rules r;
  // The first draw picks picture 7; the eight after it go to the order of the nine slots, which
  // comes out as 1 to 9.
  r.random.draws = {7, 0, 1, 2, 3, 4, 5, 6, 7};
  const Events events = r.make(move::Start{});
  EXPECT_EQ(events, (Events{event::PictureChosen{7, true}, event::PictureToShow{"Bin/Image/7.jpg"},
                            event::RoundDealt{0, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}));
  const GameState& s = r.state;
  EXPECT_TRUE(s.started);
  EXPECT_EQ(s.asked, r.course.opening.problems);
  EXPECT_EQ(s.place, 1);
  EXPECT_EQ(s.deals, 1);
  EXPECT_EQ(s.picturesThisCycle, std::vector<int>{7});
  EXPECT_EQ(r.make(move::Start{}), Events{}) << "the game starts once";
}

TEST(Rules, NothingCountsBeforeTheStart) {
  Rules r;
  for (const Move& m : {Move{move::Answer{1}}, Move{move::PressGo{}}, Move{move::GoSounded{}},
                        Move{move::ChooseLanguage{Language::English}}, Move{move::BlinkEnded{}},
                        Move{move::RevealEnded{}}, Move{move::DealtIn{}}})
    EXPECT_EQ(r.make(m), Events{});
  // An ignored move must not use up a draw either, or the scripted draws after it would go to the
  // wrong purpose.
  EXPECT_EQ(r.random.drawCount, 0);
}

// A tile's answer: {case, set-up, the tile, the sound, right, first try}; or no events at all.
TEST(Rules, JudgingTable) {
  // Where judged is false the answer must bring no events, and right and firstTry are not looked
  // at.
  struct Case {
    const char* what;
    Prepare prepare;
    // A function rather than a number, since which tile shows the quotient depends on the order
    // dealt and on the set-up, and is known only once that has run.
    std::function<int(const Rules&)> tile;
    bool judged, right, firstTry;
  };
  const auto right = [](const Rules& r) { return r.rightTile(); };
  const auto wrong = [](const Rules& r) { return r.wrongTile(); };
  const Case cases[] = {
      {"the tile with the quotient", nullptr, right, true, true, true},
      {"another tile", nullptr, wrong, true, false, true},
      {"a second wrong answer", [](Rules& r) { r.make(move::Answer{r.wrongTile()}); }, wrong, true, false,
       false},
      {"the right answer after a wrong one", [](Rules& r) { r.make(move::Answer{r.wrongTile()}); }, right,
       true, true, false},
      {"a tile answered right, still blinking", [](Rules& r) { r.make(move::Answer{r.rightTile()}); },
       [](const Rules& r) {
         // rightTile() cannot find this one, as it skips tiles already answered right. One right
         // answer has been given, so the loop meets just that tile.
         for (int t = kFirstAnswerTile; t <= kLastAnswerTile; ++t)
           if (r.state.answeredRight[static_cast<std::size_t>(t - 1)]) return t;
         return 0;
       },
       false, false, false},
      {"a border tile outside the final", nullptr, [](const Rules&) { return 14; }, false, false, false},
      {"a border tile in the final", [](Rules& r) { r.reach(8); },
       [](const Rules& r) {
         // Border tiles alone are searched. rightTile() starts from the answer tiles and could
         // return one of those, which would leave the border untested.
         for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t)
           if (tileNumber(r.course, r.state, t) == problemOnShow(r.state).quotient()) return t;
         return 0;
       },
       true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules r = started(c.prepare);
    const int tile = c.tile(r);
    ASSERT_NE(tile, 0);
    // Problem and state are copied before the move: a right answer advances the place at once, so
    // afterwards problemOnShow would give the next problem.
    const Problem problem = problemOnShow(r.state);
    const GameState before = r.state;
    const Events events = r.make(move::Answer{tile});
    if (!c.judged) {
      EXPECT_EQ(events, Events{});
      continue;
    }
    // The event carries the deal and place the answer was given at, not those it leads to.
    EXPECT_EQ(events,
              (Events{event::SoundToPlay{c.right ? kRightSound : kWrongSound},
                      event::AnswerJudged{tile, problem, c.right, c.firstTry, before.deals, before.place}}));
    // A wrong answer leaves the place alone, so the same problem is asked until it is answered
    // right.
    EXPECT_EQ(r.state.place, before.place + (c.right ? 1 : 0));
    EXPECT_EQ(r.state.rightAnswers, before.rightAnswers + (c.right ? 1 : 0));
    EXPECT_EQ(r.state.wrongAnswers, before.wrongAnswers + (c.right ? 0 : 1));
    EXPECT_EQ(r.state.lastRightAnswerShowing, c.right);
  }
}

TEST(Rules, ARightAnswerAsksTheNextProblemAndTheLastStaysOnShow) {
  Rules r = started();
  for (int place = 1; place <= 9; ++place) {
    // Places count from 1, while the problems asked are indexed from 0.
    EXPECT_EQ(problemOnShow(r.state), r.state.asked[static_cast<std::size_t>(place - 1)]);
    r.answerRight();
  }
  // Place 10 lies past the nine problems, so problemOnShow has to stay on the last one instead of
  // indexing by place.
  EXPECT_EQ(r.state.place, 10);
  EXPECT_EQ(problemOnShow(r.state), (Problem{16, 2})) << "slot 9 of the opening is asked last";
}

TEST(Rules, WrongAnswersStopAt255SoThatTheRoundIsNeverPerfect) {
  Rules r = started();
  for (int n = 0; n < 300; ++n) r.make(move::Answer{r.wrongTile()});
  // A byte that wrapped would read 300 - 256 = 44 here, and after exactly 256 mistakes it would
  // read 0, as if there had been none.
  EXPECT_EQ(r.state.wrongAnswers, 255);
  // answerAll returns the events of the last blink's end, which is where the round is judged.
  const Events end = r.answerAll();
  EXPECT_EQ(end, (Events{event::AnswerShown{}, event::RoundToReplay{0}}));
}

// The end of the last right answer's blink: {situation, set-up, the events it brings}.
TEST(Rules, RoundEndTable) {
  const int picture = 4;
  struct Case {
    const char* what;
    Prepare prepare;
    Events events;
  };
  // The set-ups stop at a right answer whose blink has not ended; the loop below ends it, so the
  // events compared are those of that one move.
  const Case cases[] = {
      {"a round under way", [](Rules& r) { r.make(move::Answer{r.rightTile()}); }, {event::AnswerShown{}}},
      {"a perfect regular round",
       [](Rules& r) {
         // Eight answers with their blinks ended and a ninth still blinking: the nine problems of
         // the opening.
         for (int i = 0; i < 8; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       {event::AnswerShown{}, event::SoundToPlay{melodyPath(picture)}, event::RoundWon{0}}},
      {"a regular round with a mistake",
       [](Rules& r) {
         r.make(move::Answer{r.wrongTile()});
         for (int i = 0; i < 8; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       {event::AnswerShown{}, event::RoundToReplay{0}}},
      {"nine right answers in the final",
       [](Rules& r) {
         // The same nine answers that end a regular round leave the final under way, so only the
         // blink's own event comes.
         r.reach(8);
         for (int i = 0; i < 8; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       {event::AnswerShown{}}},
      {"a perfect final",
       [](Rules& r) {
         r.reach(8);
         // 24 and one more make the 25 right answers that end the final.
         for (int i = 0; i < 24; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       {event::AnswerShown{}, event::FinalWon{}, event::SoundToPlay{kVictorySound}, event::Victory{}}},
      {"a final with a mistake",
       [](Rules& r) {
         r.reach(8);
         // One mistake at the very start is enough to send the final back, however many right
         // answers follow.
         r.make(move::Answer{r.wrongTile()});
         for (int i = 0; i < 24; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       {event::AnswerShown{}, event::RoundToReplay{8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules r;
    // The first draw is the picture's. The perfect regular round needs it known, because its
    // melody is the one of the picture on show.
    r.random.draws = {picture};
    r.make(move::Start{});
    c.prepare(r);
    EXPECT_EQ(r.make(move::BlinkEnded{}), c.events);
    EXPECT_FALSE(r.state.lastRightAnswerShowing);
  }
}

TEST(Rules, AfterTheRevealTheNextRoundIsReachedAndPraised) {
  Rules r = started();
  r.answerAll();
  EXPECT_TRUE(r.state.revealing);
  // Perfect rounds go through a reveal, and the next round is reached only when it ends. Until
  // then roundReached stays behind.
  EXPECT_EQ(r.make(move::RevealEnded{}), Events{event::NextRoundReached{1}});
  EXPECT_FALSE(r.state.revealing);
  EXPECT_EQ(r.state.roundReached, 1);
  EXPECT_EQ(r.state.roundDealt, 0) << "the board keeps its round until Go deals the next";
  ASSERT_TRUE(r.state.message);
  // No language has been chosen, so the message is in Russian. It names the round to come: round 1
  // divides by 3.
  EXPECT_EQ(linesOf(*r.state.message),
            (std::array<std::string, 2>{"  Умница! Без единой ошибки!", "  Переходим к делению на 3"}));
  // The place goes back from 10 to 1 already here, before Go deals the next round.
  EXPECT_EQ(r.state.place, 1);
}

// A press of Go: {situation, set-up, whether it deals, the round it deals}.
TEST(Rules, GoButtonTable) {
  struct Case {
    const char* what;
    Prepare prepare;
    bool deals;
    int round;
  };
  // Go deals when a reveal has ended, when a round with mistakes is over, and at exactly nine
  // right answers in the final; the other cases are the states next to these.
  const Case cases[] = {
      {"a round under way", [](Rules& r) { r.answerRight(); }, false, 0},
      {"the last right answer still blinking",
       [](Rules& r) {
         // This round has a mistake and all nine right answers, so only the blink still running
         // holds Go back.
         r.make(move::Answer{r.wrongTile()});
         for (int i = 0; i < 8; ++i) r.answerRight();
         r.make(move::Answer{r.rightTile()});
       },
       false, 0},
      {"a reveal running", [](Rules& r) { r.answerAll(); }, false, 0},
      {"the reveal ended",
       [](Rules& r) {
         r.answerAll();
         r.make(move::RevealEnded{});
       },
       true, 1},
      {"a round with mistakes over", [](Rules& r) { r.answerAll(1); }, true, 0},
      {"exactly nine right answers in the final",
       [](Rules& r) {
         // Nine is the length of a regular round. In the final Go deals at that count too, though
         // 25 are asked, and one right answer more closes it again.
         r.reach(8);
         for (int i = 0; i < 9; ++i) r.answerRight();
       },
       true, 8},
      {"ten right answers in the final",
       [](Rules& r) {
         r.reach(8);
         for (int i = 0; i < 10; ++i) r.answerRight();
       },
       false, 8},
      {"a final with mistakes over",
       [](Rules& r) {
         r.reach(8);
         r.answerAll(1);
       },
       true, 8},
      {"the victory",
       [](Rules& r) {
         r.reach(8);
         r.answerAll();
       },
       false, 8},
      {"a round just dealt",
       [](Rules& r) {
         // The first press deals the round again with no answers counted, so a second press finds
         // nothing finished and does nothing.
         r.answerAll(1);
         r.make(move::PressGo{});
       },
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules r = started(c.prepare);
    const int deals = r.state.deals;
    // The press itself draws nothing: its order is drawn by the follow-up, once the sound has played.
    const int draws = r.random.drawCount;
    // decide only returns events and leaves the state as it was, so the press and its follow-up
    // can both be asked about from the same position before make plays them.
    const Events press = decide(r.course, r.state, move::PressGo{}, r.random);
    EXPECT_EQ(r.random.drawCount, draws);
    // Where this deals it takes draws of its own, so the deal made below gets later ones; its
    // order is therefore not compared.
    EXPECT_EQ(decide(r.course, r.state, move::GoSounded{}, r.random).empty(), !c.deals)
        << "the follow-up deals only where the press does";
    const Events events = r.make(move::PressGo{});
    EXPECT_EQ(!events.empty(), c.deals);
    if (!c.deals) continue;
    EXPECT_EQ(press, (Events{event::SoundToPlay{kGoSound}, event::FollowedBy{move::GoSounded{}}}));
    // make runs the follow-up as well: the sound, the follow-up's announcement, then the deal. The
    // count is asserted first because the third event is indexed next.
    ASSERT_EQ(events.size(), 3u);
    const auto* dealt = std::get_if<event::RoundDealt>(&events[2]);
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->round, c.round);
    EXPECT_FALSE(dealt->opening);
    EXPECT_EQ(r.state.deals, deals + 1);
    EXPECT_EQ(r.state.place, 1);
    // Both counts start again at 0, so mistakes of the round before do not weigh on the replay.
    EXPECT_EQ(r.state.rightAnswers + r.state.wrongAnswers, 0);
    EXPECT_FALSE(r.state.messageShown);
    EXPECT_EQ(r.state.asked.size(), roundOf(r.course, c.round).problems.size());
  }
}

TEST(Rules, EveryPictureIsShownOnceInACycleOf25AndTheFinalShowsItsOwn) {
  Rules r = started();
  std::set<int> seen = {r.state.picture};
  // The start showed the first picture, so 24 more make 25. DealtIn is made directly, as it
  // chooses a picture without a new round being dealt.
  for (int deal = 2; deal <= 25; ++deal) {
    const Events events = r.make(move::DealtIn{});
    ASSERT_EQ(events.size(), 2u);
    // insert reports false in second when the picture is already in the set, so a repeat fails at
    // the deal that brings it.
    EXPECT_TRUE(seen.insert(r.state.picture).second) << "picture " << r.state.picture << " again";
    EXPECT_EQ(events[1], Event{event::PictureToShow{picturePath(r.state.picture)}});
  }
  const Events next = r.make(move::DealtIn{});
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(std::get<event::PictureChosen>(next[0]).newCycle, true);
  // The 26th choice empties the cycle and is itself the first picture of the new one.
  EXPECT_EQ(r.state.picturesThisCycle, std::vector<int>{r.state.picture});

  r.reach(8);
  // Taken after reach(8), whose own DealtIn moves choose pictures on the way. From here the final
  // must show its picture without a PictureChosen event, leaving the cycle and the picture number
  // alone.
  const GameState before = r.state;
  EXPECT_EQ(r.make(move::DealtIn{}), Events{event::PictureToShow{"Bin/Image/26.jpg"}});
  EXPECT_EQ(r.state.picturesThisCycle, before.picturesThisCycle);
  EXPECT_EQ(r.state.picture, before.picture);
}

// Only the first choice of a run counts, until the count of choices, kept in a byte, comes round.
TEST(Rules, TheFirstLanguageChosenCountsUntilTheChoicesComeRound) {
  Rules r = started();
  EXPECT_EQ(r.make(move::ChooseLanguage{Language::English}),
            (Events{event::LanguagePicked{Language::English, true}}));
  // A choice that does not count still brings an event, marked as without effect.
  EXPECT_EQ(r.make(move::ChooseLanguage{Language::Ukrainian}),
            (Events{event::LanguagePicked{Language::Ukrainian, false}}));
  // Picks 3 to 256 are 254 more, 256 in all, which brings the byte back to 0. The next pick is
  // then taken as a first one.
  for (int pick = 3; pick <= 256; ++pick) r.make(move::ChooseLanguage{Language::Ukrainian});
  EXPECT_EQ(r.state.language, Language::English);
  EXPECT_EQ(r.make(move::ChooseLanguage{Language::Ukrainian}),
            (Events{event::LanguagePicked{Language::Ukrainian, true}}))
      << "the 257th";
  EXPECT_EQ(r.state.language, Language::Ukrainian);
  EXPECT_TRUE(r.state.languageChosen);
  EXPECT_EQ(r.state.goCaption.language, Language::Ukrainian);
}

// What a message says, in the language it came in: {message, its two lines}.
TEST(Rules, MessageTable) {
  // The third field is the divisors' name, set at the end of the second line; empty stands for the
  // final. Praise names the round to come, Retry the one to play again. Leading spaces differ
  // between messages and are compared too.
  const struct {
    Message message;
    std::array<std::string, 2> lines;
  } cases[] = {
      {{Message::Kind::Praise, Language::English, "3"},
       {"  Great! Without any mistake!", "  Lets take to division on 3"}},
      {{Message::Kind::Praise, Language::Russian, ""},
       {"  Умница! Без единой ошибки!", "  Переходим к финалу"}},
      {{Message::Kind::Retry, Language::Ukrainian, "9"},
       {" Добре! Але присутні помилки!", "Повернемось до ділення на 9"}},
      {{Message::Kind::Retry, Language::English, ""},
       {"Good! But you commit mistakes!", "Let`s return to final"}},
      {{Message::Kind::Retry, Language::Russian, "6–9"},  // a round that mixes 6, 7, 8 and 9
       {"Хорошо! Но допускаешь ошибки!", "Вернемся к делению на 6–9"}},
      {{Message::Kind::Praise, Language::English, "3, 5"},
       {"  Great! Without any mistake!", "  Lets take to division on 3, 5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.message), c.lines) << c.lines[1];
}
