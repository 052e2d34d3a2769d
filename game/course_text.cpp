// Reads a course text into the choices it makes, writes choices back as the shortest text, and
// says in each language what made a text no course.
#include "game/course_text.h"

#include <algorithm>
#include <array>

namespace {

// Decodes percent escapes over the whole text first, then splits it at these separators and
// matches each piece against one table of two-valued settings, with the divisor list handled
// apart. Reading stops at the first fault, which travels back as a kind plus a copied piece of the
// text and is later put into a sentence. The writer walks the same table and skips what equals a
// default-constructed CourseChoices, so a new two-valued setting needs only its flag and its table
// row to be both read and written.
constexpr std::string_view kSeparators = "&; \t\r\n";

// Gives -1 for a character that is no hex digit, so callers test for that before using the value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX read as the byte it stands for; a % without two hex digits stays as it is.
std::string withoutPercentEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound is tested before the digits are read, so a % among the last two characters is
    // copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      // Steps over both digits, so a decoded byte is not read again: %252C gives %2C, not a comma.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Keeps empty parts: "6,,7" gives three parts, "6," gives two and an empty text gives one. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, begin), text.size());
    parts.push_back(text.substr(begin, end - begin));
    // When no separator is left, end is the text's size, so begin passes it and the loop ends.
    begin = end + 1;
  }
  return parts;
}

// A yes-or-no value: the first of `words` gives false, the second true.
std::optional<bool> choice(std::string_view value, std::string_view no, std::string_view yes) {
  if (value == no) return false;
  if (value == yes) return true;
  return std::nullopt;
}

std::optional<CourseFault> readDivisors(std::string_view setting, std::string_view value,
                                        std::vector<int>& divisors) {
  // The default list of 2 to 9 goes first, or every divisor named would count as repeated.
  divisors.clear();
  for (const std::string_view written : split(value, ",")) {
    // This also refuses "divisors=" with nothing after it, so a list read without fault holds at
    // least one divisor, which courseOf relies on.
    if (written.empty()) return CourseFault{CourseFault::Kind::BadValue, std::string(setting)};
    const bool oneDigit = written.size() == 1 && written[0] >= '0' && written[0] <= '9';
    // Anything but a single digit becomes 0 and falls under the test for less than 2: "12", "x"
    // and "1" are all BadDivisor.
    const int divisor = oneDigit ? written[0] - '0' : 0;
    if (divisor < 2) return CourseFault{CourseFault::Kind::BadDivisor, std::string(written)};
    if (std::find(divisors.begin(), divisors.end(), divisor) != divisors.end())
      return CourseFault{CourseFault::Kind::RepeatedDivisor, std::string(written)};
    divisors.push_back(divisor);
  }
  return std::nullopt;
}

using Setting = CourseSetting;
// Each row is name, word for false, word for true, flag. The row order is the order writeCourse
// uses.
constexpr std::array<Setting, 5> kChoiceSettings = {{
    {"rounds", "each", "mixed", &CourseChoices::mixedRounds},
    {"final", "no", "yes", &CourseChoices::finalPlayed},
    {"missed", "replay", "later", &CourseChoices::missedAskedLater},
    {"practise", "all", "missed", &CourseChoices::practiseMissed},
    {"progress", "off", "keep", &CourseChoices::keepProgress},
}};

std::optional<CourseFault> readInto(std::string_view text, CourseChoices& choices) {
  std::vector<std::string_view> given;
  for (const std::string_view setting : split(text, kSeparators)) {
    // Neighbouring separators, as in "rounds=mixed; final=no", leave empty parts that mean
    // nothing.
    if (setting.empty()) continue;
    const std::size_t equals = setting.find('=');
    const std::string_view name = setting.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : setting.substr(equals + 1);
    const auto known = std::find_if(kChoiceSettings.begin(), kChoiceSettings.end(),
                                    [name](const Setting& s) { return s.name == name; });
    if (equals == std::string_view::npos || (name != "divisors" && known == kChoiceSettings.end()))
      return CourseFault{CourseFault::Kind::UnknownSetting, std::string(setting)};
    if (std::find(given.begin(), given.end(), name) != given.end())
      return CourseFault{CourseFault::Kind::RepeatedSetting, std::string(name)};
    given.push_back(name);
    if (name == "divisors") {
      if (auto fault = readDivisors(setting, value, choices.divisors)) return fault;
      // For the divisors, known is the table's end and must not be dereferenced below.
      continue;
    }
    const std::optional<bool> chosen = choice(value, known->no, known->yes);
    if (!chosen) return CourseFault{CourseFault::Kind::BadValue, std::string(setting)};
    choices.*(known->flag) = *chosen;
  }
  return std::nullopt;
}

