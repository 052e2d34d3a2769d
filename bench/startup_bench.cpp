// Start-up and memory: the game against a minimal Qt Widgets program of its window's shape, each
// timed from exec to its first painted frame and then measured for peak resident memory, run in
// turns on one private X server so that both meet the same machine.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup_launch.h"

constexpr const char* kReference = "the minimal program";

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench KELMORA MINIMAL_APP DEMO_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? std::atoi(argv[4]) : 15;
  const auto empty =
      std::filesystem::temp_directory_path() / ("kelmora-startup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);

  VirtualScreen screen;
  std::vector<StartSubject> subjects = {{"Kelmora, demo folder", argv[1], argv[3], {}, {}, {}},
                                        {"Kelmora, empty folder", argv[1], empty, {}, {}, {}},
                                        {"minimal Qt Widgets program", argv[2], empty, {}, {}, {}}};
  measureInTurns(subjects, runs, [&screen](StartSubject& s) { measureStart(screen, s); });
  std::filesystem::remove_all(empty);

  reportAgainst("Start-up, exec to the first painted frame", "ms", kReference, 1.10, subjects,
                &StartSubject::firstFrameMs);
  // The programs' own CPU time to the first frame: the part of start-up that other load on the
  // machine does not stretch.
  reportAgainst("CPU time used up to the first frame", "ms", kReference, 0, subjects, &StartSubject::cpuMs);
  reportAgainst("Peak resident memory after start-up (VmHWM)", "MiB", kReference, 1.25, subjects,
                &StartSubject::peakMiB);
  return 0;
}
