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
    kRussianTexts.victory,
    kRussianTexts.wrongAnswers,
    kRussianTexts.rightAnswers,
};

constexpr const LanguageTexts& textsOf(Language language) {
  return language == Language::Ukrainian ? kUkrainianTexts
         : language == Language::English ? kEnglishTexts
                                         : kRussianTexts;
}

// What the game says when it keeps progress: the question who is playing, a record that could not
// be written, and the teacher's report.
struct ProgressTexts {
  const char* dialogTitle;
  const char* whoIsPlaying;
  const char* newName;      // before the field for a new name
  const char* play;         // the button that plays as the name chosen or typed
  const char* playNoName;   // the button that plays with no name
  const char* notRecorded;  // before the platform's words, when a record cannot be written
  const char* goesOn;       // after them
  const char* reportTitle;
  const char* made;         // before the date the report was made
  const char* noName;       // stands for play with no name
  const char* nothingKept;  // a report with no answers in it
  const char* grid;         // the grid's caption
  const char* gridNote;     // what a cell says
  const char* weakest;      // the facts, weakest first
  const char* fact;
  const char* firstTries;
  const char* firstTriesRight;
  const char* medianTime;
  const char* sessions;
  const char* date;
  const char* problems;
  const char* seconds;  // after a time in seconds
  char decimalMark;     // in a time in seconds
};

inline constexpr ProgressTexts kRussianProgressTexts = {
    "Kelmora",
    "Кто играет?",
    "Новое имя:",
    "Играть",
    "Играть без имени",
    "Ответы не сохранены: ",
    ". Игра продолжается, но эти ответы не будут записаны.",
    "Успехи в делении",
    "Составлено",
    "Без имени",
    "Пока не записано ни одного ответа.",
    "Делитель × частное",
    "В клетке: доля верных ответов с первой попытки и среднее (медиана) время ответа.",
    "Сначала самые трудные примеры",
    "Пример",
    "Первых попыток",
    "Верно с первой попытки",
    "Время (медиана)",
    "Занятия",
    "Дата",
    "Примеров",
    " с",
    ',',
};

inline constexpr ProgressTexts kUkrainianProgressTexts = {
    "Kelmora",
    "Хто грає?",
    "Нове ім’я:",
    "Грати",
    "Грати без імені",
    "Відповіді не збережено: ",
    ". Гра триває, але ці відповіді не буде записано.",
    "Успіхи в діленні",
    "Складено",
    "Без імені",
    "Ще не записано жодної відповіді.",
    "Дільник × частка",
    "У клітинці: частка правильних відповідей з першої спроби та середній (медіана) час відповіді.",
    "Спершу найважчі приклади",
    "Приклад",
    "Перших спроб",
    "Правильно з першої спроби",
    "Час (медіана)",
    "Заняття",
    "Дата",
    "Прикладів",
    " с",
    ',',
};

inline constexpr ProgressTexts kEnglishProgressTexts = {
    "Kelmora",
    "Who is playing?",
    "New name:",
    "Play",
    "Play with no name",
    "The answers could not be saved: ",
    ". The game goes on, but these answers will not be kept.",
    "Progress in division",
    "Made",
    "No name",
    "No answers have been kept yet.",
    "Divisor × quotient",
    "In each cell: the share of first tries that were right, and the median time to answer.",
    "The hardest facts first",
    "Fact",
    "First tries",
    "Right at first try",
    "Median time",
    "Sessions",
    "Date",
    "Problems",
    " s",
    '.',
};

constexpr const ProgressTexts& progressTextsOf(Language language) {
  return language == Language::Ukrainian ? kUkrainianProgressTexts
         : language == Language::English ? kEnglishProgressTexts
                                         : kRussianProgressTexts;
}
