// Start-up: the state after FormCreate, the first problem, and a first picture that fails.
#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "game_fixture.h"
#include "core/errors.h"

TEST(StartUp, LeavesTheFirstRoundOfDivisionByTwoReady) {
  Game g;
  // The draw is used as the picture number itself, without the 1 added to draws for the order.
  g.random.draws = {7};  // the first picture
  g.start();
  const TForm1& f = g.form;

  EXPECT_EQ(f.Step, 1);
  EXPECT_EQ(f.Level, 1);
  EXPECT_EQ(f.RightCount, 0);
  EXPECT_EQ(f.WrongCount, 0);
  EXPECT_EQ(f.ErrorCount, 0);
  EXPECT_EQ(f.FlashIndex, 0);
  EXPECT_EQ(f.LanguagePicks, 0);
  EXPECT_EQ(f.UsedCount, 1);
  EXPECT_EQ(f.PictureNo, 7);
  EXPECT_EQ(f.PictureName.str(), "7");
  EXPECT_EQ(f.UsedPictures[0], 7);
  // 26 stands for an entry not used yet; the first picture already occupies entry 0.
  for (int slot = 1; slot <= 25; ++slot) EXPECT_EQ(f.UsedPictures[slot], 26) << slot;
  // Start-up deals only the first group of nine, so the rest of both arrays keeps its initial
  // state until the Go button deals.
  for (int pos = 10; pos <= 25; ++pos) {
    EXPECT_EQ(f.Order[pos], 0) << pos;
    EXPECT_TRUE(f.Problems[pos].empty()) << pos;
  }
  EXPECT_EQ(f.Order[9], 9);
  EXPECT_EQ(f.Panel[1].Caption, f.Problems[f.Order[1]].str());
  // The border tiles carry digits only in the final; regular rounds are answered with tiles 1 to
  // 9.
  for (int tile = kFirstBorderTile; tile <= kLastBorderTile; ++tile) EXPECT_EQ(f.xpButton[tile].Caption, "");
  for (int tile = 1; tile <= 9; ++tile) EXPECT_EQ(f.xpButton[tile].Caption, std::to_string(tile));

  // Seeded once; the picture drawn first, before the order.
  EXPECT_EQ(g.random.randomizeCalls, 1);
  EXPECT_EQ(g.pictures.loaded, std::vector<std::string>{"Bin/Image/7.jpg"});
  // Start-up is silent, unlike a deal by the Go button, which plays a melody.
  EXPECT_TRUE(g.sound.opened.empty());
  EXPECT_FALSE(f.Timer1.Enabled || f.Timer2.Enabled || f.Timer3.Enabled || f.Timer4.Enabled);
  EXPECT_FALSE(f.Memo1.Visible);
  EXPECT_FALSE(f.Label8.Visible);
  EXPECT_EQ(f.Gauge1.MaxValue, 9);
  EXPECT_EQ(f.Caption, "Kelmora");
}

// With no folder the loader is not called at all, so there is no failure to report. An empty
// Image1.Picture means that the built-in picture shows.
TEST(StartUp, WithoutBinFolderStartsSilentlyOnTheBuiltInPicture) {
  Game g(false);
  g.start();
  EXPECT_TRUE(g.pictures.loaded.empty());
  EXPECT_TRUE(g.errorBox.shown.empty());
  EXPECT_FALSE(g.form.Image1.Picture);
  EXPECT_EQ(g.form.Step, 1);
}

// Whatever the loader throws, a bad JPEG or no memory for it, is shown as the loader's error.
TEST(StartUp, AnUnreadableFirstPictureIsReportedAndTheRoundIsDealtAllTheSame) {
  // An exception_ptr lets one table hold exceptions of unrelated types. The message for bad_alloc
  // is the game's own wording; the other two texts are passed on as they are.
  const struct {
    std::exception_ptr error;
    const char* message;
  } cases[] = {
      {std::make_exception_ptr(EJPEG("JPEG error #53")), "JPEG error #53"},
      {std::make_exception_ptr(std::bad_alloc()), "Out of memory"},
      {std::make_exception_ptr(std::runtime_error("Input/output error")), "Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Game g;
    g.random.draws = {3};
    // The failure is tied to the file that the scripted draw of 3 selects.
    g.pictures.failing["Bin/Image/3.jpg"] = c.error;
    g.start();
    // Must stop here on failure, because the lines below read the first entry.
    ASSERT_EQ(g.errorBox.shown.size(), 1u);
    EXPECT_EQ(g.errorBox.shown[0].title, "Kelmora 1.0");
    EXPECT_EQ(g.errorBox.shown[0].message, c.message);
    EXPECT_FALSE(g.form.Image1.Picture) << "the built-in picture stays";
    EXPECT_EQ(g.form.Level, 1);
    EXPECT_EQ(g.form.Step, 1);
    // A picture that fails to load still counts as used in the cycle.
    EXPECT_EQ(g.form.UsedPictures[0], 3);
    EXPECT_NE(g.form.Panel[1].Caption, "4 : 2 =");
    // The round can be played.
    g.answerRight();
    EXPECT_EQ(g.form.RightCount, 1);
  }
}
