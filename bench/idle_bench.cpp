// Idle: the CPU time the game spends over ten seconds with its window on show and no timer
// running, beside the minimal Qt Widgets program of the same shape.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup_launch.h"

namespace {

constexpr auto kIdle = std::chrono::seconds(10);

// The process's CPU time: utime + stime from /proc/PID/stat, in clock ticks.
long statTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));  // the name may hold blanks
  std::string field;
  long utime = 0, stime = 0;
  for (int n = 3; fields >> field; ++n) {
    if (n == 14) utime = std::stol(field);
    if (n == 15) stime = std::stol(field);
  }
  return utime + stime;
}

struct Idle {
  double ms;  // to the nanosecond
  double tickMs;
};

Idle idleOf(VirtualScreen& screen, const std::string& program, const std::string& folder) {
  const Started started = startAndWaitForFirstFrame(screen, program, folder);
  const pid_t pid = started.process->pid();
  std::this_thread::sleep_for(std::chrono::seconds(2));  // start-up's last work settles
  const long ticks = statTicks(pid);
  const long long ns = scheduledNs(pid);
  std::this_thread::sleep_for(kIdle);
  return {static_cast<double>(scheduledNs(pid) - ns) / 1e6,
          static_cast<double>(statTicks(pid) - ticks) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK))};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: idle_bench KELMORA MINIMAL_APP DEMO_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? std::atoi(argv[4]) : 3;
  VirtualScreen screen;
  std::vector<double> game, gameTicks, minimal;
  for (int run = 0; run < runs; ++run) {
    const Idle g = idleOf(screen, argv[1], argv[3]);
    game.push_back(g.ms);
    gameTicks.push_back(g.tickMs);
    minimal.push_back(idleOf(screen, argv[2], argv[3]).ms);
  }
  const double m = median(game);
  std::printf("Idle CPU time over %lld s with the window on show (median of %d runs):\n",
              static_cast<long long>(kIdle.count()), runs);
  std::printf("  %-28s %8.2f ms (utime + stime: %.0f ms)   goal: under 10 ms %s\n", "Kelmora, demo folder", m,
              median(gameTicks), m < 10 ? "met" : "MISSED");
  std::printf("  %-28s %8.2f ms\n", "minimal Qt Widgets program", median(minimal));
  return 0;
}
