// Start-up: the state once the window is made, the first problem, and a first picture that fails.
#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "board/draw_form.h"
#include "core/errors.h"
#include "game_fixture.h"

TEST(StartUp, LeavesTheFirstRoundOfDivisionByTwoReady) {
  Game g;
  g.random.draws = {7};  // the first picture
  g.start();
  const Form& f = g.form;
  const GameState& s = g.game();

  EXPECT_EQ(s.place, 1);
  EXPECT_EQ(g.level(), 1);
  EXPECT_TRUE(s.openingDealt);
  EXPECT_EQ(s.rightAnswers, 0);
  EXPECT_EQ(s.wrongAnswers, 0);
  EXPECT_EQ(g.board().flashTicks, 0);
  EXPECT_EQ(s.languagePicks, 0);
  EXPECT_EQ(s.picture, 7);
  EXPECT_EQ(s.picturesThisCycle, std::vector<int>{7});
  EXPECT_EQ(s.asked.size(), 9u) << "only the first nine places are drawn at start-up";
  EXPECT_EQ(s.asked.back(), (Problem{16, 2}));
  EXPECT_EQ(f.problemLine.Caption, problemText(s.asked.front()));
  for (int tile = kFirstBorderTile; tile <= kLastBorderTile; ++tile) EXPECT_EQ(f.tile(tile).Caption, "");
  for (int tile = 1; tile <= 9; ++tile) EXPECT_EQ(f.tile(tile).Caption, std::to_string(tile));

  // Seeded once; the picture drawn first, before the order.
  EXPECT_EQ(g.random.randomizeCalls, 1);
  EXPECT_EQ(g.pictures.loaded, std::vector<std::string>{"Bin/Image/7.jpg"});
  EXPECT_TRUE(g.sound.opened.empty());
  EXPECT_FALSE(f.rightBlinkTimer.Enabled || f.wrongBlinkTimer.Enabled || f.revealTimer.Enabled ||
               f.dealTimer.Enabled);
  EXPECT_FALSE(f.message.Visible);
  EXPECT_FALSE(f.victoryCaption.Visible);
  EXPECT_EQ(f.wrongGauge.MaxValue, 9);
  EXPECT_EQ(f.Caption, "Kelmora");
}

// A view may ask which picture the game starts on before it starts, to fetch its file early: the
// answer is the one the first deal shows, drawn once, with the course the Bin folder names.
TEST(StartUp, ThePictureAskedForAheadIsTheOneTheGameStartsOn) {
  Game g;
  g.files.texts["Bin/course.txt"] = "divisors=6\n";
  g.random.draws = {7};
  EXPECT_EQ(g.session.firstPicture(), "Bin/Image/7.jpg");
  EXPECT_EQ(g.session.firstPicture(), "Bin/Image/7.jpg") << "asked twice, it was drawn twice";
  const int drawsAhead = g.random.drawCount;
  g.start();
  EXPECT_EQ(g.random.drawCount, drawsAhead) << "the first deal was drawn again";
  EXPECT_EQ(g.random.randomizeCalls, 1);
  EXPECT_EQ(g.pictures.loaded, std::vector<std::string>{"Bin/Image/7.jpg"});
  EXPECT_EQ(g.game().asked.front().divisor, 6) << "the course was not read before the deal";
}

TEST(StartUp, WithoutBinFolderStartsSilentlyOnTheBuiltInPicture) {
  Game g(false);
  g.start();
  EXPECT_TRUE(g.pictures.loaded.empty());
  EXPECT_TRUE(g.errorBox.shown.empty());
  EXPECT_FALSE(g.form.picture.Picture);
  EXPECT_EQ(g.game().place, 1);
}

// Whatever the loader throws, a bad JPEG or no memory for it, is shown as the loader's error.
TEST(StartUp, AnUnreadableFirstPictureIsReportedAndTheRoundIsDealtAllTheSame) {
  const struct {
    std::exception_ptr error;
    const char* message;
  } cases[] = {
      {std::make_exception_ptr(PictureError("JPEG error #53")), "JPEG error #53"},
      {std::make_exception_ptr(std::bad_alloc()), "Out of memory"},
      {std::make_exception_ptr(std::runtime_error("Input/output error")), "Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Game g;
    g.random.draws = {3};
    g.pictures.failing["Bin/Image/3.jpg"] = c.error;
    g.start();
    ASSERT_EQ(g.errorBox.shown.size(), 1u);
    EXPECT_EQ(g.errorBox.shown[0].title, "Kelmora 1.0");
    EXPECT_EQ(g.errorBox.shown[0].message, c.message);
    EXPECT_FALSE(g.form.picture.Picture) << "the built-in picture stays";
    EXPECT_EQ(g.level(), 1);
    EXPECT_EQ(g.game().place, 1);
    EXPECT_EQ(g.game().picturesThisCycle, std::vector<int>{3}) << "the picture counts as shown";
    EXPECT_NE(g.form.problemLine.Caption, "4 : 2 =");
    // The round can be played.
    g.answerRight();
    EXPECT_EQ(g.game().rightAnswers, 1);
  }
}
