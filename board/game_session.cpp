// The session: the form's handlers make the game's moves and tick its animations; the events they
// bring are played, shown and followed; the form is drawn after each.
#include "board/game_session.h"

#include <cmath>
#include <exception>

#include "board/build.h"
#include "board/control_order.h"
#include "board/draw_form.h"
#include "board/link_settings.h"
#include "board/progress_keeper.h"
#include "core/errors.h"
#include "game/bin_files.h"
#include "game/course_text.h"
#include "game/practice.h"
#include "game/rules.h"

GameSession::GameSession(const ViewServices& s, const Course& course)
    : dispatcher(s.errorBox),
      timers(formTimers(form)),
      course_(course),
      files_(s.files),
      random_(dealingRandom(s.random)),
      pictures_(s.pictures),
      sound_(s.sound),
      urls_(s.urls),
      board_(form) {
  dispatcher.Title = kApplicationTitle;
  for (int n = 1; n <= kTiles; ++n) form.tile(n).OnClick = [this, n](TObject*) { make(move::Answer{n}); };
  form.goButton.OnClick = [this](TObject*) { make(move::PressGo{}); };
  form.OnDigitKey = [this](char digit) { digitKey(digit); };
  form.russianItem.OnClick = [this](TObject*) { make(move::ChooseLanguage{Language::Russian}); };
  form.ukrainianItem.OnClick = [this](TObject*) { make(move::ChooseLanguage{Language::Ukrainian}); };
  form.englishItem.OnClick = [this](TObject*) { make(move::ChooseLanguage{Language::English}); };
  form.rightBlinkTimer.OnTimer = [this](TObject*) { rightBlinkTicked(); };
  form.wrongBlinkTimer.OnTimer = [this](TObject*) { wrongBlinkTicked(); };
  form.revealTimer.OnTimer = [this](TObject*) { revealTicked(); };
  form.dealTimer.OnTimer = [this](TObject*) { dealTimerTicked(); };

  // The footer: a link opens its site; the pointer lights a link, and the text before it, the
  // credit and the background put it out again.
  form.publisherLink.OnClick = [this](TObject*) { urls_.open(std::string(kPublisherUrl)); };
  form.developerLink.OnClick = [this](TObject*) { urls_.open(std::string(kDeveloperUrl)); };
  form.publisherLink.OnMouseMove = [this](TObject*) { lightLinks(true, board_.developerLinkLit); };
  form.developerLink.OnMouseMove = [this](TObject*) { lightLinks(board_.publisherLinkLit, true); };
  form.publisherText.OnMouseMove = [this](TObject*) { lightLinks(false, board_.developerLinkLit); };
  form.developerText.OnMouseMove = [this](TObject*) { lightLinks(board_.publisherLinkLit, false); };
  form.credit.OnMouseMove = [this](TObject*) { lightLinks(board_.publisherLinkLit, false); };
  form.background.OnMouseMove = [this](TObject*) { lightLinks(false, false); };
}

void GameSession::place(BitmapPtr firstPicture, BitmapPtr background, double pictureScale) {
  form.picture.Picture = std::move(firstPicture);
  form.background.Picture = std::move(background);
  rescale(pictureScale);
}

void GameSession::rescale(double pictureScale) { form.PictureScale = pictureScale; }

GameSession::~GameSession() = default;

void GameSession::attach(FormView& view, Clock& clock) {
  clock.attach(timers);
  dispatcher.afterEach([&view] { view.sync(); });
  dispatcher.afterEach([&clock] { clock.reconcile(); });
  sessionAttached(*this, view);
}

// A course file in Bin makes the course, read before the first deal; one that cannot be read says
// what was wrong once the first round is dealt, and the designed game is played.
const Events& GameSession::firstDeal() {
  if (!firstDeal_) {
    courseFault_ = useCourseFile();
    random_.Randomize();
    firstDeal_ = decide(course_, game_, move::Start{}, random_);
  }
  return *firstDeal_;
}

std::string GameSession::firstPicture() {
  for (const Event& e : firstDeal()) {
    if (const auto* picture = std::get_if<event::PictureToShow>(&e)) return picture->file;
  }
  return {};
}

void GameSession::start() {
  dispatcher.run([this] {
    make(firstDeal());
    if (progress_) progress_->start(courseChoices_.keepProgress, writeCourse(courseChoices_), game_.language);
    if (courseFault_) throw FileError(courseFaultMessage(*courseFault_, game_.language));
  });
}

std::optional<CourseFault> GameSession::useCourseFile() {
  const std::optional<std::string> text = files_.readText(files_.locate(kCourseFile), kCourseTextLimit + 1);
  if (!text) return std::nullopt;
  const CourseReading reading = readCourse(*text);
  course_ = courseOf(reading.choices);
  courseChoices_ = reading.choices;
  return reading.fault;
}

void GameSession::make(const Move& move) { make(decide(course_, game_, move, random_)); }

// The events, and those of the follow-up moves they end in (the Go button's deal once its sound
// has played), as one move.
void GameSession::make(const Events& decided) {
  std::exception_ptr pictureError;
  try {
    for (Events events = decided;;) {
      for (const Event& e : events) perform(e, pictureError);
      const Move* followUp = followUpOf(events);
      if (!followUp) break;
      const Move next = *followUp;
      events = decide(course_, game_, next, random_);
    }
  } catch (...) {
    draw();
    throw;
  }
  draw();
  if (progress_) progress_->problemOnShow(game_.deals, game_.placeOnShow);
  if (pictureError) std::rethrow_exception(pictureError);
  tellRecordingFailure();
}

