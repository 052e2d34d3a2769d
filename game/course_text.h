// A course as a teacher writes it: a short text of settings, the same in a class link and in the
// course file of a Bin folder, read into the choices it makes and written back from them. An empty
// text is the game as designed.
//
//   course    = [ setting *( separator setting ) ]
//   separator = 1*( "&" / ";" / " " / tab / CR / LF )
//   setting   = "divisors=" divisor *( "," divisor )  each of 2 to 9, none twice, in the order played
//             / "rounds=" ( "each" / "mixed" )        one divisor a round, or the divisors mixed
//             / "final=" ( "yes" / "no" )             the final after the rounds, or the victory
//                                                     once the last round is won
//             / "missed=" ( "replay" / "later" )      a round with a miss is played again, or a
//                                                     missed problem is asked again later in it
//             / "practise=" ( "all" / "missed" )      the rounds as chosen, or first what this
//                                                     child missed (game/practice.h)
//             / "progress=" ( "off" / "keep" )        keep each child's answers on this device
//
// The final asks its problems of the chosen divisors.
//
// Names and values are in lower case; a setting is given once at most. Percent escapes (%2C for
// the comma, as some messengers rewrite a link) are read as the characters they stand for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts.h"

struct CourseChoices {
  std::vector<int> divisors{2, 3, 4, 5, 6, 7, 8, 9};  // in the order their rounds come
  bool mixedRounds = false;       // every round mixes the divisors, instead of one divisor a round
  bool finalPlayed = true;        // the final comes after the rounds
  bool missedAskedLater = false;  // a missed problem comes back in its round, which is won all the same
  bool practiseMissed = false;    // the child's record makes the course start with what it missed
  bool keepProgress = false;      // ask who is playing and keep every answer on this device

  friend bool operator==(const CourseChoices&, const CourseChoices&) = default;
};

// What made a text no course: its kind, and the part of the text it names.
struct CourseFault {
  enum class Kind { TooLong, UnknownSetting, BadValue, BadDivisor, RepeatedDivisor, RepeatedSetting };
  Kind kind;
  std::string part;  // the setting, value or divisor at fault, as written
};

// The longest course text read; a longer one is refused whole.
inline constexpr std::size_t kCourseTextLimit = 1000;

struct CourseReading {
  CourseChoices choices;             // the designed game's where the text has a fault
  std::optional<CourseFault> fault;  // the first one found
};

// A setting that chooses between two values: the first leaves its flag off, the second sets it.
struct CourseSetting {
  std::string_view name;
  std::string_view no, yes;
  bool CourseChoices::*flag;
};
// Every such setting, in the order a written text gives them.
std::span<const CourseSetting> courseSettings();

CourseReading readCourse(std::string_view text);
// The shortest text that reads back as these choices: empty for the designed game.
std::string writeCourse(const CourseChoices& choices);
// The message that says what was wrong, and that the designed game is played instead.
std::string courseFaultMessage(const CourseFault& fault, Language language);
