// A child's record as a file on the device keeps it: plain UTF-8 text, one line per session and per
// answer, fields separated by tabs, written as the child plays and read back for the report.
//
//   kelmora record 1                      the header: what the file is, and its format's version
//   name<TAB>Маша                         the child's name as typed; empty for play with no name
//   session<TAB>2027-01-05 09:40<TAB>divisors=6,7,8,9&rounds=mixed
//                                         a game started: local date and time, the course's text
//                                         (empty for the designed game)
//   answer<TAB>56<TAB>8<TAB>7<TAB>1<TAB>1<TAB>2345<TAB>9
//                                         an answer of the session above: dividend, divisor, the
//                                         number chosen, right (1) or not (0), first try (1) or
//                                         not (0), milliseconds from the problem shown, answer
//                                         tiles left
//
// Lines end in LF (a CR before it is read too). A line the reader does not know, or cannot read
// whole (one cut short by a write that failed), is passed over, so that one bad line loses one
// answer and never the record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/answer_record.h"

struct SessionRecord {
  std::string started;  // "YYYY-MM-DD HH:MM", local time
  std::string course;   // the course's text; empty for the designed game
  AnswerRecords answers;
  friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

struct ChildRecord {
  std::string name;  // empty: played with no name
  std::vector<SessionRecord> sessions;
  friend bool operator==(const ChildRecord&, const ChildRecord&) = default;
};

// The longest name kept, in characters; a longer one is cut there.
inline constexpr std::size_t kLongestName = 40;

// A typed name as it is kept: its tabs, line breaks and other control characters become spaces,
// blanks at either end go, and it is cut to kLongestName characters (never inside a character).
std::string keptName(std::string_view typed);

// The header and name lines that begin a child's file.
std::string recordHeader(std::string_view name);
std::string sessionLine(std::string_view started, std::string_view course);
std::string answerLine(const AnswerRecord& answer);

// The record a file holds; none when it does not begin with the header and a name line.
std::optional<ChildRecord> readRecord(std::string_view text);
