// The language menu and the texts that depend on it; the footer links and their hover colours.
#include "board/link_settings.h"
#include "game_fixture.h"

namespace {

// One language's expected texts. The menu item is a pointer to member because each case plays on a
// new game, whose form does not exist yet when the table is built.
struct LanguageCase {
  const char* name;
  TMenuItem Form::*item;
  const char* label1;
  const char* label3;
  const char* go;
  const char* finalPanel;
  const char* victory;
  const char* retryButton;
  const char* wrongAnswers;
  const char* rightAnswers;
};

// The captions are compared whole, so the double spaces inside some of them belong to the expected
// text.
const LanguageCase kLanguages[] = {
    {"Russian", &Form::russianItem, "Скачать эту и другие программы на сайте:", "Сайт раработчика:",
     "Перейти", "Финал", "Победа!", "Вернуться", "Неправильные ответы", "Правильные ответы"},
    {"Ukrainian", &Form::ukrainianItem, "Скачати  цю  та  інші  програми  на  сайті:", "Сайт  розробника:",
     "Перейти", "Фінал", "Перемога!", "Повернутись", "Неправильні відповіді", "Правильні відповіді"},
    {"English", &Form::englishItem, "Download this and other programs on the site:", "Site  of  developer:",
     "Next", "Final", "Victory!", "Return", "Wrong answers", "Right answers"},
};

}  // namespace

// Each language gets a game of its own, because within one run a second choice would be ignored.
TEST(Languages, TheFirstChoiceSetsEveryTextAndTheDefaultMark) {
  for (const LanguageCase& c : kLanguages) {
    Game g;
    g.start();
    g.choose(g.form.*c.item);
    const Form& f = g.form;
    EXPECT_EQ(f.Caption, "Kelmora 1.0") << c.name;
    EXPECT_EQ(f.publisherText.Caption, c.label1) << c.name;
    EXPECT_EQ(f.developerText.Caption, c.label3) << c.name;
    EXPECT_NE(f.credit.Caption.find("Kelmora"), std::string::npos) << c.name;
    EXPECT_EQ(f.goButton.Caption, c.go) << c.name;
    EXPECT_EQ(f.finalPanel.Caption, c.finalPanel) << c.name;
    // What the gauges and their counters count, as screen readers name them.
    for (const TControl* wrong :
         {static_cast<const TControl*>(&f.wrongGauge), static_cast<const TControl*>(&f.wrongCounter)})
      EXPECT_EQ(wrong->Hint, c.wrongAnswers) << c.name;
    // The gauge and its counter are of different types, and a braced list needs a single one,
    // hence the casts to the common base.
    for (const TControl* right :
         {static_cast<const TControl*>(&f.rightGauge), static_cast<const TControl*>(&f.rightCounter)})
      EXPECT_EQ(right->Hint, c.rightAnswers) << c.name;
    // The three comparisons together demand that exactly one item carries the mark, the one
    // chosen.
    EXPECT_EQ(f.russianItem.Default, c.item == &Form::russianItem) << c.name;
    EXPECT_EQ(f.ukrainianItem.Default, c.item == &Form::ukrainianItem) << c.name;
    EXPECT_EQ(f.englishItem.Default, c.item == &Form::englishItem) << c.name;

    // A round with a mistake: the Go caption of that language.
    g.click(g.wrongTile());
    // The mistake took no place in the round, so nine right answers are still needed to finish it.
    // Go then offers a return instead of the next level.
    for (int i = 0; i < 9; ++i) g.answerRight();
    EXPECT_EQ(f.goButton.Caption, c.retryButton) << c.name;
  }
}

// The choices are counted in a byte and only the one that brings it to 1 takes effect. Choice 1 is
// English and choice 2 is ignored, as are 3 to 256, the last of which wraps the count to 0; the
// 257th makes it 1 again and sets Ukrainian.
TEST(Languages, OnlyTheFirstChoiceOfARunCountsUntilTheCounterWraps) {
  Game g;
  g.start();
  g.choose(g.form.englishItem);
  g.choose(g.form.ukrainianItem);
  EXPECT_EQ(g.form.developerText.Caption, "Site  of  developer:");
  EXPECT_TRUE(g.form.englishItem.Default);
  EXPECT_FALSE(g.form.ukrainianItem.Default);
  for (int pick = 3; pick <= 256; ++pick) g.choose(g.form.ukrainianItem);
  EXPECT_TRUE(g.form.englishItem.Default);
  g.choose(g.form.ukrainianItem);  // the 257th
  EXPECT_TRUE(g.form.ukrainianItem.Default);
  EXPECT_EQ(g.form.developerText.Caption, "Сайт  розробника:");
}

// No language was chosen before, so the message is in Russian and the English choice still counts
// as the first. It changes the caption of Go but not what the press does: the round had a mistake,
// so level 1 is dealt again.
TEST(Languages, AChoiceWhileTheGoButtonAsksToReturnGivesItTheNewGoCaption) {
  Game g;
  g.start();
  g.click(g.wrongTile());
  for (int i = 0; i < 9; ++i) g.answerRight();
  ASSERT_EQ(g.form.goButton.Caption, "Вернуться");
  // Kept as a copy, since the line is read again after the choice and must be compared with what
  // it was.
  const std::string line1 = g.form.message.Lines[0];
  g.choose(g.form.englishItem);
  EXPECT_EQ(g.form.goButton.Caption, "Next");
  EXPECT_EQ(g.form.message.Lines[0], line1) << "a message on show keeps its language";
  g.go();
  EXPECT_EQ(g.level(), 1) << "the press still deals the same level again";
}

