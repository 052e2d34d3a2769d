// The input rules: presses and clicks, the pressed look and the hover frame, keys, the focus and Tab.
#include "board/input_rules.h"

#include <algorithm>
#include <utility>

#include "board/control_order.h"

namespace {

const TxpButton* asButton(const TControl& c) { return dynamic_cast<const TxpButton*>(&c); }

}  // namespace

InputRules::InputRules(Form& form, Dispatcher& dispatcher)
    : form_(form), dispatcher_(dispatcher), tabOrder_(tabOrder(form)) {
  for (const PlacedControl& placed : controlsInCreationOrder(form)) controls_.push_back(placed.control);
  dispatcher_.afterEach([this] { settle(); });
}

bool InputRules::takesInput(const TControl& c) {
  const TxpButton* button = asButton(c);
  return c.Visible && c.Width > 0 && c.Height > 0 && (button == nullptr || button->Enabled);
}

// The tiles, the message and Go take the focus; the texts, panels and pictures never do.
bool InputRules::canFocus(const TControl& c) const {
  if (!takesInput(c) || std::find(tabOrder_.begin(), tabOrder_.end(), &c) == tabOrder_.end()) return false;
  if (const TxpButton* button = asButton(c)) return button->TabStop;
  return static_cast<const TMemo&>(c).TabStop;
}

bool InputRules::isTabStop(const TControl& c) const {
  const TxpButton* button = asButton(c);
  return canFocus(c) && (button == nullptr || !button->Caption.empty());
}

std::vector<TControl*> InputRules::tabStops() const {
  std::vector<TControl*> stops;
  for (TControl* c : tabOrder_) {
    if (isTabStop(*c)) stops.push_back(c);
  }
  return stops;
}

void InputRules::run(const std::function<void()>& event) { dispatcher_.run(event); }

void InputRules::click(TControl& c) {
  // A copy: the handler may assign a new handler to the very event it runs from.
  const TNotifyEvent handler = c.OnClick;
  if (handler && takesInput(c)) handler(&c);
}

// A press shows the control pressed and gives it the focus, if it takes the focus.
void InputRules::press(TControl& c) {
  if (!takesInput(c)) return;
  pointerHeld_ = &c;
  pointerInside_ = true;
  if (canFocus(c)) form_.ActiveControl = &c;
}

void InputRules::pointerDown(TControl& c) {
  run([&] { press(c); });
}

void InputRules::doubleClick(TControl& c) {
  if (asButton(c) != nullptr) pointerDown(c);
}

void InputRules::pointerUp(TControl* under) {
  run([&] {
    TControl* held = std::exchange(pointerHeld_, nullptr);
    pointerInside_ = false;
    if (held != nullptr && held == under) click(*held);
  });
}

void InputRules::pointerEnter(TControl& c) {
  run([&] {
    underPointer_ = &c;
    if (pointerHeld_ == &c) pointerInside_ = true;
  });
}

void InputRules::pointerLeave(TControl& c) {
  run([&] {
    if (underPointer_ == &c) underPointer_ = nullptr;
    if (pointerHeld_ == &c) pointerInside_ = false;
  });
}

void InputRules::pointerMove(TControl& c) {
  if (!c.OnMouseMove || !takesInput(c)) return;
  dispatch(dispatcher_, c.OnMouseMove, c);
}

void InputRules::activate(TControl& c) {
  run([&] { click(c); });
}

void InputRules::keyDown(const KeyStroke& stroke) {
  if (stroke.command) return;
  switch (stroke.key) {
    case Key::Digit:
      // A key held down answers once.
      if (stroke.repeat || stroke.digit < '1' || stroke.digit > '9') return;
      run([&] {
        if (form_.OnDigitKey) form_.OnDigitKey(stroke.digit);
      });
      return;
    case Key::Tab: run([&] { tab(stroke.shift); }); return;
    case Key::Enter:
    case Key::Space:
      if (stroke.repeat) return;
      run([&] {
        TControl* focused = form_.ActiveControl;
        if (focused != nullptr && asButton(*focused) != nullptr && takesInput(*focused)) keyHeld_ = focused;
      });
      return;
  }
}

// Space and Enter click when they come up, on the control they went down on, if it still has the
// focus.
void InputRules::keyUp(Key key) {
  if ((key != Key::Enter && key != Key::Space) || keyHeld_ == nullptr) return;
  run([&] {
    TControl* held = std::exchange(keyHeld_, nullptr);
    if (held == form_.ActiveControl) click(*held);
  });
}

// Tab goes round the stops; from a control that is no stop (a blank tile clicked) it goes on from
// that control's place, and from none it starts at the first or the last.
void InputRules::tab(bool backwards) {
  const int count = static_cast<int>(tabOrder_.size());
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), form_.ActiveControl);
  int from = at == tabOrder_.end() ? (backwards ? count : -1) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 1; step <= count; ++step) {
    const int i = ((backwards ? from - step : from + step) % count + count) % count;
    if (isTabStop(*tabOrder_[i])) {
      form_.ActiveControl = tabOrder_[i];
      return;
    }
  }
}

void InputRules::focusIn(TControl* c) {
  if (c != nullptr && !canFocus(*c)) c = nullptr;
  if (c == focusShown_ && c == form_.ActiveControl) return;
  run([&] {
    focusShown_ = c;
    form_.ActiveControl = c;
  });
}

void InputRules::windowActivated() {
  run([&] {
    windowActive_ = true;
    // Where the platform put its focus meanwhile is not known: the view is told again.
    focusShown_ = nullptr;
    if (form_.ActiveControl != nullptr) return;
    const std::vector<TControl*> stops = tabStops();
    if (!stops.empty()) form_.ActiveControl = stops.front();
  });
}

void InputRules::windowDeactivated() {
  run([&] {
    windowActive_ = false;
    keyHeld_ = nullptr;
  });
}

TControl* InputRules::focusToShow() {
  if (form_.ActiveControl == focusShown_) return nullptr;
  focusShown_ = form_.ActiveControl;
  return focusShown_;
}

void InputRules::settle() {
  if (pointerHeld_ != nullptr && !takesInput(*pointerHeld_)) pointerHeld_ = nullptr;
  // A control that vanishes hears no leave; the view tells of the pointer again when it shows.
  if (underPointer_ != nullptr && !underPointer_->Visible) underPointer_ = nullptr;
  // A control that vanishes takes the focus with it, rather than hand it to a neighbour.
  if (form_.ActiveControl != nullptr && !canFocus(*form_.ActiveControl)) form_.ActiveControl = nullptr;
  if (keyHeld_ != nullptr && (!takesInput(*keyHeld_) || keyHeld_ != form_.ActiveControl)) keyHeld_ = nullptr;
  for (TControl* c : controls_) {
    const bool on = takesInput(*c);
    c->Pressed = on && ((c == pointerHeld_ && pointerInside_) || c == keyHeld_);
    c->Hovered = on && c == underPointer_;
    c->Focused = windowActive_ && c == form_.ActiveControl;
  }
}
