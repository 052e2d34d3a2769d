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
  bool periodAsked_ = false;  // the system timer was asked for 1 ms, once, at the first timer
  bool finePeriod_ = false;   // and was set so, to be set back at the end
};
