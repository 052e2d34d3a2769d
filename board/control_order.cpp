// The table of the window's controls: their roles, their design names and their creation order.
#include "board/control_order.h"

#include <string>

namespace {

// One row of the design table. The pointer leads into the form the table was built from, so a row
// is good only as long as that form lives.
struct DesignedControl {
  TControl* control;
  ControlKind kind;
  std::string name;
};

std::string numbered(const char* word, int n) { return word + std::to_string(n); }

// Builds the table afresh at each call. Row order matters as much as the names:
// controlsInCreationOrder hands it on unchanged, so moving a row changes how the controls stack.
std::vector<DesignedControl> designTable(Form& f) {
  std::vector<DesignedControl> all = {
      {&f.background, ControlKind::Image, "Image2"},     {&f.publisherText, ControlKind::Label, "Label1"},
      {&f.publisherLink, ControlKind::Label, "Label2"},  {&f.developerText, ControlKind::Label, "Label3"},
      {&f.developerLink, ControlKind::Label, "Label4"},  {&f.credit, ControlKind::Label, "Label5"},
      {&f.picture, ControlKind::Image, "Image1"},        {&f.wrongGauge, ControlKind::Gauge, "Gauge1"},
      {&f.rightGauge, ControlKind::Gauge, "Gauge2"},     {&f.wrongCounter, ControlKind::Label, "Label6"},
      {&f.rightCounter, ControlKind::Label, "Label7"},   {&f.pictureFrame, ControlKind::Bevel, "Bevel1"},
      {&f.victoryCaption, ControlKind::Label, "Label8"},
  };
  // The tiles and the panels bear their number in the design; the problem line is panel 1.
  for (int n = kFirstAnswerTile; n <= kLastAnswerTile; ++n)
    all.push_back({&f.tile(n), ControlKind::Button, numbered("xpButton", n)});
  all.push_back({&f.problemLine, ControlKind::Panel, "Panel1"});
  // The problem line has taken number 1, so the index is offset by 2: i = 0 is Panel2 and i = 7 is
  // Panel9, which leaves Panel10 to the final.
  for (int i = 0; i < kLevelPanels; ++i)
    all.push_back(
        {&f.levelPanels[static_cast<std::size_t>(i)], ControlKind::Panel, numbered("Panel", i + 2)});
  // Numbering goes on from the answer tiles, though the panels are created in between; Go follows
  // the last tile as 26.
  for (int n = kFirstBorderTile; n <= kLastBorderTile; ++n)
    all.push_back({&f.tile(n), ControlKind::Button, numbered("xpButton", n)});
  all.push_back({&f.message, ControlKind::Memo, "Memo1"});
  all.push_back({&f.goButton, ControlKind::Button, "xpButton26"});
  all.push_back({&f.finalPanel, ControlKind::Panel, "Panel10"});
  return all;
}

}  // namespace

std::vector<PlacedControl> controlsInCreationOrder(Form& f) {
  std::vector<PlacedControl> all;
  for (const DesignedControl& d : designTable(f)) all.push_back({d.control, d.kind});
  return all;
}

std::array<TMenuItem*, 3> menuBarItems(Form& f) { return {&f.ukrainianItem, &f.russianItem, &f.englishItem}; }

// The position in this list sets the number nameByDesign gives, so reordering it renames the
// timers.
std::vector<TTimer*> formTimers(Form& f) {
  return {&f.rightBlinkTimer, &f.wrongBlinkTimer, &f.revealTimer, &f.dealTimer};
}

// Built from the form's tiles directly, not from the table, so the panels between the two groups
// of tiles stay out.
std::vector<TControl*> tabOrder(Form& f) {
  std::vector<TControl*> order;
  for (TxpButton& tile : f.tiles) order.push_back(&tile);
  order.push_back(&f.message);
  order.push_back(&f.goButton);
  return order;
}

// The sound player, timers and menu items have no row in the table and are named one by one after
// it.
void nameByDesign(Form& f) {
  for (DesignedControl& d : designTable(f)) d.control->Name = d.name;
  f.soundPlayer.Name = "MediaPlayer1";
  const std::vector<TTimer*> timers = formTimers(f);
  // Names count from 1: the right blink's timer at index 0 becomes Timer1, the deal-in's at index
  // 3 Timer4.
  for (std::size_t i = 0; i < timers.size(); ++i)
    timers[i]->Name = numbered("Timer", static_cast<int>(i) + 1);
  f.ukrainianItem.Name = "UA1";
  f.russianItem.Name = "RU1";
  f.englishItem.Name = "EN1";
}
