// The page's side of the window: one element per control, brought in line with the form's data
// after every event, only where something changed.
#pragma once

#include <string>
#include <vector>

#include "board/control_order.h"
#include "board/form.h"
#include "board/input_rules.h"
#include "core/view.h"
#include "page_looks.h"  // made from web/protocol.json

class WebView : public FormView {
 public:
  // Has the page make the menu bar and an element per control, stacked as the desktop stacks them.
  WebView(Form& form, InputRules& input);

  // Hands the page every look that changed since the last sync.
  void sync() override;

  // The control the page numbered `index`, or null.
  TControl* control(int index);
  TMenuItem* menuItem(int index);

 private:
  struct Entry {
    PlacedControl placed;
    look::Kind kind;
    std::string drawn;  // the look last handed to the page
  };

  std::string look(const Entry& entry) const;

  Form& form_;
  std::vector<Entry> entries_;
  std::vector<TMenuItem*> menu_;
  std::string windowDrawn_;
  InputRules& input_;
};
