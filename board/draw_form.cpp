// Drawing the form: the texts in the language of the moment, the footer links, the gauges and their
// counters, the tiles, the problem line and the message, the level panels, the victory, the timers.
#include "board/draw_form.h"

#include <algorithm>
#include <string>

#include "game/rules.h"

namespace {

constexpr TColor kLitLink = 0x0080FFFF;
constexpr TColor kFinalLitColour = 0x003333FF;
// The colour each level panel lights up in, from the panel of 2.
constexpr std::array<TColor, kLevelPanels> kLevelPanelColours = {
    0x0080FFFF, 0x0080FF80, 0x00C080FF, 0x00FFB366, 0x004AA5FF, 0x00D1A3A3, 0x00A3FF46, 0x002FFFFF};

void light(TPanel& panel, bool lit, TColor colour) {
  panel.Color = lit ? colour : clSilver;
  panel.BevelOuter = lit ? TBevelCut::bvRaised : TBevelCut::bvLowered;
  panel.Top = Form::kPanelRowTop + (lit ? 1 : 0);
}

// The level row holds a panel for each of the course's rounds, in their order, and the final's after
// them where the course plays it, the whole row centred where the designed one stands; a panel
// lights up in its divisor's colour, or in its place's where its round mixes divisors.
void drawLevelRow(Form& f, const Course& course, const GameState& s) {
  const int rounds = std::min(static_cast<int>(course.rounds.size()), kLevelPanels);
  const int missing = Form::kFinalPanelLeft - Form::kLevelPanelLeft[static_cast<std::size_t>(rounds)] +
                      (course.finalPlayed ? 0 : f.finalPanel.Width);
  const int shift = missing / 2;
  for (int i = 0; i < kLevelPanels; ++i) {
    TPanel& panel = f.levelPanels[static_cast<std::size_t>(i)];
    panel.Visible = i < rounds;
    if (i >= rounds) continue;
    panel.Caption = levelPanelCaption(course, i);
    panel.Left = Form::kLevelPanelLeft[static_cast<std::size_t>(i)] + shift;
    const int divisor = divisorOf(course, i);
    light(panel, s.roundReached > i,
          kLevelPanelColours[static_cast<std::size_t>(divisor != 0 ? divisor - 2 : i)]);
  }
  f.finalPanel.Visible = course.finalPlayed;
  f.finalPanel.Left = Form::kLevelPanelLeft[static_cast<std::size_t>(rounds)] + shift;
  light(f.finalPanel, s.finalWon, kFinalLitColour);
}

void count(TGauge& gauge, TLabel& counter, int places, int answers, const char* what) {
  gauge.MaxValue = places;
  gauge.SetProgress(answers);
  counter.Caption = std::to_string(answers);
  gauge.Hint = counter.Hint = what;
}

void drawTiles(Form& f, const Course& course, const GameState& s, const BoardState& b) {
  for (int n = 1; n <= kTiles; ++n) {
    TxpButton& tile = f.tile(n);
    tile.Visible = b.tileShown[static_cast<std::size_t>(n - 1)];
    tile.Font.Color = inkColour(b, n);
    const int number = tileNumber(course, s, n);
    tile.Caption = number != 0 ? std::to_string(number) : "";
    if (!isBorderTile(n)) continue;
    const Box& box = b.borderBoxes[static_cast<std::size_t>(n - kFirstBorderTile)];
    tile.Left = box.left;
    tile.Top = box.top;
    tile.Width = box.width;
    tile.Height = box.height;
  }
}

const char* goCaptionOf(const GoCaption& go) {
  const LanguageTexts& t = textsOf(go.language);
  return go.kind == GoCaption::Kind::Go ? t.goButton : t.retryButton;
}

}  // namespace

std::string problemText(const Problem& p) {
  return std::to_string(p.dividend) + " : " + std::to_string(p.divisor) + " = ";
}

void drawForm(Form& f, const Course& course, const GameState& s, const BoardState& b) {
  const LanguageTexts& t = windowTexts(s);
  f.Caption = t.windowCaption;
  f.publisherText.Caption = t.label1;
  f.developerText.Caption = t.label3;
  f.credit.Caption = t.label5;
  f.publisherLink.Font.Color = b.publisherLinkLit ? kLitLink : clWhite;
  f.developerLink.Font.Color = b.developerLinkLit ? kLitLink : clWhite;
  f.finalPanel.Caption = t.finalPanel;
  f.goButton.Caption = goCaptionOf(s.goCaption);
  f.ukrainianItem.Default = s.language == Language::Ukrainian;
  f.russianItem.Default = s.language == Language::Russian;
  f.englishItem.Default = s.language == Language::English;
  if (b.picture) f.picture.Picture = b.picture;
  f.soundPlayer.FileName = b.sound;

  f.rightBlinkTimer.Enabled = s.lastRightAnswerShowing;
  f.wrongBlinkTimer.Enabled = b.wrongBlinking;
  f.revealTimer.Enabled = s.revealing;
  f.dealTimer.Enabled = b.dealing || s.victory;
  f.dealTimer.Interval = b.dealTimerInterval;
  if (!s.started) return;

  const int places = problemsDealt(course, s);
  count(f.wrongGauge, f.wrongCounter, places, s.wrongAnswers, t.wrongAnswers);
  count(f.rightGauge, f.rightCounter, places, s.rightAnswers, t.rightAnswers);
  drawTiles(f, course, s, b);
  f.problemLine.Caption = problemText(problemOnShow(s));
  f.message.Visible = s.messageShown;
  if (s.message) f.message.Lines = linesOf(*s.message);

  // A level panel lights up once its round is won, the final's at the end of the final.
  drawLevelRow(f, course, s);
  f.victoryCaption.Visible = s.victory;
  f.victoryCaption.Caption = textsOf(s.victoryLanguage).victory;
  f.victoryCaption.Font.Color = victoryColour(b);
}
