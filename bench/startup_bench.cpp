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
  const double reference = median(subjects.back().*values);
  std::printf("%s (median of %zu runs each):\n", what, (subjects.back().*values).size());
  for (const Subject& s : subjects) {
    const double m = median(s.*values);
    std::printf("  %-28s %8.1f %s", s.name, m, unit);
    if (&s != &subjects.back()) std::printf("   %.2f x the minimal program", m / reference);
    if (&s != &subjects.back() && goal > 0) {
      std::printf(" (goal: at most %.2f x) %s", goal, m / reference <= goal ? "met" : "MISSED");
    }
    std::printf("\n");
  }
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
  // A first start of each warms the disk and font caches; it is not counted.
  for (Subject& s : subjects) {
    Subject warmUp = s;
    measure(screen, warmUp);
  }
  // Turns rotate, so that no program always follows the same one.
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < subjects.size(); ++i) measure(screen, subjects[(run + i) % subjects.size()]);
  }
  std::filesystem::remove_all(empty);

  report("Start-up, exec to the first painted frame", "ms", 1.10, subjects, &Subject::firstFrameMs);
  // The programs' own CPU time to the first frame: the part of start-up that other load on the
  // machine does not stretch.
  report("CPU time used up to the first frame", "ms", 0, subjects, &Subject::cpuMs);
  report("Peak resident memory after start-up (VmHWM)", "MiB", 1.25, subjects, &Subject::peakMiB);
  return 0;
}
