// Every text of the interface that depends on the language, in Russian, Ukrainian and English, and
// the texts the window shows before a language is chosen.
#pragma once

enum class Language { Russian, Ukrainian, English };

struct LanguageTexts {
  const char* windowCaption;
  const char* label1;      // text before the publisher's link
  const char* label3;      // text before the developer's link
  const char* label5;      // the author credit line
  const char* goButton;    // the Go button between rounds
  const char* finalPanel;  // the final's level panel
  // After a round with wrong answers.
  const char* retryLine1;
  const char* retryLevelLine2;  // followed by the divisor just played
  const char* retryFinalLine2;
  const char* retryButton;
  // After a perfect round, at the end of the reveal.
  const char* praiseLine1;
  const char* praiseLevelLine2;  // followed by the next divisor
  const char* praiseFinalLine2;  // after division by 9: the final comes next
  // After a round won with misses, each answered again later in it; before praiseLevelLine2.
  const char* solvedLine1;
  const char* victory;
  // What the two gauges and their counters count, for screen readers.
  const char* wrongAnswers;
  const char* rightAnswers;
};

inline constexpr LanguageTexts kRussianTexts = {
    "Kelmora 1.0",
    "Скачать эту и другие программы на сайте:",
    "Сайт раработчика:",
    "Kelmora © 2026, авторы",
    "Перейти",
    "Финал",
    "Хорошо! Но допускаешь ошибки!",
    "Вернемся к делению на ",
    "Вернемся в финал",
    "Вернуться",
    "  Умница! Без единой ошибки!",
    "  Переходим к делению на ",
    "  Переходим к финалу",
    "  Молодец! Всё решено!",
    "Победа!",
    "Неправильные ответы",
    "Правильные ответы",
};

inline constexpr LanguageTexts kUkrainianTexts = {
    "Kelmora 1.0",
    "Скачати  цю  та  інші  програми  на  сайті:",
    "Сайт  розробника:",
    "Kelmora © 2026, автори",
    "Перейти",
    "Фінал",
    " Добре! Але присутні помилки!",
    "Повернемось до ділення на ",
    "Повернемось до фіналу",
    "Повернутись",
    "  Розумниця! Жодної помилки!",
    "  Переходимо до ділення на ",
    "  Переходимо до фіналу",
    "  Молодець! Усе розв’язано!",
    "Перемога!",
    "Неправильні відповіді",
    "Правильні відповіді",
};

inline constexpr LanguageTexts kEnglishTexts = {
    "Kelmora 1.0",
    "Download this and other programs on the site:",
    "Site  of  developer:",
    "Kelmora © 2026, the authors",
    "Next",
    "Final",
    "Good! But you commit mistakes!",
    "Let`s return to division on ",
    "Let`s return to final",
    "Return",
    "  Great! Without any mistake!",
    "  Lets take to division on ",
    "  Lets take to the final",
    "  Well done! All solved!",
    "Victory!",
    "Wrong answers",
    "Right answers",
};

// Before any choice the window speaks Russian as it was designed: its title without the version,
// and the developer's line spelt as the design spells it.
inline constexpr LanguageTexts kStartTexts = {
    "Kelmora",
    kRussianTexts.label1,
    "Сайт разработчика:",
    kRussianTexts.label5,
    kRussianTexts.goButton,
    kRussianTexts.finalPanel,
    kRussianTexts.retryLine1,
    kRussianTexts.retryLevelLine2,
    kRussianTexts.retryFinalLine2,
    kRussianTexts.retryButton,
    kRussianTexts.praiseLine1,
    kRussianTexts.praiseLevelLine2,
    kRussianTexts.praiseFinalLine2,
    kRussianTexts.solvedLine1,
    kRussianTexts.victory,
    kRussianTexts.wrongAnswers,
    kRussianTexts.rightAnswers,
};

constexpr const LanguageTexts& textsOf(Language language) {
  return language == Language::Ukrainian ? kUkrainianTexts
         : language == Language::English ? kEnglishTexts
                                         : kRussianTexts;
}
