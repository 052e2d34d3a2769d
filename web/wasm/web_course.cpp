// A course for the teachers' page: the page asks the game's own grammar to write a teacher's
// choices as a course text, or to read one, and hears back, as JSON, the text, the choices it
// makes, the course in words and each setting's name, or the fault that makes it no course, in the
// page's language. The page knows no setting and no spelling of its own.
#include <emscripten.h>

#include <string>
#include <string_view>

#include "game/course_text.h"
#include "game/course_words.h"
#include "page_looks.h"  // made from web/protocol.json: the entry points' declarations

namespace {

Language languageOf(std::string_view lang) {
  return lang == "uk" ? Language::Ukrainian : lang == "en" ? Language::English : Language::Russian;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xf];
      out += kHex[c & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// {"text", "fault" (empty when it is a course), "words", "divisors": [...], "settings": [{"name",
// "label", "chosen"}]}: the choices the designed game's where the text has a fault.
const char* said(const std::string& text, Language language) {
  static std::string json;
  const CourseReading reading = readCourse(text);
  json = "{\"text\":" + quoted(text) +
         ",\"fault\":" + quoted(reading.fault ? courseFaultMessage(*reading.fault, language) : "") +
         ",\"words\":" + quoted(courseInWords(reading.choices, language)) + ",\"divisors\":[";
  for (std::size_t i = 0; i < reading.choices.divisors.size(); ++i)
    json += (i ? "," : "") + std::to_string(reading.choices.divisors[i]);
  json += "],\"settings\":[";
  bool first = true;
  for (const CourseSetting& setting : courseSettings()) {
    json += std::string(first ? "" : ",") + "{\"name\":" + quoted(setting.name) +
            ",\"label\":" + quoted(courseSettingLabel(setting.name, language)) +
            ",\"chosen\":" + (reading.choices.*(setting.flag) ? "true" : "false") + "}";
    first = false;
  }
  json += "]}";
  return json.c_str();
}

}  // namespace

extern "C" {

// What the course text `text` says, in the language `lang` ("ru", "uk", "en").
EMSCRIPTEN_KEEPALIVE const char* kelmoraReadCourse(const char* text, const char* lang) {
  return said(text, languageOf(lang));
}

// The course of the divisors `divisors` (their digits in the order played) and the settings named in
// `chosen` (separated by spaces) at their second value, the others at their first: what it says, as
// kelmoraReadCourse says it of the shortest text that makes it.
EMSCRIPTEN_KEEPALIVE const char* kelmoraWriteCourse(const char* divisors, const char* chosen,
                                                    const char* lang) {
  CourseChoices choices;
  choices.divisors.clear();
  for (const char* d = divisors; *d; ++d) choices.divisors.push_back(*d - '0');
  const std::string names = std::string(" ") + chosen + " ";
  for (const CourseSetting& setting : courseSettings())
    choices.*(setting.flag) = names.find(" " + std::string(setting.name) + " ") != std::string::npos;
  return said(writeCourse(choices), languageOf(lang));
}

}  // extern "C"
