// The controls' creation and Tab orders.
#include "board/control_order.h"

// Lists a form's controls in the order they are created, and separately in the order Tab visits
// them, with the menu items apart from both. The lists hold pointers into the form, so the form
// must outlive them. InputRules builds both at construction: it settles every control's look over
// the first and moves the focus along the second.
std::vector<PlacedControl> controlsInCreationOrder(TForm1& f) {
  std::vector<PlacedControl> all;
  const auto add = [&all](TControl& c, ControlKind kind) { all.push_back({&c, kind}); };
  add(f.Image2, ControlKind::Image);
  for (TLabel* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5}) add(*l, ControlKind::Label);
  add(f.Image1, ControlKind::Image);
  add(f.Gauge1, ControlKind::Gauge);
  add(f.Gauge2, ControlKind::Gauge);
  add(f.Label6, ControlKind::Label);
  add(f.Label7, ControlKind::Label);
  add(f.Bevel1, ControlKind::Bevel);
  add(f.Label8, ControlKind::Label);
  for (int i = kFirstAnswerTile; i <= kLastAnswerTile; ++i) add(f.xpButton[i], ControlKind::Button);
  for (int i = 1; i <= 9; ++i) add(f.Panel[i], ControlKind::Panel);
  for (int i = kFirstBorderTile; i <= kLastBorderTile; ++i) add(f.xpButton[i], ControlKind::Button);
  add(f.Memo1, ControlKind::Memo);
  add(f.xpButton[kGoButton], ControlKind::Button);
  add(f.Panel[10], ControlKind::Panel);
  return all;
}

std::array<TMenuItem*, 3> menuBarItems(TForm1& f) { return {&f.UA1, &f.RU1, &f.EN1}; }

std::vector<TControl*> tabOrder(TForm1& f) {
  std::vector<TControl*> order;
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) order.push_back(&f.xpButton[i]);
  // InputRules::canFocus casts an entry that is no TxpButton to TMemo, so no third type may join
  // this list.
  order.push_back(&f.Memo1);
  order.push_back(&f.xpButton[kGoButton]);
  return order;
}
