// The rules: judging answers, deciding a round, dealing with the Go button, choosing the pictures
// and the language.
#include "game/rules.h"

#include <algorithm>
#include <string>

#include "game/bin_files.h"
#include "game/draw_order.h"

namespace {

// Nine right answers end a regular round.
constexpr int kRegularRoundLength = 9;
constexpr int kMostWrongAnswers = 255;
// A missed problem comes back after this many others: soon, while the child still has it in mind,
// and yet not at once, so that it is recalled rather than answered by trying the tiles left; and
// not at the round's end, where the fewest tiles are left and the last one answers it unasked.
constexpr std::size_t kProblemsBeforeAMissComesBack = 2;

// The problem on show was missed: it is asked again later in the deal, at a place of its own, or
// last where fewer others are left, and the next place is asked now. (The last problem left is
// never missed: its tile is the only one left.)
void askLater(GameState& s) {
  const std::size_t here = static_cast<std::size_t>(s.place - 1);
  const Problem missed = s.asked.at(here);
  const std::size_t later = std::min(here + 1 + kProblemsBeforeAMissComesBack, s.asked.size());
  s.asked.insert(s.asked.begin() + static_cast<std::ptrdiff_t>(later), missed);
  s.askedAgain.insert(s.askedAgain.begin() + static_cast<std::ptrdiff_t>(later), true);
  s.placeOnShow = ++s.place;
  s.missedThisProblem = s.askedAgain[static_cast<std::size_t>(s.place - 1)];
}

Events judge(const Course& course, const GameState& s, int tile) {
  // The border tiles take answers only in the final; a tile answered right is on its way out.
  if (isBorderTile(tile) && !isFinal(course, s.roundReached)) return {};
  if (s.answeredRight.at(static_cast<std::size_t>(tile - 1))) return {};
  const Problem problem = problemOnShow(s);
  const bool right = tileNumber(course, s, tile) == problem.quotient();
  return {event::SoundToPlay{right ? kRightSound : kWrongSound},
          event::AnswerJudged{tile, problem, right, !s.missedThisProblem, s.deals, s.placeOnShow}};
}

// Decided when the blink of a right answer ends, once every problem of the deal is answered.
Events decideRound(const Course& course, const GameState& s) {
  Events events = {event::AnswerShown{}};
  if (s.place != static_cast<int>(s.asked.size()) + 1) return events;
  const bool final = isFinal(course, s.roundDealt);
  if (s.wrongAnswers > 0 && !course.missedAskedLater) {
    events.push_back(event::RoundToReplay{s.roundDealt});
  } else if (!final) {
    // The picture's own melody plays while it is revealed.
    events.push_back(event::SoundToPlay{melodyPath(s.picture)});
    events.push_back(event::RoundWon{s.roundDealt});
  } else {
    // Its panel is lit before the victory sound, which may fail.
    events.push_back(event::FinalWon{});
    events.push_back(event::SoundToPlay{kVictorySound});
    events.push_back(event::Victory{});
  }
  return events;
}

Events choosePicture(const GameState& s, RandomSource& random) {
  // A cycle is over once every picture has been shown in it.
  const bool newCycle = static_cast<int>(s.picturesThisCycle.size()) == kRoundPictures;
  const auto shown = [&](int n) {
    return !newCycle &&
           std::find(s.picturesThisCycle.begin(), s.picturesThisCycle.end(), n) != s.picturesThisCycle.end();
  };
  int picture = 0;
  do {
    picture = random.Random(kRoundPictures);
  } while (shown(picture));
  return {event::PictureChosen{picture, newCycle}, event::PictureToShow{picturePath(picture)}};
}

}  // namespace

