// The language menu and the texts that depend on it; the footer links and their hover colours.
#include "game_fixture.h"
#include "media/link_settings.h"

namespace {

// One row per language. The test below plays each row in a game of its own, because a second
// choice in the same run would be ignored.
struct LanguageCase {
  const char* name;
  // A pointer to a member, so the table needs no form to exist; `g.form.*c.item` picks the item
  // out of each new game's form.
  TMenuItem TForm1::*item;
  const char* label1;
  const char* label3;
  const char* go;
  const char* finalPanel;
  const char* victory;
  const char* retryButton;
  const char* wrongAnswers;
  const char* rightAnswers;
};

// The texts are compared character for character, so the doubled spaces and the spelling must
// match what the form shows.
const LanguageCase kLanguages[] = {
    {"Russian", &TForm1::RU1, "Скачать эту и другие программы на сайте:", "Сайт раработчика:", "Перейти",
     "Финал", "Победа!", "Вернуться", "Неправильные ответы", "Правильные ответы"},
    {"Ukrainian", &TForm1::UA1, "Скачати  цю  та  інші  програми  на  сайті:", "Сайт  розробника:", "Перейти",
     "Фінал", "Перемога!", "Повернутись", "Неправильні відповіді", "Правильні відповіді"},
    {"English", &TForm1::EN1, "Download this and other programs on the site:", "Site  of  developer:", "Next",
     "Final", "Victory!", "Return", "Wrong answers", "Right answers"},
};

}  // namespace

TEST(Languages, TheFirstChoiceSetsEveryTextAndTheDefaultMark) {
  for (const LanguageCase& c : kLanguages) {
    Game g;
    g.start();
    g.choose(g.form.*c.item);
    // A reference, not a copy, so the checks after the round see the form as it is then.
    const TForm1& f = g.form;
    EXPECT_EQ(f.Caption, "Kelmora 1.0") << c.name;
    EXPECT_EQ(f.Label1.Caption, c.label1) << c.name;
    EXPECT_EQ(f.Label3.Caption, c.label3) << c.name;
    EXPECT_NE(f.Label5.Caption.find("Kelmora"), std::string::npos) << c.name;
    EXPECT_EQ(f.xpButton[kGoButton].Caption, c.go) << c.name;
    EXPECT_EQ(f.Panel[10].Caption, c.finalPanel) << c.name;
    // What the gauges and their counters count, as screen readers name them.
    for (const TControl* wrong :
         {static_cast<const TControl*>(&f.Gauge1), static_cast<const TControl*>(&f.Label6)})
      EXPECT_EQ(wrong->Hint, c.wrongAnswers) << c.name;
    for (const TControl* right :
         {static_cast<const TControl*>(&f.Gauge2), static_cast<const TControl*>(&f.Label7)})
      EXPECT_EQ(right->Hint, c.rightAnswers) << c.name;
    // Comparing the row's item with each menu item expects exactly one mark: the English row wants
    // false, false, true.
    EXPECT_EQ(f.RU1.Default, c.item == &TForm1::RU1) << c.name;
    EXPECT_EQ(f.UA1.Default, c.item == &TForm1::UA1) << c.name;
    EXPECT_EQ(f.EN1.Default, c.item == &TForm1::EN1) << c.name;

    // A round with a mistake: the Go caption of that language.
    g.click(g.wrongTile());
    // Nine right answers end the round, and the wrong click before them makes Go offer a return
    // instead of the next step.
    for (int i = 0; i < 9; ++i) g.answerRight();
    EXPECT_EQ(f.xpButton[kGoButton].Caption, c.retryButton) << c.name;
  }
}

TEST(Languages, OnlyTheFirstChoiceOfARunCountsUntilTheCounterWraps) {
  Game g;
  g.start();
  g.choose(g.form.EN1);
  g.choose(g.form.UA1);
  EXPECT_EQ(g.form.Label3.Caption, "Site  of  developer:");
  EXPECT_TRUE(g.form.EN1.Default);
  EXPECT_FALSE(g.form.UA1.Default);
  // The two choices above are picks 1 and 2, so these 254 bring the count to 256 with English
  // still marked. Pick 257 then counts as a first choice again.
  for (int pick = 3; pick <= 256; ++pick) g.choose(g.form.UA1);
  EXPECT_TRUE(g.form.EN1.Default);
  g.choose(g.form.UA1);  // the 257th
  EXPECT_TRUE(g.form.UA1.Default);
  EXPECT_EQ(g.form.Label3.Caption, "Сайт  розробника:");
}

// No language is chosen before the round, so the message and the Go caption start out in Russian.
TEST(Languages, AChoiceWhileTheGoButtonAsksToReturnGivesItTheNewGoCaption) {
  Game g;
  g.start();
  g.click(g.wrongTile());
  for (int i = 0; i < 9; ++i) g.answerRight();
  ASSERT_EQ(g.form.xpButton[kGoButton].Caption, "Вернуться");
  const std::string line1 = g.form.Memo1.Lines[0];
  g.choose(g.form.EN1);
  EXPECT_EQ(g.form.xpButton[kGoButton].Caption, "Next");
  EXPECT_EQ(g.form.Memo1.Lines[0], line1) << "a message on show keeps its language";
  // Go now reads as it does after a clean round, so staying on level 1 shows that the mistake
  // decides what is dealt, not the caption.
  g.go();
  EXPECT_EQ(g.form.Level, 1) << "the press still deals the same level again";
}

