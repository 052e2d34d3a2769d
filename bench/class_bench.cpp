// A simulated class: a thousand children play the game's own rules (decide and evolve, with the
// course each schedule makes) until they know all 72 facts of division by 2 to 9, and the problems
// it took are printed for each schedule, as ratios against the designed game.
//
// The model of a child, and why it is a reasonable one (and where it can be argued):
//
// - Each fact (divisors 2 to 9, quotients 1 to 9) has a memory strength h, a half-life counted in
//   problems: asked d problems after it was last asked, the child recalls it with probability
//   p = 2^(-d / h). Forgetting as a half-life is the shape of spaced-repetition models fitted to
//   learners' data (Ebbinghaus's curve; the half-life regression of language drills). Time is
//   counted in problems, not days: a child forgets between sessions too, and the model leaves that
//   out, which favours schedules with short runs.
// - A fact is known when its recall would still be at least kKnownRecall (0.9) kKnownHorizon (100)
//   problems from now, about a run of the designed game, if it were not asked before: the child
//   would answer it nine times in ten tomorrow. Without the horizon a fact seen a moment ago would
//   count as known however weak it is. All 72 known is that at one moment; a fact learned and then
//   left alone stops being known as it fades, which is what a schedule of weakness alone gets wrong.
// - A child who knows nothing yet starts with h = 0 (recall 0) for every fact. A child who knows 2
//   to 5 starts with h = kKnownHalfLife (6000 problems) for those 36, just practised: about the
//   median strength the designed game leaves its facts with when a child who knew nothing knows
//   all 72, so that "knows" means known as the game teaches it. They stay known for about 810
//   problems without being asked. Arguable: tables known for a school year may be stronger; at
//   20000 the 6 to 9 course gets most such children there.
// - Asked a problem, the child recalls it at that probability and answers with a right tile.
//   Otherwise, if it has met the fact before (h > 0), it works it out with probability kWorkOut
//   (0.3), counting up by the divisor, and answers right but slowly; otherwise it answers a wrong
//   tile, one of the numbers on the board it has not yet tried for this problem, and tries again
//   the same way. When no wrong number is left on the board it takes the right one, without having
//   recalled it (the last problem of a round is always answered so). Arguable, and the figure the
//   results lean on most: with kWorkOut = 0.1 the designed game takes nearly four times as many
//   problems and practising what was missed twice as many; with 0.6 the two come out even.
// - Learning, once the problem is answered right: right at first try, recalled or worked out, h
//   (at least kSeenHalfLife) grows by a factor 1 + kGrowth (1 - p): a success is worth most when
//   the fact was nearly forgotten, and little when it was asked a moment ago (the spacing effect);
//   kGrowth = 3 makes a hard-won success quadruple h, near the ease factors spaced-repetition tools
//   start from (2.5). Missed at first try, h is halved (kLapse) and then is at least kSeenHalfLife
//   (4 problems): the child has just seen which tile was right and keeps it for a few problems.
// - The time to an answer, which the record keeps and "practise what was missed" reads: a recalled
//   fact takes 1.5 s + 3.5 s (1 - p), a weak memory being slower to come; one worked out 8 s; a
//   wrong answer 5 s; each varied by up to a fifth either way.
// - A run is played to the victory; the next run starts over with a fresh game and the course its
//   schedule makes then (for "practise what was missed" from the record of every answer before).
//   A child who has not known all 72 within kProblemCap problems is counted as never getting there,
//   and so is one whose run leaves out a fact it has never learned.
//
// The schedules: the designed game; a teacher's course of 6 to 9 (the course text
// "divisors=6,7,8,9"), which never asks 2 to 5, so that a child who knows nothing never knows all
// 72 with it; "practise what was missed" (the course text "practise=missed", game/practice.h) on
// the designed course, made anew from the child's record at the start of each run. A last row says how soon
// the 6 to 9 course has its own 36 facts known, which is not all 72.
//
// Run alone (about 6 s on four threads): cmake --build build-bench --target class_bench &&
// build-bench/bench/class_bench
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/answer_record.h"
#include "game/course_text.h"
#include "game/practice.h"
#include "game/rules.h"

namespace {

constexpr double kKnownRecall = 0.9;
constexpr double kKnownHorizon = 100;
constexpr double kKnownHalfLife = 6000;
constexpr double kSeenHalfLife = 4;
constexpr double kGrowth = 3;
constexpr double kLapse = 0.5;
constexpr double kWorkOut = 0.3;
constexpr double kRecalledMs = 1500, kRecallEffortMs = 3500, kWorkedOutMs = 8000, kNotRecalledMs = 5000;
constexpr double kTimeSpread = 0.2;
constexpr int kChildren = 1000;
constexpr int kProblemCap = 30000;
constexpr std::uint64_t kSeed = 20270105;

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::mt19937_64& engine) : engine_(engine) {}
  void Randomize() override {}
  int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937_64& engine_;
};

struct Memory {
  double halfLife = 0;
  std::int64_t lastAsked = 0;  // the problem count when it was last asked
};

