// The window's menu bar: the three languages, each with its caption, the chosen one shown as the
// default item.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "board/form.h"

class MenuBar {
 public:
  // Made with the form's items as they stand; the window it is given to destroys it.
  explicit MenuBar(Form& form);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  HMENU handle() const { return menu_; }
  // Brings the items' texts and the default in line with the form, and redraws the bar if any changed.
  void sync(HWND window);
  // The item a WM_COMMAND names, when it came from the menu; null otherwise.
  TMenuItem* itemOf(WPARAM wParam, LPARAM lParam) const;

 private:
  Form& form_;
  HMENU menu_ = nullptr;
  std::vector<std::wstring> texts_;  // as last set
  std::vector<bool> defaults_;
};
