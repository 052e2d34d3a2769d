// Start-up and memory of the Windows version under Wine: kelmora.exe against a bare Win32 program
// of its window's shape built the same way, each timed from exec to its first painted frame and
// then measured for peak resident memory, in turns on one private X server and one Wine server.
// The programs are started through launchers that exec Wine, so that the process is the program's.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/startup_launch.h"

constexpr const char* kReference = "the bare Win32 program";

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: windows_startup_bench KELMORA_LAUNCHER BARE_LAUNCHER DEMO_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? std::atoi(argv[4]) : 11;
  const auto empty = std::filesystem::temp_directory_path() / ("kelmora-wine-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);

  VirtualScreen screen;
  // The prefix is made on this screen once, and one Wine server serves every start, with the Wine
  // loader that bench/windows_run chose for this machine.
  if (std::system("wineserver -p && \"$KELMORA_WINE\" wineboot -i >/dev/null 2>&1 && "
                  "\"$KELMORA_WINE\" reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f >/dev/null 2>&1") !=
      0) {
    std::fprintf(stderr, "windows_startup_bench: the Wine prefix could not be made\n");
    return 1;
  }
  std::vector<StartSubject> subjects = {{"kelmora.exe, demo folder", argv[1], argv[3], {}, {}, {}},
                                        {"kelmora.exe, empty folder", argv[1], empty, {}, {}, {}},
                                        {"bare Win32 program", argv[2], empty, {}, {}, {}}};
  // A start that fails ends the bench, but not before the Wine server and the screen are gone.
  int status = 0;
  try {
    measureInTurns(subjects, runs, [&screen](StartSubject& s) { measureStart(screen, s); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "windows_startup_bench: %s\n", e.what());
    status = 1;
  }
  std::filesystem::remove_all(empty);
  std::system("wineserver -k");
  if (status != 0) return status;

  reportAgainst("Start-up under Wine, exec to the first painted frame", "ms", kReference, 1.15, subjects,
                &StartSubject::firstFrameMs);
  reportAgainst("CPU time used up to the first frame", "ms", kReference, 0, subjects, &StartSubject::cpuMs);
  reportAgainst("Peak resident memory after start-up (VmHWM)", "MiB", kReference, 0, subjects,
                &StartSubject::peakMiB);
  return 0;
}