enum class Start { KnowsNothing, KnowsTwoToFive };

// A course for the next run, from the record of every answer the child gave before it.
using Schedule = std::function<Course(const AnswerRecords&)>;

class Child {
 public:
  Child(Start start, std::uint64_t seed) : engine_(seed), random_(engine_) {
    if (start == Start::KnowsTwoToFive)
      for (int d = 2; d <= 5; ++d)
        for (int q = 1; q <= 9; ++q) memory(d, q).halfLife = kKnownHalfLife;
  }

  // Problems until all 72 are known (or those of `fromDivisor` to 9), or 0 if not within the cap. A
  // run whose course leaves out a fact the child never learned cannot end with it known, and the
  // child is counted never there.
  std::int64_t learn(const Schedule& schedule, int fromDivisor) {
    goal_ = static_cast<std::size_t>(fromDivisor - 2) * 9;
    while (problems_ < kProblemCap) {
      const Course course = schedule(record_);
      if (leavesOutUnlearned(course)) return 0;
      if (playRun(course)) return problems_;
    }
    return 0;
  }

 private:
  Memory& memory(int divisor, int quotient) {
    return memories_[static_cast<std::size_t>((divisor - 2) * 9 + quotient - 1)];
  }
  // The recall of a fact now, or that many problems later if it is not asked before.
  double recall(const Memory& m, double later = 0) const {
    return m.halfLife <= 0 ? 0
                           : std::exp2(-(static_cast<double>(problems_ - m.lastAsked) + later) / m.halfLife);
  }
  bool allKnown() const {
    return std::all_of(memories_.begin() + static_cast<std::ptrdiff_t>(goal_), memories_.end(),
                       [this](const Memory& m) { return recall(m, kKnownHorizon) >= kKnownRecall; });
  }
  bool leavesOutUnlearned(const Course& course) {
    std::array<bool, 72> asked{};
    for (const Round* round : {&course.opening, &course.final})
      for (const Problem& p : round->problems)
        asked[static_cast<std::size_t>((p.divisor - 2) * 9 + p.quotient() - 1)] = true;
    for (const Round& round : course.rounds)
      for (const Problem& p : round.problems)
        asked[static_cast<std::size_t>((p.divisor - 2) * 9 + p.quotient() - 1)] = true;
    for (std::size_t f = goal_; f < asked.size(); ++f)
      if (!asked[f] && memories_[f].halfLife <= 0) return true;
    return false;
  }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
  std::int64_t answerTime(double base) {
    return std::llround(base *
                        std::uniform_real_distribution<double>(1 - kTimeSpread, 1 + kTimeSpread)(engine_));
  }

  void make(const Move& move) {
    for (const Event& e : decide(*course_, game_, move, random_))
      game_ = evolve(*course_, std::move(game_), e);
  }

  // Plays a run to the victory; true once all 72 are known, which may come before it.
  bool playRun(const Course& course) {
    course_ = &course;
    game_ = GameState{};
    make(move::Start{});
    make(move::DealtIn{});
    while (!game_.victory) {
      if (problems_ >= kProblemCap) return false;
      if (game_.revealing) make(move::RevealEnded{});
      // Go once the deal is answered through: a press after nine right answers of the final would
      // deal it afresh, which a child does not do.
      if (game_.rightAnswers == static_cast<int>(game_.asked.size()) && goDeals(course, game_)) {
        make(move::PressGo{});
        make(move::DealtIn{});
        continue;
      }
      answerProblem();
      if (allKnown()) return true;
    }
    return false;
  }

  // The tiles still on the board that show a number, each number once.
  std::vector<int> numbersOnBoard() const {
    const int lastTile = isFinal(*course_, game_.roundDealt) ? kLastBorderTile : kLastAnswerTile;
    std::vector<int> numbers;
    for (int t = kFirstAnswerTile; t <= lastTile; ++t) {
      const int n = tileNumber(*course_, game_, t);
      if (!game_.answeredRight[static_cast<std::size_t>(t - 1)] && n != 0 &&
          std::find(numbers.begin(), numbers.end(), n) == numbers.end())
        numbers.push_back(n);
    }
    return numbers;
  }
  int tileShowing(int number) const {
    for (int t = kFirstAnswerTile; t <= kLastBorderTile; ++t)
      if (!game_.answeredRight[static_cast<std::size_t>(t - 1)] && tileNumber(*course_, game_, t) == number)
        return t;
    return 0;
  }

