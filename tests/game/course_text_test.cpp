// A course text read into its choices, written back, and refused with a message that names its fault.
#include "game/course_text.h"

#include <gtest/gtest.h>

namespace {

// Settings not passed here keep the defaults of CourseChoices, so a case spells out only what its
// text changes.
CourseChoices choices(std::vector<int> divisors, bool mixed = false, bool practiseMissed = false) {
  return CourseChoices{std::move(divisors), mixed, practiseMissed};
}
// The divisors of a course whose text names none, in the order played. The writer leaves this list
// out, so a change to the default divisors must be made here too.
const std::vector<int> kAll{2, 3, 4, 5, 6, 7, 8, 9};

struct GoodText {
  const char* text;
  CourseChoices expected;
};

TEST(CourseText, ReadsWhatATeacherWrites) {
  // Settings may be parted by &, ; or a line break, in either order, and empty pieces between
  // separators are skipped: "&&divisors=4;;" reads as the one setting divisors=4. An escaped comma
  // counts as a comma whether its hex digit is upper or lower case.
  const GoodText cases[] = {
      {"", choices(kAll)},
      {" \r\n", choices(kAll)},
      {"divisors=6,7,8,9&rounds=mixed", choices({6, 7, 8, 9}, true)},
      {"divisors=9,2", choices({9, 2})},           // in the order given
      {"divisors=6%2C7%2c8", choices({6, 7, 8})},  // as a messenger may rewrite a link
      {"rounds=each", choices(kAll)},
      {"rounds=mixed;divisors=5,4", choices({5, 4}, true)},
      {"divisors=3\r\nrounds=mixed\r\n", choices({3}, true)},
      {"&&divisors=4;;", choices({4})},
      {"practise=missed", choices(kAll, false, true)},
      {"practise=all", choices(kAll)},
      {"divisors=6,7,8,9&practise=missed&rounds=mixed", choices({6, 7, 8, 9}, true, true)},
  };
  for (const GoodText& c : cases) {
    const CourseReading reading = readCourse(c.text);
    // The streamed text is evaluated only when the expectation fails, which is when there is a
    // fault to dereference.
    EXPECT_FALSE(reading.fault) << c.text << ": " << reading.fault->part;
    EXPECT_EQ(reading.choices, c.expected) << c.text;
  }
}

struct BadText {
  // A std::string, unlike the text of GoodText, because the over-long case is joined together at
  // run time.
  std::string text;
  CourseFault::Kind kind;
  // What the message will quote, which depends on the kind: the whole setting for an unknown name
  // or a bad value, the divisor alone for a bad or repeated divisor, the name alone for a repeated
  // setting, and the limit for a text that is too long.
  const char* part;
};

TEST(CourseText, RefusesATextWithAFaultWholeAndPlaysTheDesignedGame) {
  using Kind = CourseFault::Kind;
  const BadText cases[] = {
      {"colour=red", Kind::UnknownSetting, "colour=red"},
      {"mixed", Kind::UnknownSetting, "mixed"},
      {"Divisors=6", Kind::UnknownSetting, "Divisors=6"},
      {"divisors=1,2", Kind::BadDivisor, "1"},
      {"divisors=12", Kind::BadDivisor, "12"},
      {"divisors=6,,7", Kind::BadValue, "divisors=6,,7"},
      {"divisors=", Kind::BadValue, "divisors="},
      {"divisors=7,7", Kind::RepeatedDivisor, "7"},
      {"rounds=some", Kind::BadValue, "rounds=some"},
      {"rounds=", Kind::BadValue, "rounds="},
      {"rounds=each&rounds=mixed", Kind::RepeatedSetting, "rounds"},
      {"final=no", Kind::UnknownSetting, "final=no"},
      {"practise=slow", Kind::BadValue, "practise=slow"},
      {"practice=missed", Kind::UnknownSetting, "practice=missed"},
      {"practise=missed&practise=all", Kind::RepeatedSetting, "practise"},
      {"divisors=6,7&rounds=mixed&divisors=8", Kind::RepeatedSetting, "divisors"},
      {"divisors=6&" + std::string(kCourseTextLimit, ' '), Kind::TooLong, "1000"},
  };
  for (const BadText& c : cases) {
    const CourseReading reading = readCourse(c.text);
    // An assertion, not an expectation: the lines below dereference the fault, so the test has to
    // stop here if there is none.
    ASSERT_TRUE(reading.fault) << c.text;
    EXPECT_EQ(reading.fault->kind, c.kind) << c.text;
    EXPECT_EQ(reading.fault->part, c.part) << c.text;
    // Nothing read before the fault survives: "divisors=6,7&rounds=mixed&divisors=8" fails at its
    // third setting, and its mixed rounds are dropped too.
    EXPECT_EQ(reading.choices, CourseChoices{}) << c.text;
  }
}

TEST(CourseText, WritesTheShortestTextThatReadsBack) {
  EXPECT_EQ(writeCourse(CourseChoices{}), "");
  EXPECT_EQ(writeCourse(choices({6, 7, 8, 9}, true)), "divisors=6,7,8,9&rounds=mixed");
  EXPECT_EQ(writeCourse(choices(kAll, false, true)), "practise=missed");
  const CourseChoices all[] = {choices({9}), choices({2, 5}, true), choices(kAll, true), choices({8, 3, 5}),
                               choices({6, 7}, true, true)};
  // None of these equals the default choices, so a written text that was refused on reading could
  // not pass for a match.
  for (const CourseChoices& c : all) EXPECT_EQ(readCourse(writeCourse(c)).choices, c) << writeCourse(c);
}

TEST(CourseText, ProgressIsKeptOnlyWhenTheCourseSaysKeep) {
  EXPECT_FALSE(readCourse("").choices.keepProgress);
  EXPECT_FALSE(readCourse("progress=off").choices.keepProgress);
  const CourseReading kept = readCourse("divisors=6,7&progress=keep");
  EXPECT_FALSE(kept.fault);
  EXPECT_TRUE(kept.choices.keepProgress);
  EXPECT_EQ(kept.choices.divisors, (std::vector<int>{6, 7}));
  EXPECT_EQ(writeCourse(kept.choices), "divisors=6,7&progress=keep");

  const BadText cases[] = {
      {"progress=yes", CourseFault::Kind::BadValue, "progress=yes"},
      {"progress=keep&progress=off", CourseFault::Kind::RepeatedSetting, "progress"},
  };
  for (const BadText& c : cases) {
    const CourseReading reading = readCourse(c.text);
    ASSERT_TRUE(reading.fault) << c.text;
    EXPECT_EQ(reading.fault->kind, c.kind) << c.text;
    EXPECT_EQ(reading.fault->part, c.part) << c.text;
    // In the repeated case keep is read first, and must still be undone by the fault that follows.
    EXPECT_FALSE(reading.choices.keepProgress) << c.text;
  }
}

TEST(CourseText, TheMessageNamesTheFaultInTheGamesLanguage) {
  // Built by hand, so the wording is tested apart from the reader; the part "12" has to appear
  // inside each sentence.
  const CourseFault fault{CourseFault::Kind::BadDivisor, "12"};
  EXPECT_EQ(courseFaultMessage(fault, Language::English),
            "The course could not be read: the game divides only by 2 to 9, not by 12. "
            "The game is played as usual, dividing by 2 to 9, with the final.");
  EXPECT_EQ(courseFaultMessage(fault, Language::Russian),
            "Курс не прочитан: игра делит только на числа от 2 до 9, а не на 12. "
            "Игра идёт как обычно, с делением на 2–9 и финалом.");
  EXPECT_EQ(courseFaultMessage(fault, Language::Ukrainian),
            "Курс не прочитано: гра ділить лише на числа від 2 до 9, а не на 12. "
            "Гра йде як звичайно, з діленням на 2–9 і фіналом.");
}

}  // namespace