Events decide(const Course& course, const GameState& s, const Move& move, RandomSource& random) {
  if (std::holds_alternative<move::Start>(move)) {
    if (s.started) return {};
    // The first picture is drawn before the first order.
    const int picture = random.Random(kRoundPictures);
    return {event::PictureChosen{picture, true}, event::PictureToShow{picturePath(picture)},
            event::RoundDealt{0, true, drawOrder(course.opening.draw, random)}};
  }
  if (!s.started) return {};
  if (const auto* answer = std::get_if<move::Answer>(&move)) return judge(course, s, answer->tile);
  if (std::holds_alternative<move::PressGo>(move)) {
    // The order is drawn once the sound has played: a sound that fails draws nothing.
    if (!goDeals(course, s)) return {};
    return {event::SoundToPlay{kGoSound}, event::FollowedBy{move::GoSounded{}}};
  }
  if (std::holds_alternative<move::GoSounded>(move)) {
    if (!goDeals(course, s)) return {};
    return {
        event::RoundDealt{s.roundReached, false, drawOrder(roundOf(course, s.roundReached).draw, random)}};
  }
  if (const auto* choice = std::get_if<move::ChooseLanguage>(&move)) {
    return {event::LanguagePicked{choice->language, static_cast<std::uint8_t>(s.languagePicks + 1) == 1}};
  }
  if (std::holds_alternative<move::BlinkEnded>(move)) return decideRound(course, s);
  if (std::holds_alternative<move::RevealEnded>(move)) {
    const int next = s.roundReached + 1;
    // Without the final, the last round's reveal brings the victory, as the final's last answer
    // would: the panel lit first, then the sound, which may fail.
    if (next == static_cast<int>(course.rounds.size()) && !course.finalPlayed)
      return {event::LastRoundWon{}, event::SoundToPlay{kVictorySound}, event::Victory{}};
    return {event::NextRoundReached{next}};
  }
  if (std::holds_alternative<move::DealtIn>(move)) {
    // A new picture under a regular round, the final's own under the final.
    if (isFinal(course, s.roundReached)) return {event::PictureToShow{picturePath(kFinalPicture)}};
    return choosePicture(s, random);
  }
  return {};
}

GameState evolve(const Course& course, GameState s, const Event& e) {
  if (const auto* judged = std::get_if<event::AnswerJudged>(&e)) {
    if (judged->right) {
      s.answeredRight.at(static_cast<std::size_t>(judged->tile - 1)) = true;
      ++s.place;
      ++s.rightAnswers;
      s.lastRightAnswerShowing = true;
      s.missedThisProblem = false;
      if (s.place <= static_cast<int>(s.asked.size())) {
        s.placeOnShow = s.place;
        s.missedThisProblem = s.askedAgain.at(static_cast<std::size_t>(s.place - 1));
      }
    } else {
      s.wrongAnswers = std::min(s.wrongAnswers + 1, kMostWrongAnswers);
      s.missedThisProblem = true;
      if (course.missedAskedLater) askLater(s);
    }
  } else if (const auto* dealt = std::get_if<event::RoundDealt>(&e)) {
    const Round& round = roundOf(course, dealt->round, dealt->opening);
    s.started = true;
    s.roundDealt = dealt->round;
    s.openingDealt = dealt->opening;
    ++s.deals;
    s.asked.clear();
    for (std::size_t place = 0; place < round.problems.size(); ++place)
      s.asked.push_back(round.problems.at(static_cast<std::size_t>(dealt->order.at(place) - 1)));
    s.askedAgain.assign(s.asked.size(), false);
    s.place = s.placeOnShow = 1;
    s.answeredRight = {};
    s.rightAnswers = s.wrongAnswers = 0;
    s.missedThisProblem = false;
    s.messageShown = false;
  } else if (const auto* chosen = std::get_if<event::PictureChosen>(&e)) {
    if (chosen->newCycle) s.picturesThisCycle.clear();
    s.picturesThisCycle.push_back(chosen->picture);
    s.picture = chosen->picture;
  } else if (std::holds_alternative<event::AnswerShown>(e)) {
    s.lastRightAnswerShowing = false;
  } else if (std::holds_alternative<event::RoundWon>(e)) {
    s.revealing = true;
  } else if (const auto* replay = std::get_if<event::RoundToReplay>(&e)) {
    s.message = {Message::Kind::Retry, s.language, levelName(course, replay->round)};
    s.messageShown = true;
    s.goCaption = {GoCaption::Kind::Return, s.language};
    s.place = 1;
  } else if (const auto* next = std::get_if<event::NextRoundReached>(&e)) {
    s.roundReached = next->round;
    s.revealing = false;
    const Message::Kind praise = s.wrongAnswers > 0 ? Message::Kind::Solved : Message::Kind::Praise;
    s.message = {praise, s.language, levelName(course, next->round)};
    s.messageShown = true;
    s.goCaption = {GoCaption::Kind::Go, s.language};
    s.place = 1;
  } else if (std::holds_alternative<event::FinalWon>(e)) {
    s.finalWon = true;
  } else if (std::holds_alternative<event::LastRoundWon>(e)) {
    s.roundReached = static_cast<int>(course.rounds.size());
    s.revealing = false;
    s.place = 1;
  } else if (std::holds_alternative<event::Victory>(e)) {
    s.victory = true;
    s.victoryLanguage = s.language;
  } else if (const auto* picked = std::get_if<event::LanguagePicked>(&e)) {
    ++s.languagePicks;
    if (picked->takesEffect) {
      s.language = picked->language;
      s.languageChosen = true;
      s.goCaption = {GoCaption::Kind::Go, picked->language};
    }
  }
  return s;
}

