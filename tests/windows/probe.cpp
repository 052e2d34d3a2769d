// kelmora-probe: what the game's windows say through Windows itself, read as a screen reader
// reads them: each top-level window of the game and each message box, with its client area on the
// screen, then each child window with its class, visibility, place in that client area and text.
// Tab-separated lines, UTF-8:
//   window  <class>  <title>  <client left>  <client top>  <client width>  <client height>
//   child   <class>  <0|1 visible>  <left>  <top>  <width>  <height>  <text>
// With --serve it stays, and writes one such reading and a line "end" for each line it reads, so
// that a test pays for starting a Wine process once instead of at every look.
#include <windows.h>

#include <cstdio>
#include <string>

#include "windows/wide_text.h"

namespace {

std::string textOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  for (wchar_t& c : text) {
    if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
  }
  return narrow(text);
}

std::string classOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return narrow(name);
}

BOOL CALLBACK printChild(HWND hwnd, LPARAM parent) {
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&r), 2);
  std::printf("child\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%s\n", classOf(hwnd).c_str(), IsWindowVisible(hwnd) ? 1 : 0,
              r.left, r.top, r.right - r.left, r.bottom - r.top, textOf(hwnd).c_str());
  return TRUE;
}

BOOL CALLBACK printWindow(HWND hwnd, LPARAM) {
  const std::string name = classOf(hwnd);
  if (!IsWindowVisible(hwnd) || (name != "KelmoraWindow" && name != "#32770")) return TRUE;
  RECT client;
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  std::printf("window\t%s\t%s\t%ld\t%ld\t%ld\t%ld\n", name.c_str(), textOf(hwnd).c_str(), origin.x, origin.y,
              client.right, client.bottom);
  EnumChildWindows(hwnd, printChild, reinterpret_cast<LPARAM>(hwnd));
  return TRUE;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || std::string(argv[1]) != "--serve") {
    EnumWindows(printWindow, 0);
    return 0;
  }
  char line[64];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    EnumWindows(printWindow, 0);
    std::printf("end\n");
    std::fflush(stdout);
  }
  return 0;
}
