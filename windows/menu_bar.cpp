// The language menu bar, made from the form's items and kept in line with them.
#include "windows/menu_bar.h"

#include "board/control_order.h"
#include "windows/wide_text.h"

namespace {

constexpr UINT kFirstMenuId = 100;

// A menu item's text and whether it is the default one, as both making and syncing set them.
MENUITEMINFOW menuItemInfo(std::wstring& text, bool isDefault) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_STATE;
  info.dwTypeData = text.data();
  info.fState = isDefault ? MFS_DEFAULT : 0;
  return info;
}

}  // namespace

MenuBar::MenuBar(Form& form) : form_(form), menu_(CreateMenu()) {
  for (TMenuItem* item : menuBarItems(form)) {
    texts_.push_back(widen(item->Caption));
    defaults_.push_back(item->Default);
    MENUITEMINFOW info = menuItemInfo(texts_.back(), item->Default);
    info.fMask |= MIIM_ID;
    info.wID = static_cast<UINT>(kFirstMenuId + texts_.size() - 1);
    InsertMenuItemW(menu_, static_cast<UINT>(texts_.size() - 1), TRUE, &info);
  }
}

void MenuBar::sync(HWND window) {
  const auto items = menuBarItems(form_);
  bool changed = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::wstring text = widen(items[i]->Caption);
    if (text == texts_[i] && items[i]->Default == defaults_[i]) continue;
    texts_[i] = text;
    defaults_[i] = items[i]->Default;
    MENUITEMINFOW info = menuItemInfo(texts_[i], items[i]->Default);
    SetMenuItemInfoW(menu_, static_cast<UINT>(kFirstMenuId + i), FALSE, &info);
    changed = true;
  }
  if (changed) DrawMenuBar(window);
}

TMenuItem* MenuBar::itemOf(WPARAM wParam, LPARAM lParam) const {
  const auto id = LOWORD(wParam);
  if (lParam != 0 || id < kFirstMenuId || id >= kFirstMenuId + texts_.size()) return nullptr;
  return menuBarItems(form_)[id - kFirstMenuId];
}
