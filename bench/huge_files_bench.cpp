// Start-up over a Bin of 25 files of 8 GiB that are no pictures (sparse, so they take no disk): the
// time to the error box's first frame and the peak memory, beside the same game in an empty folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup_launch.h"

namespace {

constexpr double kGoalMs = 2000;  // the error box on show
constexpr double kGoalMB = 72;    // peak resident memory, in millions of bytes

struct Subject {
  const char* name;
  std::filesystem::path folder;
  std::vector<double> firstFrameMs, peakMB;
};

void measure(VirtualScreen& screen, const std::string& game, Subject& s) {
  const Started started = startAndWaitForFirstFrame(screen, game, s.folder);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // anything still reading would show by now
  s.firstFrameMs.push_back(started.firstFrameMs);
  s.peakMB.push_back(static_cast<double>(peakResidentKiB(started.process->pid())) * 1024 / 1e6);
}

void report(const char* what, const char* unit, double goal, const std::vector<Subject>& subjects,
            std::vector<double> Subject::*values) {
  printMedians(what, unit, "the empty folder", subjects, values, [goal, unit](double median, double) {
    char text[64];
    std::snprintf(text, sizeof text, " (goal: under %.0f %s) %s", goal, unit, median < goal ? "met" : "MISSED");
    return std::string(text);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: huge_files_bench KELMORA [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
  const auto root = std::filesystem::temp_directory_path() / ("kelmora-huge-" + std::to_string(::getpid()));
  const auto huge = root / "huge", empty = root / "empty";
  std::filesystem::create_directories(huge / "Bin/Image");
  std::filesystem::create_directories(empty);
  for (int n = 0; n <= 24; ++n) {
    const auto file = huge / ("Bin/Image/" + std::to_string(n) + ".jpg");
    std::ofstream{file};
    std::filesystem::resize_file(file, std::uintmax_t{8} << 30);
  }

  VirtualScreen screen;
  std::vector<Subject> subjects = {{"Kelmora, 25 files of 8 GiB", huge, {}, {}},
                                   {"Kelmora, empty folder", empty, {}, {}}};
  measureInTurns(subjects, runs, [&](Subject& s) { measure(screen, argv[1], s); });
  std::filesystem::remove_all(root);

  report("Start-up, exec to the first painted frame (the error box over the huge files)", "ms", kGoalMs,
         subjects, &Subject::firstFrameMs);
  report("Peak resident memory after start-up (VmHWM)", "MB", kGoalMB, subjects, &Subject::peakMB);
  return 0;
}