// Two separate games, since each can take only one effective language choice.
TEST(Languages, EnglishPraiseAndUkrainianGoCaptionAfterAReveal) {
  Game g;
  g.start();
  g.choose(g.form.EN1);
  g.playPerfectRound();
  EXPECT_EQ(g.form.Memo1.Lines[0], "  Great! Without any mistake!");
  // Level 1 divides by 2, so a perfect round announces 3.
  EXPECT_EQ(g.form.Memo1.Lines[1], "  Lets take to division on 3");

  Game u;
  u.start();
  u.choose(u.form.UA1);
  u.click(u.wrongTile());
  for (int i = 0; i < 9; ++i) u.answerRight();
  EXPECT_EQ(u.form.xpButton[kGoButton].Caption, "Повернутись");
  EXPECT_EQ(u.form.Memo1.Lines[0], " Добре! Але присутні помилки!");
  u.go();
  // Lets the deal-in finish before the next answers: at 50 ms a tick, 1300 ms is 26 ticks.
  u.advance(1300);
  u.playPerfectRound();
  EXPECT_EQ(u.form.xpButton[kGoButton].Caption, "Перейти");
  // The mistake kept the game on level 1, so the clean replay announces 3, just as a perfect first
  // round does.
  EXPECT_EQ(u.form.Memo1.Lines[1], "  Переходимо до ділення на 3");
}

// Which footer control puts which link back to white: {mover, Label2 reset, Label4 reset}.
TEST(Links, HoverLightsALinkAndItsNeighboursPutItBack) {
  struct Case {
    const char* mover;
    // Returns the common base because the movers are of different types; the lambdas capture
    // nothing, so they convert to this plain function pointer.
    TControl& (*control)(TForm1&);
    bool resetsLabel2, resetsLabel4;
  };
  const Case cases[] = {
      {"Label1", [](TForm1& f) -> TControl& { return f.Label1; }, true, false},
      {"Label3", [](TForm1& f) -> TControl& { return f.Label3; }, false, true},
      {"Label5", [](TForm1& f) -> TControl& { return f.Label5; }, false, true},
      {"Image2", [](TForm1& f) -> TControl& { return f.Image2; }, true, true},
      {"Label2", [](TForm1& f) -> TControl& { return f.Label2; }, false, false},
      {"Label4", [](TForm1& f) -> TControl& { return f.Label4; }, false, false},
  };
  constexpr TColor lit = 0x0080FFFF;
  for (const Case& c : cases) {
    // A new game for each row, so no colour carries over from the row before.
    Game g;
    g.start();
    auto move = [&g](TControl& control) { g.run([&control] { control.OnMouseMove(&control); }); };
    // Both links are lit first, otherwise a link that was white all along would pass for one put
    // back. Lighting Label4 must also leave Label2 lit, as its row in the table says.
    move(g.form.Label2);
    move(g.form.Label4);
    ASSERT_EQ(g.form.Label2.Font.Color, lit);
    ASSERT_EQ(g.form.Label4.Font.Color, lit);
    move(c.control(g.form));
    EXPECT_EQ(g.form.Label2.Font.Color, c.resetsLabel2 ? clWhite : lit) << c.mover;
    EXPECT_EQ(g.form.Label4.Font.Color, c.resetsLabel4 ? clWhite : lit) << c.mover;
  }
}

TEST(Links, AClickHandsItsAddressToTheBrowserOnce) {
  Game g;
  g.start();
  g.run([&g] { g.form.Label2.OnClick(&g.form.Label2); });
  g.run([&g] { g.form.Label4.OnClick(&g.form.Label4); });
  // Stops the test here on a wrong count, since the lines below index both entries; a link opened
  // twice would also fail it.
  ASSERT_EQ(g.urls.opened.size(), 2u);
  EXPECT_EQ(g.urls.opened[0], std::string(kPublisherUrl));
  EXPECT_EQ(g.urls.opened[1], std::string(kDeveloperUrl));
  // LinkUrl holds the address of the last link clicked.
  EXPECT_EQ(g.form.LinkUrl, std::string(kDeveloperUrl));
  // The captions are the sites' host names.
  EXPECT_NE(std::string(kPublisherUrl).find(g.form.Label2.Caption), std::string::npos);
  // Without a slash, the caption found inside the address can't include a scheme or a path.
  EXPECT_EQ(g.form.Label2.Caption.find('/'), std::string::npos);
}

// Nothing is chosen here, so the hints must already be set once the game has started.
TEST(Languages, BeforeAnyChoiceTheGaugesAndCountersAreNamedInRussian) {
  Game g;
  g.start();
  EXPECT_EQ(g.form.Gauge1.Hint, "Неправильные ответы");
  EXPECT_EQ(g.form.Label6.Hint, "Неправильные ответы");
  EXPECT_EQ(g.form.Gauge2.Hint, "Правильные ответы");
  EXPECT_EQ(g.form.Label7.Hint, "Правильные ответы");
}
