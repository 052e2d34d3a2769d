// The error box: Windows' own message box with an error icon and OK, over the game's window.
#pragma once

#include <windows.h>

#include "core/services.h"

class MessageBoxErrorBox : public ErrorBox {
 public:
  void setOwner(HWND owner) { owner_ = owner; }
  // Waits for OK; timers and painting go on in the box's own message loop.
  void show(const std::string& title, const std::string& message) override;

 private:
  HWND owner_ = nullptr;
};
