// The dialog that asks who is playing on Windows: a dialog box over the game's window with the
// names kept on this device, a field for a new name, Play and play with no name, every word the
// game's. It opens once the game's start is over, so that the game never waits inside it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "core/progress.h"

class DialogPlayerPrompt : public PlayerPrompt {
 public:
  // `answered` takes the name chosen or typed, or none for play with no name.
  explicit DialogPlayerPrompt(std::function<void(const std::optional<std::string>&)> answered)
      : answered_(std::move(answered)) {}
  void setOwner(HWND owner) { owner_ = owner; }
  void askWhoIsPlaying(const WhoIsPlayingQuestion& question) override;

 private:
  static void CALLBACK openNow(HWND, UINT, UINT_PTR timer, DWORD);
  static INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void filled(HWND dialog);
  void command(HWND dialog, int control, int code);

  std::function<void(const std::optional<std::string>&)> answered_;
  HWND owner_ = nullptr;
  WhoIsPlayingQuestion question_;
  std::optional<std::string> answer_;
};