// Level 1 divides by 2, so the message after a perfect round announces 3. The second game gets
// there by a detour: a round with a mistake, a new deal of the same level, then a perfect round
// that turns the caption of Go back.
TEST(Languages, EnglishPraiseAndUkrainianGoCaptionAfterAReveal) {
  Game g;
  g.start();
  g.choose(g.form.englishItem);
  g.playPerfectRound();
  EXPECT_EQ(g.form.message.Lines[0], "  Great! Without any mistake!");
  EXPECT_EQ(g.form.message.Lines[1], "  Lets take to division on 3");

  Game u;
  u.start();
  u.choose(u.form.ukrainianItem);
  u.click(u.wrongTile());
  for (int i = 0; i < 9; ++i) u.answerRight();
  EXPECT_EQ(u.form.goButton.Caption, "Повернутись");
  EXPECT_EQ(u.form.message.Lines[0], " Добре! Але присутні помилки!");
  u.go();
  u.advance(1300);
  u.playPerfectRound();
  EXPECT_EQ(u.form.goButton.Caption, "Перейти");
  EXPECT_EQ(u.form.message.Lines[1], "  Переходимо до ділення на 3");
}

// Which footer control puts which link back to white: {mover, publisher's reset, developer's reset}.
TEST(Links, HoverLightsALinkAndItsNeighboursPutItBack) {
  // The controls are not all of one type, so a pointer to member would not do for the table. Each
  // row has a small function instead, whose explicit return type keeps the result a reference to
  // the form's own control.
  struct Case {
    const char* mover;
    TControl& (*control)(Form&);
    bool resetsPublisher, resetsDeveloper;
  };
  // The background puts both links back and a text only one. A link puts back neither, not even
  // the other one.
  const Case cases[] = {
      {"the publisher's text", [](Form& f) -> TControl& { return f.publisherText; }, true, false},
      {"the developer's text", [](Form& f) -> TControl& { return f.developerText; }, false, true},
      {"the credit", [](Form& f) -> TControl& { return f.credit; }, false, true},
      {"the background", [](Form& f) -> TControl& { return f.background; }, true, true},
      {"the publisher's link", [](Form& f) -> TControl& { return f.publisherLink; }, false, false},
      {"the developer's link", [](Form& f) -> TControl& { return f.developerLink; }, false, false},
  };
  constexpr TColor lit = 0x0080FFFF;
  // Each case needs a new game, because a colour stays until some control's move changes it.
  for (const Case& c : cases) {
    Game g;
    g.start();
    auto move = [&g](TControl& control) { g.run([&control] { control.OnMouseMove(&control); }); };
    // Both links are lit first, and the asserts make sure of it: a link that had stayed white
    // would look as if the mover had reset it.
    move(g.form.publisherLink);
    move(g.form.developerLink);
    ASSERT_EQ(g.form.publisherLink.Font.Color, lit);
    ASSERT_EQ(g.form.developerLink.Font.Color, lit);
    move(c.control(g.form));
    EXPECT_EQ(g.form.publisherLink.Font.Color, c.resetsPublisher ? clWhite : lit) << c.mover;
    EXPECT_EQ(g.form.developerLink.Font.Color, c.resetsDeveloper ? clWhite : lit) << c.mover;
  }
}

// Each click adds one address, in the order of the clicks, so the size of 2 also rules out a link
// that opens twice.
TEST(Links, AClickHandsItsAddressToTheBrowserOnce) {
  Game g;
  g.start();
  g.run([&g] { g.form.publisherLink.OnClick(&g.form.publisherLink); });
  g.run([&g] { g.form.developerLink.OnClick(&g.form.developerLink); });
  ASSERT_EQ(g.urls.opened.size(), 2u);
  EXPECT_EQ(g.urls.opened[0], std::string(kPublisherUrl));
  EXPECT_EQ(g.urls.opened[1], std::string(kDeveloperUrl));
  // The captions are the sites' host names.
  EXPECT_NE(std::string(kPublisherUrl).find(g.form.publisherLink.Caption), std::string::npos);
  // Without a slash the caption can hold neither the address's full beginning nor a path, which
  // together with the search above leaves a bare piece of it.
  EXPECT_EQ(g.form.publisherLink.Caption.find('/'), std::string::npos);
}

// No menu item has been clicked here, so these names must already be in place after the start; a
// screen reader would otherwise have nothing to read for them.
TEST(Languages, BeforeAnyChoiceTheGaugesAndCountersAreNamedInRussian) {
  Game g;
  g.start();
  EXPECT_EQ(g.form.wrongGauge.Hint, "Неправильные ответы");
  EXPECT_EQ(g.form.wrongCounter.Hint, "Неправильные ответы");
  EXPECT_EQ(g.form.rightGauge.Hint, "Правильные ответы");
  EXPECT_EQ(g.form.rightCounter.Hint, "Правильные ответы");
}
