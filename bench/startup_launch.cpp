// Program start-up to the first painted frame: MapNotify from the X server, then pixel polling.
#include "bench/startup_launch.h"

#include <dirent.h>
#include <poll.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto kLimit = std::chrono::seconds(30);

// The smallest window taken for a program's own when it has no window manager's frame: Wine draws
// the frames itself when told there is no window manager, and maps its windows as override-redirect
// ones, beside 1 x 1 helpers of its own that must not be taken for the program's window.
constexpr int kSmallestUnmanagedSide = 32;

bool isProgramWindow(Display* display, const XMapEvent& map) {
  if (!map.override_redirect) return true;
  XWindowAttributes a{};
  return XGetWindowAttributes(display, map.window, &a) != 0 && a.width >= kSmallestUnmanagedSide &&
         a.height >= kSmallestUnmanagedSide;
}

// Waits for the X server to map a new top-level window; 0 when none is mapped in time.
Window awaitMappedWindow(Display* display, SteadyTime deadline) {
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && isProgramWindow(display, event.xmap)) return event.xmap.window;
    }
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(left.count()));
  }
}

// The share of pixels that something has painted over the black root.
double paintedShare(const Shot& shot) {
  const auto painted =
      std::count_if(shot.rgb.begin(), shot.rgb.end(), [](std::uint32_t c) { return c != 0; });
  return shot.rgb.empty() ? 0.0 : static_cast<double>(painted) / static_cast<double>(shot.rgb.size());
}

}  // namespace

Started startAndWaitForFirstFrame(VirtualScreen& screen, const std::string& program,
                                  const std::string& folder) {
  Display* display = screen.x();
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);  // forget the events of earlier programs

  Started s;
  s.process = std::make_unique<Process>(program, folder);
  const SteadyTime deadline = s.process->started() + kLimit;
  s.window = awaitMappedWindow(display, deadline);
  if (s.window == 0) throw std::runtime_error(program + " mapped no window; it said: " + s.process->log());
  XWindowAttributes a{};
  XGetWindowAttributes(display, s.window, &a);
  s.width = a.width;
  s.height = a.height;

  // Qt paints the whole window in its first flush; until then the window shows the root beneath.
  // One row across its middle tells as much as the whole window, and reading it so often takes
  // the X server (which the program is also waiting on) far less time.
  Grabber grabber(display, s.window, 0, s.height / 2, s.width, 1);
  Shot shot;
  while (!(grabber.grab(shot) && paintedShare(shot) >= 0.5)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(program + " painted no frame");
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  s.firstFrameMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s.process->started())
          .count();
  s.cpuMs = static_cast<double>(scheduledNs(s.process->pid())) / 1e6;
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  return s;
}

long long scheduledNs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  if (DIR* dir = ::opendir(tasks.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
      long long ns = 0;
      if (in >> ns) total += ns;
    }
    ::closedir(dir);
  }
  return total;
}

long peakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == "VmHWM:" && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void measureStart(VirtualScreen& screen, StartSubject& s) {
  const Started started = startAndWaitForFirstFrame(screen, s.program, s.folder);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  s.firstFrameMs.push_back(started.firstFrameMs);
  s.cpuMs.push_back(started.cpuMs);
  s.peakMiB.push_back(peakResidentKiB(started.process->pid()) / 1024.0);
}

void reportAgainst(const char* what, const char* unit, const char* reference, double goal,
                   const std::vector<StartSubject>& subjects, std::vector<double> StartSubject::*values) {
  printMedians(what, unit, reference, subjects, values, [goal](double, double ratio) {
    if (goal <= 0) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, " (goal: at most %.2f x) %s", goal, ratio <= goal ? "met" : "MISSED");
    return std::string(text);
  });
}
