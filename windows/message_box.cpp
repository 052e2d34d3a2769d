// MessageBoxW, owned by the game's window so that the board takes no click until OK.
#include "windows/message_box.h"

#include "windows/wide_text.h"

void MessageBoxErrorBox::show(const std::string& title, const std::string& message) {
  MessageBoxW(owner_, widen(message).c_str(), widen(title).c_str(), MB_OK | MB_ICONERROR);
}
