// The words of a course for a teacher: the divisors as the level names of its rounds, each
// setting's value.
#include "game/course_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/course.h"

namespace {

// By language: Russian, Ukrainian, English.
using Said = std::array<const char*, 3>;

std::size_t indexOf(Language language) {
  return language == Language::Ukrainian ? 1 : language == Language::English ? 2 : 0;
}

const Said kDivisionBy = {"Деление на ", "Ділення на ", "Division by "};
const Said kAnd = {" и ", " і ", " and "};

// Each two-valued setting of the grammar: what choosing its second value does, and how the sheet
// says either value.
struct SettingWords {
  std::string_view setting;
  Said label, no, yes;
};
// A value said as "" goes unsaid on the sheet: the designed game's way, which needs no word.
const std::array<SettingWords, 5> kSettingWords = {{
    {"rounds",
     {"Смешанные раунды: в каждом раунде все выбранные делители",
      "Змішані раунди: у кожному раунді всі вибрані дільники",
      "Mixed rounds: every round mixes the chosen divisors"},
     {"по одному делителю за раунд", "по одному дільнику за раунд", "one divisor a round"},
     {"смешанные раунды", "змішані раунди", "mixed rounds"}},
    {"final",
     {"Финал: после раундов 25 примеров на выбранные делители",
      "Фінал: після раундів 25 прикладів на вибрані дільники",
      "The final: 25 problems of the chosen divisors after the rounds"},
     {"без финала", "без фіналу", "without the final"},
     {"с финалом", "з фіналом", "with the final"}},
    {"missed",
     {"Ошибка не заставляет играть раунд снова: пример вернётся через два примера",
      "Помилка не змушує грати раунд знову: приклад повернеться через два приклади",
      "A missed problem comes back two problems later, instead of the round being played again"},
     {"", "", ""},
     {"пример с ошибкой возвращается позже", "приклад з помилкою повертається пізніше",
      "a missed problem comes back later"}},
    {"practise",
     {"Сначала то, в чём этот ребёнок ошибался (по его успехам на этом устройстве)",
      "Спершу те, у чому ця дитина помилялася (за її успіхами на цьому пристрої)",
      "First what this child missed (from its progress kept on this device)"},
     {"", "", ""},
     {"сначала то, в чём ребёнок ошибался", "спершу те, у чому дитина помилялася",
      "first what the child missed"}},
    {"progress",
     {"Сохранять успехи каждого ребёнка на этом устройстве",
      "Зберігати успіхи кожної дитини на цьому пристрої",
      "Keep each child's progress on this device"},
     {"", "", ""},
     {"успехи сохраняются на этом устройстве", "успіхи зберігаються на цьому пристрої",
      "progress kept on this device"}},
}};

const SettingWords* wordsOf(std::string_view setting) {
  const auto found = std::find_if(kSettingWords.begin(), kSettingWords.end(),
                                  [setting](const SettingWords& w) { return w.setting == setting; });
  return found == kSettingWords.end() ? nullptr : &*found;
}

}  // namespace

std::string courseInWords(const CourseChoices& choices, Language language) {
  const std::size_t l = indexOf(language);
  // The rounds' own level names, each once, in the order they are played: "6", "7"… one divisor a
  // round, "6–9" for rounds that mix them.
  const Course course = courseOf(choices);
  std::vector<std::string> names;
  for (int round = 0; round < static_cast<int>(course.rounds.size()); ++round) {
    std::string name = levelName(course, round);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  std::string said = kDivisionBy[l];
  for (std::size_t i = 0; i < names.size(); ++i)
    said += (i == 0 ? "" : i + 1 == names.size() ? kAnd[l] : ", ") + names[i];
  for (const CourseSetting& setting : courseSettings()) {
    const SettingWords* words = wordsOf(setting.name);
    const std::string_view value = !words ? "" : (choices.*(setting.flag) ? words->yes : words->no)[l];
    if (!value.empty()) said += std::string(", ") + std::string(value);
  }
  return said + ".";
}

std::string_view courseSettingLabel(std::string_view setting, Language language) {
  const SettingWords* words = wordsOf(setting);
  return words ? words->label[indexOf(language)] : "";
}
