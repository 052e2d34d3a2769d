// The real clock on Windows: one SetTimer per TTimer on a message-only window of its own, each tick
// handled through the dispatcher.
#pragma once

#include <windows.h>

#include "core/clock.h"
#include "core/dispatcher.h"

class WinClock : public Clock {
 public:
  explicit WinClock(Dispatcher& dispatcher);
  ~WinClock() override;
  WinClock(const WinClock&) = delete;
  WinClock& operator=(const WinClock&) = delete;

 protected:
  void startTimer(int index, int intervalMs) override;
  void stopTimer(int index) override;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  Dispatcher& dispatcher_;
  HWND window_ = nullptr;
  bool finePeriod_ = false;  // the system timer was set to 1 ms, to be set back at the end
};
