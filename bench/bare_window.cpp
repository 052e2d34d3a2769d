// The yardstick for the Windows start-up and memory benchmark: the smallest Win32 program of the
// game window's shape, built as the game is (mingw-w64, static): a menu bar of three items over a
// 379 x 462 client area with a child window for each control the game makes one for, as the game
// does so that screen readers find them: 26 buttons where the tiles and Go are, and a static
// text for each text, panel and the message, two of them hidden.
#include <windows.h>

#include "bench/window_shape.h"

namespace {

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(0xAA, 0x00, 0xAA));
  windowClass.lpszClassName = L"Minimal";
  RegisterClassW(&windowClass);
  HMENU menu = CreateMenu();
  for (const wchar_t* item : {L"Українська", L"Русский", L"English"}) AppendMenuW(menu, MF_STRING, 1, item);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame{0, 0, 379, 462};
  AdjustWindowRect(&frame, style, TRUE);
  HWND window =
      CreateWindowW(L"Minimal", L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, menu, instance, nullptr);
  for (const window_shape::Box& b : window_shape::kButtons) {
    CreateWindowW(L"BUTTON", L"5", WS_CHILD | WS_VISIBLE, b.left, b.top, b.width, b.height, window, nullptr,
                  instance, nullptr);
  }
  for (const window_shape::Text& t : window_shape::kTexts) {
    CreateWindowW(L"STATIC", t.caption, WS_CHILD | (t.visible ? WS_VISIBLE : 0), t.box.left, t.box.top,
                  t.box.width, t.box.height, window, nullptr, instance, nullptr);
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
