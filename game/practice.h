// Practising what a child missed: the course a child's record makes of a course. It starts with a
// round of the facts the child missed at first try or answered slowly for them, one for each
// answer tile, and then plays the course's rounds in their order. Every round keeps the designed
// rhythm, replayed until it is perfect; what the child knows is still asked, so that it does not
// fade. Playing the divisors with the most misses first instead was measured by the simulated
// class (bench/class_bench.cpp) and needed more problems, not fewer.
#pragma once

#include <vector>

#include "game/answer_record.h"
#include "game/course.h"
#include "game/course_text.h"

// The facts of `facts` the record shows weak, in their order: those whose latest first answer was
// wrong, or slower than half again the child's own median first answer. A fact the record never
// asked is not yet known to be known, and counts as weak.
std::vector<Problem> weakFacts(const std::vector<Problem>& facts, const AnswerRecords& record);

// The course practising what the record shows weak; the course itself when nothing is, or when
// everything is (an empty record).
//
// The first round asks quotients 1 to 9 once each: for each, a weak fact of the course's rounds,
// the one asked longest ago where several are; the start-up deals it. A course holds eight rounds
// at most, one for each divisor: a full one makes room by leaving out the round with no weak fact
// whose facts were all asked most lately, whose facts then fill the first round where no fact is
// weak; with no such round the course is played as it is. In a shorter course the first round is
// one more, filled with the facts asked longest ago. The final stays.
Course practiseMissed(const Course& course, const AnswerRecords& record);

// The course a teacher's choices make for the child whose record this is: practising what it
// missed when the choices ask for it, and as the choices make it otherwise.
Course courseForChild(const CourseChoices& choices, const AnswerRecords& record);
