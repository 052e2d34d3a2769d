// A course said in words, as a teacher's sheet for the class names it, and what each of its settings
// is called where a teacher chooses it: in the game's three languages, the divisors named as the
// game's own messages name each round.
#pragma once

#include <string>
#include <string_view>

#include "game/course_text.h"
#include "game/texts.h"

// "Division by 6, 7, 8 and 9, one divisor a round, with the final."
std::string courseInWords(const CourseChoices& choices, Language language);
// What choosing the second value of a two-valued setting does ("Mixed rounds: …"); empty for a
// setting that has no words yet.
std::string_view courseSettingLabel(std::string_view setting, Language language);
