// A child's record written as lines and read back; what a reader passes over, and how a typed name
// is kept.
#include "game/record_file.h"

#include <gtest/gtest.h>

namespace {

// kMissed and kThenRight answer the same problem: 6 is wrong for 56 : 8 at the first try, 7 is
// right at the second. kNext belongs to another session.
const AnswerRecord kMissed{Problem{56, 8}, 6, false, true, 4210, 9};
const AnswerRecord kThenRight{Problem{56, 8}, 7, true, false, 6020, 9};
const AnswerRecord kNext{Problem{24, 8}, 3, true, true, 1500, 8};

TEST(RecordFile, WritesLinesThatReadBackAsTheRecord) {
  const std::string text = recordHeader("Маша") +
                           sessionLine("2027-01-05 09:40", "divisors=8&progress=keep") + answerLine(kMissed) +
                           answerLine(kThenRight) + sessionLine("2027-01-06 10:02", "") + answerLine(kNext);
  // rfind from position 0 can match only at the very start, so this holds the header, the name and
  // the first session line to the beginning of the text.
  EXPECT_EQ(
      text.rfind("kelmora record 1\nname\tМаша\nsession\t2027-01-05 09:40\tdivisors=8&progress=keep\n", 0),
      0u);
  // The order is dividend, divisor, number chosen, right, first try, milliseconds, tiles left,
  // with the two flags as 0 or 1. The correct quotient is not written; it follows from the
  // problem.
  EXPECT_EQ(answerLine(kMissed), "answer\t56\t8\t6\t0\t1\t4210\t9\n");
  const ChildRecord expected{"Маша",
                             {{"2027-01-05 09:40", "divisors=8&progress=keep", {kMissed, kThenRight}},
                              {"2027-01-06 10:02", "", {kNext}}}};
  EXPECT_EQ(readRecord(text), expected);
}

TEST(RecordFile, PassesOverALineItCannotReadAndKeepsTheRest) {
  const std::string good = answerLine(kNext);
  struct Case {
    const char* what;
    std::string line;
  };
  // Each bad line follows a good one, so exactly one answer must survive. The first case adds no
  // line: there the good answer itself is passed over, having no session to belong to.
  const Case cases[] = {
      {"an answer before any session", ""},  // the session line is left out below
      {"a line of a later format", "mood\thappy\n"},
      {"a field short", "answer\t24\t8\t3\t1\t1\t1500\n"},
      {"a field too many", "answer\t24\t8\t3\t1\t1\t1500\t8\t0\n"},
      {"a word for a number", "answer\t24\t8\tthree\t1\t1\t1500\t8\n"},
      {"a flag not 0 or 1", "answer\t24\t8\t3\t2\t1\t1500\t8\n"},
      {"no whole division", "answer\t25\t8\t3\t1\t1\t1500\t8\n"},
      {"a divisor of 0", "answer\t24\t0\t3\t1\t1\t1500\t8\n"},
      {"a line cut short by a failed write", "answer\t24\t8\t3"},
  };
  for (const Case& c : cases) {
    // This must match the wording of the first case. If only one of them changed, that case would
    // get a session line and an empty bad line, and would pass while testing nothing.
    const bool withSession = std::string(c.what) != "an answer before any session";
    const std::string text =
        recordHeader("Петя") + (withSession ? sessionLine("2027-01-05 09:40", "") : "") + good + c.line;
    const std::optional<ChildRecord> record = readRecord(text);
    ASSERT_TRUE(record) << c.what;
    const std::size_t expected = withSession ? 1 : 0;
    ASSERT_EQ(record->sessions.size(), expected) << c.what;
    if (withSession) {
      EXPECT_EQ(record->sessions[0].answers, AnswerRecords{kNext}) << c.what;
    }
  }
}

// A carriage return left on would turn the empty course into "\r" and the last number into "8\r".
TEST(RecordFile, ReadsWindowsLineEnds) {
  const std::string text =
      "kelmora record 1\r\nname\tOlga\r\nsession\t2027-01-05 09:40\t\r\n"
      "answer\t24\t8\t3\t1\t1\t1500\t8\r\n";
  const ChildRecord expected{"Olga", {{"2027-01-05 09:40", "", {kNext}}}};
  EXPECT_EQ(readRecord(text), expected);
}

TEST(RecordFile, AFileWithoutTheHeaderAndNameIsNoRecord) {
  // In turn: nothing at all, a header with no name, another format number, a name with no header,
  // and a session where the name belongs.
  for (const char* text : {"", "kelmora record 1\n", "kelmora record 2\nname\tOlga\n", "name\tOlga\n",
                           "kelmora record 1\nsession\t2027-01-05 09:40\t\n"})
    EXPECT_FALSE(readRecord(text)) << text;
}

TEST(RecordFile, KeepsATypedNameOnOneLineAndCutsItWhole) {
  const std::string forty(kLongestName, 'a');
  struct Case {
    std::string typed, kept;
  };
  // White space at the ends goes, a tab inside becomes a space, and a name of nothing but white
  // space is kept as empty.
  const Case cases[] = {
      {"Маша", "Маша"},
      {"  Маша  ", "Маша"},
      {"Ма\tша\r\n", "Ма ша"},
      {"\n\t ", ""},
      {forty + "b", forty},
      // 41 Cyrillic letters, two bytes each: cut after the 40th, not inside a letter.
      {[] {
         // Built by appending, because the letter is two bytes and the string constructor that
         // repeats can repeat only a single char.
         std::string s;
         for (int i = 0; i < 41; ++i) s += "ж";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 40; ++i) s += "ж";
         return s;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(keptName(c.typed), c.kept) << c.typed;
  // A name that tries to start a line of its own stays inside the name line.
  EXPECT_EQ(readRecord(recordHeader("Olga\nanswer\t6\t2\t3\t1\t1\t10\t9"))->name,
            "Olga answer 6 2 3 1 1 10 9");
}

}  // namespace
