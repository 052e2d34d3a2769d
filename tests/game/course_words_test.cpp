// A course said in words for a teacher's sheet: the divisors as the rounds' level names, in the order
// played, and each setting's value; and every setting named where a teacher chooses it.
#include "game/course_words.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* text;
  Language language;
  const char* words;
};

TEST(CourseWords, SayTheCourseAsItsRoundsAreNamed) {
  const Case cases[] = {
      {"", Language::English, "Division by 2, 3, 4, 5, 6, 7, 8 and 9, one divisor a round, with the final."},
      {"divisors=9,8,7", Language::English, "Division by 9, 8 and 7, one divisor a round, with the final."},
      // Mixed rounds are named as the game's messages name them: the run of their divisors.
      {"divisors=6,7,8,9&rounds=mixed", Language::English, "Division by 6–9, mixed rounds, with the final."},
      {"divisors=7,3,5&rounds=mixed", Language::English,
       "Division by 3, 5, 7, mixed rounds, with the final."},
      {"divisors=4", Language::English, "Division by 4, one divisor a round, with the final."},
      {"divisors=6,7", Language::Russian, "Деление на 6 и 7, по одному делителю за раунд, с финалом."},
      {"divisors=6,7,8,9&rounds=mixed", Language::Ukrainian, "Ділення на 6–9, змішані раунди, з фіналом."},
      // The designed game's way of a setting goes unsaid, but for the final, which a sheet always names.
      {"divisors=8,9&final=no&missed=later", Language::English,
       "Division by 8 and 9, one divisor a round, without the final, a missed problem comes back later."},
      {"divisors=6&progress=keep&practise=missed", Language::Russian,
       "Деление на 6, по одному делителю за раунд, с финалом, сначала то, в чём ребёнок ошибался, успехи "
       "сохраняются на этом устройстве."},
  };
  for (const Case& c : cases) {
    const CourseReading reading = readCourse(c.text);
    ASSERT_FALSE(reading.fault) << c.text;
    EXPECT_EQ(courseInWords(reading.choices, c.language), c.words) << c.text;
  }
}

// A setting added to the grammar without its words would show the teacher a blank checkbox.
TEST(CourseWords, EverySettingIsNamedInEveryLanguage) {
  for (const CourseSetting& setting : courseSettings())
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English})
      EXPECT_FALSE(courseSettingLabel(setting.name, language).empty()) << setting.name;
}

}  // namespace
