// A private X display to play the real game on as a person would: Xvfb, programs started in a
// folder, their windows, the pixels the screen shows, and the mouse moved and clicked by xdotool.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using SteadyTime = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

// Calls done() every few milliseconds until it is true or the limit has passed; true if it was.
bool waitFor(const std::function<bool()>& done, milliseconds limit);

// An Xvfb server on a free display, owned by this process and ended with the object. DISPLAY is
// set to it for every program started afterwards.
class VirtualScreen {
 public:
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  Display* x() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  Display* display_ = nullptr;
  std::string name_;
};

// A program started in a folder, its output kept in a log; ended when the object goes if it still runs.
class Process {
 public:
  Process(const std::string& program, const std::filesystem::path& folder,
          const std::vector<std::string>& args = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  SteadyTime started() const { return started_; }
  // The exit status once it has ended within the limit; -1 after a signal; nullopt while it runs.
  std::optional<int> awaitExit(milliseconds limit);
  std::string log() const;

 private:
  pid_t pid_ = -1;
  SteadyTime started_;
  std::filesystem::path log_;
  std::optional<int> status_;
};

// A rectangle of pixels as shown, 0x00RRGGBB, row by row.
struct Shot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Shot&) const = default;
};

inline int redOf(std::uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }
inline int greenOf(std::uint32_t p) { return static_cast<int>(p >> 8 & 0xFF); }
inline int blueOf(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// Reads one rectangle of a window over and over through shared memory, cheaply enough to poll.
class Grabber {
 public:
  Grabber(Display* display, Window window, int x, int y, int width, int height);
  ~Grabber();
  Grabber(const Grabber&) = delete;
  Grabber& operator=(const Grabber&) = delete;

  // False while the window cannot be read (not mapped yet, or gone).
  bool grab(Shot& into);

 private:
  Display* display_;
  Window window_;
  int x_, y_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

// The top-level window of a program on the screen, found by its process id.
class ProgramWindow {
 public:
  // Waits up to the limit for the program's first window to be mapped; id() is 0 if none came.
  ProgramWindow(VirtualScreen& screen, pid_t pid, milliseconds limit);
  // A window already found.
  ProgramWindow(VirtualScreen& screen, pid_t pid, Window id) : screen_(screen), pid_(pid), id_(id) {}

  Window id() const { return id_; }
  int width() const;
  int height() const;
  std::string title() const;  // as xdotool reads it
  Shot grab(int x, int y, int width, int height) const;
  // The mouse, through xdotool: moves to a point of the window (and clicks there).
  void click(int x, int y) const;
  void movePointer(int x, int y) const;
  // The keyboard, through xdotool: the window takes the input focus; one key (a keysym) is typed
  // into the window that has it.
  void takeFocus() const;
  void pressKey(const std::string& keysym) const;
  // How many windows of this program are on show (an error box would be a second one).
  int windowsOnShow() const;
  // Whether this window is still one of them.
  bool onShow() const;

 private:
  VirtualScreen& screen_;
  pid_t pid_;
  Window id_ = 0;
};

// Runs a command through the shell and gives its standard output.
std::string commandOutput(const std::string& command);