// The three tables below fill these fields by position, and all are plain strings, so a swapped
// pair would still compile.
struct FaultWords {
  const char* opening;  // before what was wrong
  const char* closing;  // after it: the designed game is played
  // What was wrong, "{}" standing for the part of the text at fault.
  const char* tooLong;  // the part is the limit
  const char* unknownSetting;
  const char* badValue;
  const char* badDivisor;
  const char* repeatedDivisor;
  const char* repeatedSetting;
};

constexpr FaultWords kRussian = {
    "Курс не прочитан: ",
    " Игра идёт как обычно, с делением на 2–9 и финалом.",
    "в нём больше {} знаков",
    "нет такой настройки: {}",
    "у настройки нет такого значения: {}",
    "игра делит только на числа от 2 до 9, а не на {}",
    "делитель назван дважды: {}",
    "настройка задана дважды: {}",
};
constexpr FaultWords kUkrainian = {
    "Курс не прочитано: ",
    " Гра йде як звичайно, з діленням на 2–9 і фіналом.",
    "у ньому більше {} знаків",
    "немає такого налаштування: {}",
    "налаштування не має такого значення: {}",
    "гра ділить лише на числа від 2 до 9, а не на {}",
    "дільник названо двічі: {}",
    "налаштування задано двічі: {}",
};
constexpr FaultWords kEnglish = {
    "The course could not be read: ",
    " The game is played as usual, dividing by 2 to 9, with the final.",
    "it is longer than {} characters",
    "there is no such setting: {}",
    "the setting cannot take this value: {}",
    "the game divides only by 2 to 9, not by {}",
    "a divisor is named twice: {}",
    "a setting is given twice: {}",
};

}  // namespace

std::span<const CourseSetting> courseSettings() { return kChoiceSettings; }

CourseReading readCourse(std::string_view text) {
  CourseReading reading;
  // The limit holds for the text as given, before its escapes are read.
  if (text.size() > kCourseTextLimit) {
    reading.fault = CourseFault{CourseFault::Kind::TooLong, std::to_string(kCourseTextLimit)};
    return reading;
  }
  // The decoded text lives only until this statement ends, which is why a fault copies its part
  // into a string.
  reading.fault = readInto(withoutPercentEscapes(text), reading.choices);
  // Settings before the faulty one are already stored, so they are dropped here:
  // "rounds=mixed&final=maybe" leaves rounds unmixed.
  if (reading.fault) reading.choices = CourseChoices{};
  return reading;
}

std::string writeCourse(const CourseChoices& choices) {
  const CourseChoices designed;
  std::vector<std::string> settings;
  // Order counts too: 3,2 is written out although 2,3 names the same divisors.
  if (choices.divisors != designed.divisors) {
    std::string divisors = "divisors=";
    for (std::size_t i = 0; i < choices.divisors.size(); ++i)
      divisors += (i ? "," : "") + std::to_string(choices.divisors[i]);
    settings.push_back(divisors);
  }
  for (const Setting& s : kChoiceSettings)
    if (choices.*(s.flag) != designed.*(s.flag))
      settings.push_back(std::string(s.name) + "=" + std::string(choices.*(s.flag) ? s.yes : s.no));
  std::string text;
  // Divisors 6 and 7 in mixed rounds without the final give "divisors=6,7&rounds=mixed&final=no".
  for (const std::string& setting : settings) text += (text.empty() ? "" : "&") + setting;
  return text;
}

std::string courseFaultMessage(const CourseFault& fault, Language language) {
  const FaultWords& words = language == Language::Ukrainian ? kUkrainian
                            : language == Language::English ? kEnglish
                                                            : kRussian;
  // Each kind needs its case below, as a string cannot be built from a null pointer.
  const char* what = nullptr;
  switch (fault.kind) {
    case CourseFault::Kind::TooLong: what = words.tooLong; break;
    case CourseFault::Kind::UnknownSetting: what = words.unknownSetting; break;
    case CourseFault::Kind::BadValue: what = words.badValue; break;
    case CourseFault::Kind::BadDivisor: what = words.badDivisor; break;
    case CourseFault::Kind::RepeatedDivisor: what = words.repeatedDivisor; break;
    case CourseFault::Kind::RepeatedSetting: what = words.repeatedSetting; break;
  }
  std::string said = what;
  // Each fault wording must contain "{}", since replace throws when find comes back with npos.
  // Only the first one is filled, so braces inside the part stay as written.
  said.replace(said.find("{}"), 2, fault.part);
  return words.opening + said + "." + words.closing;
}
