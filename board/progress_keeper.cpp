// Keeps a session's answers in the child's record, told once when the record cannot be written.
#include "board/progress_keeper.h"

#include <utility>

#include "game/record_file.h"

// Judged answers become record lines that wait in memory until the prompt is answered, then go to
// that child's text. The session line is dated here but travels with the first answer, so a
// session without answers leaves none. Until this has switched recording on, prompt replies and
// answers are ignored. The first failure ends recording and leaves one message to collect.
void ProgressKeeper::start(bool courseKeeps, const std::string& course, Language language) {
  on_ = courseKeeps || services_.keptOnThisDevice;
  if (!on_) return;
  session_ = sessionLine(services_.clock.localDateTime(), course);
  const ProgressTexts& t = progressTextsOf(language);
  services_.prompt.askWhoIsPlaying(
      {t.dialogTitle, t.whoIsPlaying, book_.names(), t.newName, t.play, t.playNoName});
}

void ProgressKeeper::whoIsPlaying(const std::optional<std::string>& name, Language language) {
  if (!on_ || text_ || broken_) return;
  // The problem on show is timed from the moment the question over it is answered.
  shownAt_ = services_.clock.steadyMilliseconds();
  try {
    text_ = book_.textOf(name);
  } catch (const RecordError& e) {
    return failed(e.what(), language);
  }
  // With nothing waiting, session_ stays set for answerJudged to write; otherwise the exchange
  // empties it, so it is written once.
  if (!waiting_.empty()) write(std::exchange(session_, {}) + std::exchange(waiting_, {}), language);
}

AnswerRecords ProgressKeeper::answers() {
  AnswerRecords all;
  if (!text_) return all;
  const std::optional<std::string> text = services_.store.read(*text_);
  const std::optional<ChildRecord> record = text ? readRecord(*text) : std::nullopt;
  if (!record) return all;
  for (const SessionRecord& session : record->sessions)
    all.insert(all.end(), session.answers.begin(), session.answers.end());
  return all;
}

void ProgressKeeper::problemOnShow(int deal, int place) {
  // An unchanged problem keeps its start time, so retries count from first showing: shown at 1000,
  // answered at 4000 and 9000, it records 3000 and 8000.
  if (deal == deal_ && place == place_) return;
  deal_ = deal;
  place_ = place;
  shownAt_ = services_.clock.steadyMilliseconds();
}

void ProgressKeeper::answerJudged(const event::AnswerJudged& judged, int chosen, int tilesLeft,
                                  Language language) {
  if (!on_ || broken_) return;
  const AnswerRecord answer{
      judged.problem, chosen, judged.right, judged.firstTry, services_.clock.steadyMilliseconds() - shownAt_,
      tilesLeft};
  const std::string line = answerLine(answer);
  if (!text_) {
    waiting_ += line;
    return;
  }
  write(std::exchange(session_, {}) + line, language);
}

void ProgressKeeper::write(const std::string& lines, Language language) {
  try {
    book_.append(*text_, lines);
  } catch (const RecordError& e) {
    failed(e.what(), language);
  }
}

void ProgressKeeper::failed(const std::string& why, Language language) {
  // Only the first failure is reported; a later one must not replace its message.
  if (broken_) return;
  broken_ = true;
  waiting_.clear();
  const ProgressTexts& t = progressTextsOf(language);
  untold_ = t.notRecorded + why + t.goesOn;
}

std::optional<std::string> ProgressKeeper::untoldFailure() { return std::exchange(untold_, std::nullopt); }
