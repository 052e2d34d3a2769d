// The yardstick for the Windows start-up and memory benchmark: the smallest Win32 program of the
// game window's shape, built as the game is (mingw-w64, static): a menu bar of three items over a
// 379 x 462 client area with 26 buttons where the tiles and Go are and a few texts.
#include <windows.h>

#include "bench/window_shape.h"

namespace {

struct Text {
  const wchar_t* text;
  int left, top, width;
};
constexpr Text kTexts[] = {{L"14 : 2 =", 49, 25, 282},
                           {L"Скачать эту и другие программы на сайте:", 44, 422, 221},
                           {L"Сайт разработчика:", 107, 434, 101}};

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
  for (const Text& t : kTexts) {
    CreateWindowW(L"STATIC", t.text, WS_CHILD | WS_VISIBLE, t.left, t.top, t.width, 14, window, nullptr,
                  instance, nullptr);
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
