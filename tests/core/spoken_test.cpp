// What screen readers are told about the controls, which every view hands on as it is.
#include "board/spoken.h"

#include "game_fixture.h"

namespace {

// Checks the role, name, value and state that spokenOf gives a screen reader for the form's
// controls. The helper looks a control up by its address in controlsInCreationOrder, since
// spokenOf takes the placed entry and not the bare control. The tests change captions, visibility
// or progress on the form itself and then ask, so the answer has to follow the form's present
// state.
Spoken of(Form& form, TControl& control) {
  for (const PlacedControl& p : controlsInCreationOrder(form)) {
    if (p.control == &control) return spokenOf(form, p);
  }
  // An unlisted control fails the test without stopping it, and the empty Spoken lets the
  // remaining checks run.
  ADD_FAILURE() << "not a control of the form";
  return {};
}

}  // namespace

TEST(Spoken, EachControlHasTheRoleOfWhatItShowsAndOnlyTheProblemLineSpeaksUp) {
  Game g;
  g.start();
  Form& f = g.form;
  // The message is hidden after the start, and a hidden control is not read out, so its case needs
  // it shown.
  f.message.Visible = true;
  struct Case {
    const char* what;
    TControl& control;
    SpokenRole role;
    bool readOut;
  } cases[] = {
      {"an answer tile", f.tile(1), SpokenRole::Button, true},
      {"Go", f.goButton, SpokenRole::Button, true},
      {"the problem line", f.problemLine, SpokenRole::Text, true},
      {"a level panel", f.levelPanels[0], SpokenRole::Text, true},
      {"the message", f.message, SpokenRole::Text, true},
      {"a counter", f.wrongCounter, SpokenRole::Text, true},
      {"a footer text", f.publisherText, SpokenRole::Text, true},
      {"a footer link", f.publisherLink, SpokenRole::Link, true},
      {"a gauge", f.rightGauge, SpokenRole::ProgressBar, true},
      {"the picture", f.picture, SpokenRole::Decoration, false},
      {"the background", f.background, SpokenRole::Decoration, false},
      {"the frame", f.pictureFrame, SpokenRole::Decoration, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Spoken s = of(f, c.control);
    EXPECT_EQ(s.role, c.role);
    EXPECT_EQ(s.readOut, c.readOut);
    // The cases hold references, so comparing addresses singles out the problem line itself.
    EXPECT_EQ(s.live, &c.control == &f.problemLine);
    EXPECT_EQ(s.pressable(), c.role == SpokenRole::Button || c.role == SpokenRole::Link);
  }
  EXPECT_EQ(of(f, f.problemLine).name, f.problemLine.Caption);
  EXPECT_EQ(of(f, f.goButton).name, f.goButton.Caption);
  // The counter's caption is a bare number; the hint of its gauge says what is counted.
  EXPECT_EQ(of(f, f.wrongCounter).description, f.wrongGauge.Hint);
}

TEST(Spoken, BlankTilesAndControlsNotOnShowAreLeftOut) {
  Game g;
  g.start();
  Form& f = g.form;
  f.tile(kFirstBorderTile).Caption = "";
  EXPECT_FALSE(of(f, f.tile(kFirstBorderTile)).readOut);
  f.tile(3).Visible = false;
  EXPECT_FALSE(of(f, f.tile(3)).readOut);
  f.message.Visible = false;
  EXPECT_FALSE(of(f, f.message).readOut);
}

TEST(Spoken, TheMessageReadsBothLinesWithoutTheirPlacingBlanks) {
  Game g;
  Form& f = g.form;
  // A line that is blank after trimming adds no line break, so the second case gives its one
  // sentence alone.
  for (const auto& [lines, name] : std::initializer_list<std::pair<std::array<std::string, 2>, std::string>>{
           {{"  Great! Without any mistake!", "  Lets take to division on 3"},
            "Great! Without any mistake!\nLets take to division on 3"},
           {{"   ", "  Only the second  "}, "Only the second"},
           {{"", ""}, ""},
       }) {
    f.message.Lines = lines;
    EXPECT_EQ(of(f, f.message).name, name) << lines[0] << '|' << lines[1];
  }
}

TEST(Spoken, AGaugeTellsItsCountAndRangeAndAGreyTileItTakesNoPress) {
  Game g;
  g.start();
  Form& f = g.form;
  f.wrongGauge.SetProgress(3);
  const Spoken gauge = of(f, f.wrongGauge);
  EXPECT_EQ(gauge.name, f.wrongGauge.Hint);
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::array{gauge.value, gauge.minimum, gauge.maximum}),
            (std::array{3, f.wrongGauge.MinValue, f.wrongGauge.MaxValue}));
  f.tile(2).Enabled = false;
  EXPECT_FALSE(of(f, f.tile(2)).enabled);
  // A disabled tile stays focusable, so the focus can rest on it while it takes no press.
  EXPECT_TRUE(of(f, f.tile(2)).focusable);
}
