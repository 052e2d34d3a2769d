// Starting a program on the virtual screen and timing it to its first painted frame, shared by the
// benchmarks that need a window on show.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/play_display.h"

// A program whose window has painted its first frame.
struct Started {
  std::unique_ptr<Process> process;
  Window window = 0;
  int width = 0, height = 0;
  double firstFrameMs = 0;  // from just before the program was started to its first frame
  double cpuMs = 0;         // the CPU time the program had used by then, all its threads
};

// Starts the program in the folder and waits for its top-level window to be mapped, then polls a
// row across the window's middle until most of it is no longer the black root beneath: the first
// frame.
// Throws when no frame comes within 30 seconds.
Started startAndWaitForFirstFrame(VirtualScreen& screen, const std::string& program,
                                  const std::string& folder);

// The CPU time a process has used, every thread, to the nanosecond (/proc/PID/task/*/schedstat).
long long scheduledNs(pid_t pid);

// The program's peak resident memory so far (VmHWM), in KiB.
long peakResidentKiB(pid_t pid);

// The median of at least one value; the values are reordered.
double median(std::vector<double> values);

// Measures each subject `runs` times, after a first start of each that warms the disk and font
// caches and is not counted; the turns rotate, so that no subject always follows the same one.
template <class Subject, class Measure>
void measureInTurns(std::vector<Subject>& subjects, int runs, Measure measure) {
  for (const Subject& s : subjects) {
    Subject warmUp = s;
    measure(warmUp);
  }
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < subjects.size(); ++i) measure(subjects[(run + i) % subjects.size()]);
  }
}

// One line per subject with the median of its `values`; every subject but the last, the
// reference, also gets its ratio to the reference's median ("x " and `reference`), then what
// `verdict` says of its median and that ratio.
template <class Subject, class Verdict>
void printMedians(const char* what, const char* unit, const char* reference,
                  const std::vector<Subject>& subjects, std::vector<double> Subject::*values,
                  Verdict verdict) {
  const double base = median(subjects.back().*values);
  std::printf("%s (median of %zu runs each):\n", what, (subjects.back().*values).size());
  for (const Subject& s : subjects) {
    const double m = median(s.*values);
    std::printf("  %-28s %8.1f %s", s.name, m, unit);
    if (&s != &subjects.back())
      std::printf("   %.2f x %s%s", m / base, reference, verdict(m, m / base).c_str());
    std::printf("\n");
  }
}

// A program started again and again in a folder, with what each start measured.
struct StartSubject {
  const char* name;
  std::string program, folder;
  std::vector<double> firstFrameMs, cpuMs, peakMiB;
};

// Starts the subject once: its first frame's time and CPU time, and its peak memory a second after
// that frame, when nothing is still loading.
void measureStart(VirtualScreen& screen, StartSubject& s);

// The medians of `values` beside the last subject, the reference, named `reference`, each ratio
// judged against `goal` ("(goal: at most G x) met" or "MISSED"); a goal of 0 is none.
void reportAgainst(const char* what, const char* unit, const char* reference, double goal,
                   const std::vector<StartSubject>& subjects, std::vector<double> StartSubject::*values);