Events dealOpeningAgain(const Course& course, const GameState& s, RandomSource& random) {
  if (!s.openingDealt || s.deals != 1 || s.rightAnswers != 0 || s.wrongAnswers != 0) return {};
  return {event::RoundDealt{0, true, drawOrder(course.opening.draw, random)}};
}

const Move* followUpOf(const Events& events) {
  if (events.empty()) return nullptr;
  const auto* followUp = std::get_if<event::FollowedBy>(&events.back());
  return followUp ? &followUp->move : nullptr;
}

Problem problemOnShow(const GameState& s) {
  return s.asked.empty() ? Problem{} : s.asked.at(static_cast<std::size_t>(s.placeOnShow - 1));
}

int problemsDealt(const Course& course, const GameState& s) {
  if (!s.started) return 0;
  return static_cast<int>(roundOf(course, s.roundDealt, s.openingDealt).problems.size());
}

int tileNumber(const Course& course, const GameState& s, int tile) {
  if (!isBorderTile(tile)) return tile;
  if (!s.started || !isFinal(course, s.roundDealt)) return 0;
  return course.borderNumbers.at(static_cast<std::size_t>(tile - kFirstBorderTile));
}

// Nine right answers and no reveal running, or a final answered through with mistakes; never while
// the last right answer still blinks, which decides the round first, nor once the course is won.
// The nine count in the final too: a press after exactly nine right answers there deals the final
// afresh.
bool goDeals(const Course& course, const GameState& s) {
  if (!s.started || s.lastRightAnswerShowing || courseWon(course, s)) return false;
  const bool finalWithMistakes =
      isFinal(course, s.roundDealt) && s.rightAnswers == problemsDealt(course, s) && s.wrongAnswers > 0;
  return (s.rightAnswers == kRegularRoundLength && !s.revealing) || finalWithMistakes;
}

bool courseWon(const Course& course, const GameState& s) {
  if (!course.finalPlayed) return s.roundReached == static_cast<int>(course.rounds.size());
  return s.started && isFinal(course, s.roundDealt) && s.rightAnswers == problemsDealt(course, s) &&
         (s.wrongAnswers == 0 || course.missedAskedLater);
}

const LanguageTexts& windowTexts(const GameState& s) {
  return s.languageChosen ? textsOf(s.language) : kStartTexts;
}

std::array<std::string, 2> linesOf(const Message& m) {
  const LanguageTexts& t = textsOf(m.language);
  if (m.kind != Message::Kind::Retry) {
    const char* first = m.kind == Message::Kind::Praise ? t.praiseLine1 : t.solvedLine1;
    return {first, !m.level.empty() ? t.praiseLevelLine2 + m.level : std::string(t.praiseFinalLine2)};
  }
  return {t.retryLine1, !m.level.empty() ? t.retryLevelLine2 + m.level : std::string(t.retryFinalLine2)};
}
