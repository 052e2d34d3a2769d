// Timer ticks arrive as WM_TIMER on the clock's window; the system timer runs at 1 ms from the first
// timer started until the game ends, so that the 10-ms reveal keeps its pace instead of the default
// 15.6-ms steps.
#include "windows/win_clock.h"

#include <mmsystem.h>

#include "windows/system_library.h"

namespace {

constexpr wchar_t kClassName[] = L"KelmoraClock";

// winmm is loaded when the first timer starts, after the window has shown.
using TimePeriodFn = MMRESULT(WINAPI*)(UINT);

}  // namespace

WinClock::WinClock(Dispatcher& dispatcher) : dispatcher_(dispatcher) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  window_ =
      CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, this);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WinClock::~WinClock() {
  if (finePeriod_) systemFunction<TimePeriodFn>(L"winmm.dll", "timeEndPeriod")(1);
  DestroyWindow(window_);
}

// A timer that runs already is restarted with the new interval, as the same id replaces it.
void WinClock::startTimer(int index, int intervalMs) {
  if (!periodAsked_) {
    periodAsked_ = true;
    const auto begin = systemFunction<TimePeriodFn>(L"winmm.dll", "timeBeginPeriod");
    finePeriod_ = begin != nullptr && begin(1) == TIMERR_NOERROR;
  }
  SetTimer(window_, index + 1, intervalMs, nullptr);
}

void WinClock::stopTimer(int index) { KillTimer(window_, index + 1); }

LRESULT CALLBACK WinClock::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* clock = reinterpret_cast<WinClock*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_TIMER && clock != nullptr) {
    const int index = static_cast<int>(wParam) - 1;
    if (index >= 0 && index < clock->timerCount()) {
      dispatch(clock->dispatcher_, clock->timer(index).OnTimer, clock->timer(index));
    }
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
