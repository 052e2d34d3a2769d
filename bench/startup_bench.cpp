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

namespace {

struct Subject {
  const char* name;
  std::string program, folder;
  std::vector<double> firstFrameMs, cpuMs, peakMiB;
};

void measure(VirtualScreen& screen, Subject& s) {
  const Started started = startAndWaitForFirstFrame(screen, s.program, s.folder);
  // Start-up is over once the first frame is on show; a second later nothing is still loading.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  s.firstFrameMs.push_back(started.firstFrameMs);
  s.cpuMs.push_back(started.cpuMs);
  s.peakMiB.push_back(peakResidentKiB(started.process->pid()) / 1024.0);
}

// Each program's median beside the minimal program's; a goal of 0 is none.
void report(const char* what, const char* unit, double goal, const std::vector<Subject>& subjects,
            std::vector<double> Subject::*values) {
  printMedians(what, unit, "the minimal program", subjects, values, [goal](double, double ratio) {
    if (goal <= 0) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, " (goal: at most %.2f x) %s", goal, ratio <= goal ? "met" : "MISSED");
    return std::string(text);
  });
}

}  // namespace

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
  std::vector<Subject> subjects = {{"Kelmora, demo folder", argv[1], argv[3], {}, {}, {}},
                                   {"Kelmora, empty folder", argv[1], empty, {}, {}, {}},
                                   {"minimal Qt Widgets program", argv[2], empty, {}, {}, {}}};
  measureInTurns(subjects, runs, [&screen](Subject& s) { measure(screen, s); });
  std::filesystem::remove_all(empty);

  report("Start-up, exec to the first painted frame", "ms", 1.10, subjects, &Subject::firstFrameMs);
  // The programs' own CPU time to the first frame: the part of start-up that other load on the
  // machine does not stretch.
  report("CPU time used up to the first frame", "ms", 0, subjects, &Subject::cpuMs);
  report("Peak resident memory after start-up (VmHWM)", "MiB", 1.25, subjects, &Subject::peakMiB);
  return 0;
}
