// Starting a program on the virtual screen and timing it to its first painted frame, shared by the
// benchmarks that need a window on show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/play_display.h"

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