void GameSession::keepProgress(const ProgressServices& progress) {
  progress_ = std::make_unique<ProgressKeeper>(progress);
}

void GameSession::whoIsPlaying(const std::optional<std::string>& name) {
  if (!progress_) return;
  progress_->whoIsPlaying(name, game_.language);
  // A course that practises what was missed is this child's own: while its first problem waits for
  // the answer, it is dealt again from the child's record, on the picture on show.
  if (courseChoices_.practiseMissed) {
    const Course own = courseForChild(courseChoices_, progress_->answers());
    const Events dealt = dealOpeningAgain(own, game_, random_);
    if (!dealt.empty()) {
      course_ = own;
      make(dealt);
    }
  }
  tellRecordingFailure();
}

void GameSession::recordingFailed(const std::string& why) {
  if (!progress_) return;
  progress_->failed(why, game_.language);
  tellRecordingFailure();
}

bool GameSession::keepsProgress() const { return progress_ && progress_->on(); }

// A record that could not be written is told once, through the dispatcher's box; the game plays on.
void GameSession::tellRecordingFailure() {
  if (!progress_) return;
  if (const std::optional<std::string> failure = progress_->untoldFailure()) throw FileError(*failure);
}

// The answer tiles still on the board: those of the deal not yet answered right.
int GameSession::tilesLeft() const {
  const int lastTile = isFinal(course_, game_.roundDealt) ? kLastBorderTile : kLastAnswerTile;
  int left = 0;
  for (int n = kFirstAnswerTile; n <= lastTile; ++n)
    if (!game_.answeredRight.at(static_cast<std::size_t>(n - 1))) ++left;
  return left;
}

// A sound that cannot be played ends the move before it changes anything more; a picture that
// cannot be shown leaves the one before on show, and is reported once the move is over.
void GameSession::perform(const Event& e, std::exception_ptr& pictureError) {
  if (const auto* sound = std::get_if<event::SoundToPlay>(&e)) {
    playSound(sound->file);
  } else if (const auto* judged = std::get_if<event::AnswerJudged>(&e); judged && progress_) {
    progress_->answerJudged(*judged, tileNumber(course_, game_, judged->tile), tilesLeft(), game_.language);
  } else if (const auto* picture = std::get_if<event::PictureToShow>(&e)) {
    try {
      showPicture(picture->file);
    } catch (const std::exception&) {  // a platform error, or the memory for a picture
      if (!pictureError) pictureError = std::current_exception();
    }
  }
  game_ = evolve(course_, std::move(game_), e);
  follow(board_, e);
}

void GameSession::playSound(const std::string& name) {
  const std::string path = files_.locate(name);
  // A sound still coming is opened all the same: the device stops the one before and plays none.
  if (files_.find(path) == FileAnswer::Absent) return;
  board_.sound = name;
  sound_.open(path);
  sound_.play();
}

void GameSession::showPicture(const std::string& name) {
  const std::string path = files_.locate(name);
  // A picture still coming is loaded all the same: the loader puts its decode off until it comes.
  if (files_.find(path) == FileAnswer::Absent) return;
  // The loader returns a complete new picture or throws, so a bad file leaves the old one on show.
  board_.picture =
      pictures_.loadFile(path, static_cast<int>(std::lround(form.picture.Width * form.PictureScale)),
                         static_cast<int>(std::lround(form.picture.Height * form.PictureScale)));
}

void GameSession::decodeWaiting(int number) {
  pictures_.decodeWaiting(number);
  draw();
}

void GameSession::draw() { drawForm(form, course_, game_, board_); }

// A digit answers as a click on the first tile in Tab order that shows it, which takes the
// keyboard focus; the border tiles take part only in the final.
void GameSession::digitKey(char digit) {
  const int lastTile = isFinal(course_, game_.roundReached) ? kLastBorderTile : kLastAnswerTile;
  for (int n = kFirstAnswerTile; n <= lastTile; ++n) {
    if (!board_.tileShown[static_cast<std::size_t>(n - 1)] || tileNumber(course_, game_, n) != digit - '0')
      continue;
    TxpButton& tile = form.tile(n);
    form.ActiveControl = &tile;
    if (tile.OnClick) tile.OnClick(&tile);
    return;
  }
}

void GameSession::rightBlinkTicked() {
  if (rightBlinkTick(board_)) return make(move::BlinkEnded{});
  draw();
}

void GameSession::wrongBlinkTicked() {
  wrongBlinkTick(board_);
  draw();
}

void GameSession::revealTicked() {
  if (revealTick(board_)) return make(move::RevealEnded{});
  draw();
}

// The deal-in's timer flashes the victory caption once the course is won, even when the final's
// last answer came within the deal-in.
void GameSession::dealTimerTicked() {
  if (courseWon(course_, game_)) {
    flashTick(board_);
  } else if (dealTick(board_)) {
    return make(move::DealtIn{});
  }
  draw();
}

void GameSession::lightLinks(bool publisher, bool developer) {
  board_.publisherLinkLit = publisher;
  board_.developerLinkLit = developer;
  draw();
}
