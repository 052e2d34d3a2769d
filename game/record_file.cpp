// Writes a child's record as lines of text and reads it back, passing over a line it cannot read.
#include "game/record_file.h"

#include <algorithm>
#include <charconv>

namespace {

// Formats each kind of line with tabs between fields and an LF at the end, and parses the same
// lines back. Reading first splits the text into lines and checks the header and name line,
// without which there is no record at all. The remaining lines are taken in order: a session line
// opens a session and an answer line joins the latest one, so the order of lines carries the
// structure.
constexpr std::string_view kHeader = "kelmora record 1";

// Gives at least one field even for an empty line, so f[0] can be read unchecked. Empty fields are
// kept: a session line ending in a tab still has three, the last an empty course. The views point
// into `line`.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t begin = 0;
  while (true) {
    const std::size_t tab = line.find('\t', begin);
    out.push_back(line.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin));
    if (tab == std::string_view::npos) return out;
    begin = tab + 1;
  }
}

template <typename Number>
bool number(std::string_view text, Number& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops without an error at the first character that doesn't fit, so "7x" is refused
  // only by the comparison of `end`.
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool flag(std::string_view text, bool& out) {
  if (text != "0" && text != "1") return false;
  out = text == "1";
  return true;
}

// An answer line's fields after "answer": none when any is missing or not a number, or the problem
// is no division the game asks.
std::optional<AnswerRecord> answerOf(const std::vector<std::string_view>& f) {
  AnswerRecord a;
  if (f.size() != 8 || !number(f[1], a.problem.dividend) || !number(f[2], a.problem.divisor) ||
      !number(f[3], a.chosen) || !flag(f[4], a.right) || !flag(f[5], a.firstTry) ||
      !number(f[6], a.milliseconds) || !number(f[7], a.tilesLeft))
    return std::nullopt;
  // The divisor is tested first, so the remainder is never taken by zero. 56 by 8 passes; 57 by 8
  // leaves 1 and is dropped.
  if (a.problem.divisor < 1 || a.problem.dividend % a.problem.divisor != 0) return std::nullopt;
  return a;
}

// The length of the UTF-8 character that begins with `lead`.
std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string keptName(std::string_view typed) {
  std::string name;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < typed.size() && characters < kLongestName; ++characters) {
    const unsigned char c = static_cast<unsigned char>(typed[i]);
    const std::size_t length = std::min(characterLength(c), typed.size() - i);
    // A tab or line break left in would split the field or the line when read back.
    if (c < 0x20 || c == 0x7F)
      name += ' ';
    else
      name.append(typed.substr(i, length));
    i += length;
  }
  // Trimming follows the cut, so leading blanks count towards the limit: three blanks and 40
  // letters keep 37 letters.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string recordHeader(std::string_view name) {
  return std::string(kHeader) + "\nname\t" + keptName(name) + "\n";
}

std::string sessionLine(std::string_view started, std::string_view course) {
  // The course is written as it stands, so it must hold no tab or line break: a fourth field would
  // make readRecord pass over the session.
  return "session\t" + keptName(started) + "\t" + std::string(course) + "\n";
}

std::string answerLine(const AnswerRecord& a) {
  return "answer\t" + std::to_string(a.problem.dividend) + "\t" + std::to_string(a.problem.divisor) + "\t" +
         std::to_string(a.chosen) + "\t" + (a.right ? "1" : "0") + "\t" + (a.firstTry ? "1" : "0") + "\t" +
         std::to_string(a.milliseconds) + "\t" + std::to_string(a.tilesLeft) + "\n";
}

std::optional<ChildRecord> readRecord(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A last line with no line end was cut short by a write that failed.
    if (end < text.size()) lines.push_back(line);
    begin = end + 1;
  }
  if (lines.size() < 2 || lines[0] != kHeader || !lines[1].starts_with("name\t")) return std::nullopt;
  ChildRecord record;
  record.name = std::string(lines[1].substr(5));
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string_view> f = fields(lines[i]);
    if (f[0] == "session" && f.size() == 3) {
      record.sessions.push_back({std::string(f[1]), std::string(f[2]), {}});
    } else if (f[0] == "answer" && !record.sessions.empty()) {
      if (const std::optional<AnswerRecord> answer = answerOf(f))
        record.sessions.back().answers.push_back(*answer);
    }
  }
  return record;
}