  // The problem on show answered until it is right, the child learning from it.
  void answerProblem() {
    const Problem problem = problemOnShow(game_);
    Memory& m = memory(problem.divisor, problem.quotient());
    const double p = recall(m);
    std::vector<int> wrongNumbers = numbersOnBoard();
    std::erase(wrongNumbers, problem.quotient());
    bool firstTry = true, rightAtFirst = false;
    std::int64_t shownFor = 0;  // milliseconds since the problem was shown
    while (true) {
      const bool recalled = chance(p);
      const bool workedOut = !recalled && m.halfLife > 0 && chance(kWorkOut);
      if (firstTry) rightAtFirst = recalled || workedOut;
      int chosen = problem.quotient();
      if (!recalled && !workedOut && !wrongNumbers.empty()) {
        const auto pick =
            wrongNumbers.begin() + std::uniform_int_distribution<std::ptrdiff_t>(
                                       0, static_cast<std::ptrdiff_t>(wrongNumbers.size()) - 1)(engine_);
        chosen = *pick;
        wrongNumbers.erase(pick);
      }
      const bool right = chosen == problem.quotient();
      shownFor += recalled    ? answerTime(kRecalledMs + kRecallEffortMs * (1 - p))
                  : workedOut ? answerTime(kWorkedOutMs)
                              : answerTime(kNotRecalledMs);
      record_.push_back({problem, chosen, right, firstTry, shownFor,
                         static_cast<int>(game_.asked.size()) - game_.rightAnswers});
      make(move::Answer{tileShowing(chosen)});
      if (right) break;
      firstTry = false;
    }
    m.halfLife = rightAtFirst ? std::max(m.halfLife, kSeenHalfLife) * (1 + kGrowth * (1 - p))
                              : std::max(m.halfLife * kLapse, kSeenHalfLife);
    m.lastAsked = ++problems_;
    make(move::BlinkEnded{});
  }

  std::mt19937_64 engine_;
  SeededRandom random_;
  std::array<Memory, 72> memories_{};
  std::int64_t problems_ = 0;
  std::size_t goal_ = 0;  // the first fact that must be known, by divisor then quotient
  AnswerRecords record_;
  const Course* course_ = nullptr;
  GameState game_;
};

struct Summary {
  std::int64_t lowerQuartile = 0, median = 0, upperQuartile = 0;
  int neverThere = 0;
};

// Each child seeded by its number, the children shared among a few threads.
Summary measure(Start start, const Schedule& schedule, int fromDivisor) {
  std::vector<std::int64_t> problems(kChildren);
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = next++; i < kChildren; i = next++)
        problems[static_cast<std::size_t>(i)] =
            Child(start, kSeed + static_cast<std::uint64_t>(i)).learn(schedule, fromDivisor);
    });
  for (std::thread& t : threads) t.join();
  Summary s;
  // A child never there counts as past every other.
  for (std::int64_t& p : problems)
    if (p == 0) {
      ++s.neverThere;
      p = INT64_MAX;
    }
  std::sort(problems.begin(), problems.end());
  s.lowerQuartile = problems[kChildren / 4];
  s.median = problems[kChildren / 2];
  s.upperQuartile = problems[kChildren * 3 / 4];
  return s;
}

std::string figure(std::int64_t problems) {
  return problems == INT64_MAX ? "never" : std::to_string(problems);
}

std::string ratio(std::int64_t problems, std::int64_t reference) {
  if (problems == INT64_MAX || reference == INT64_MAX) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.2fx", static_cast<double>(problems) / static_cast<double>(reference));
  return text;
}

}  // namespace

int main() {
  const Course sixToNine = courseOf(readCourse("divisors=6,7,8,9").choices);
  const CourseChoices practise = readCourse("practise=missed").choices;
  struct Measured {
    std::string name;
    Schedule schedule;
    int fromDivisor;  // the facts that must be known: of this divisor to 9
  };
  const std::vector<Measured> schedules = {
      {"designed game", [](const AnswerRecords&) { return designedCourse(); }, 2},
      {"course 6-9", [&](const AnswerRecords&) { return sixToNine; }, 2},
      {"practise what was missed",
       [&](const AnswerRecords& record) { return courseForChild(practise, record); }, 2},
      // Not a comparison: how soon the 6 to 9 course has its own facts known.
      {"course 6-9, 6-9 known", [&](const AnswerRecords&) { return sixToNine; }, 6},
  };
  std::printf(
      "Problems until all 72 facts are known (recall at least %.2f, %g problems on), %d children each,\n"
      "at most %d problems; \"never\" past the cap, or with a course that leaves out a fact never learned\n",
      kKnownRecall, kKnownHorizon, kChildren, kProblemCap);
  for (const auto& [start, name] : {std::pair{Start::KnowsNothing, "knows nothing yet"},
                                    std::pair{Start::KnowsTwoToFive, "knows 2 to 5"}}) {
    std::printf("\nA child who %s:\n", name);
    std::printf("  %-26s %8s %8s %8s %12s %12s\n", "schedule", "Q1", "median", "Q3", "vs designed",
                "never there");
    std::int64_t designed = 0;
    for (const Measured& m : schedules) {
      const Summary s = measure(start, m.schedule, m.fromDivisor);
      if (designed == 0) designed = s.median;
      std::printf("  %-26s %8s %8s %8s %12s %12d\n", m.name.c_str(), figure(s.lowerQuartile).c_str(),
                  figure(s.median).c_str(), figure(s.upperQuartile).c_str(),
                  ratio(s.median, designed).c_str(), s.neverThere);
    }
  }
  return 0;
}
