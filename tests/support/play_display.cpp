// The private X display: Xvfb, programs on it, their windows, shared-memory grabs and xdotool.
#include "tests/support/play_display.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// A window that goes away between two requests is no reason to end the test: the call fails.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// The argument vector of a program, made before fork: the child of a process with threads may
// only call async-signal-safe functions, so it must not allocate.
class Arguments {
 public:
  // The pointers lead into the strings of words_, so words_ is filled first and must not change
  // once they are collected. The null at the end is how execvp finds the end of the list.
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& w : words_) pointers_.push_back(w.data());
    pointers_.push_back(nullptr);
  }
  // Comes back to no caller: when execvp fails, the child ends with 127, the shell's status for a
  // command not found, and Process::awaitExit reports it. _exit skips the exit handlers and stream
  // buffers copied from the parent.
  [[noreturn]] void exec() const {
    ::execvp(pointers_[0], pointers_.data());
    ::_exit(127);
  }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace

// The condition is asked before the clock, so a limit of 0 still asks once; Process's destructor
// relies on that. The limit is looked at only between calls and cannot cut short a slow one.
bool waitFor(const std::function<bool()>& done, milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
}

// The command goes through the shell, so pipes and redirections work in it. Its exit status is
// dropped: a command that fails or cannot start shows only in what it printed, perhaps nothing.
std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    ::pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Xvfb picks a free display number itself and writes it to the pipe end it inherits, so the
// constructor waits until the server is ready. Programs started later find the display through the
// environment set here.
VirtualScreen::VirtualScreen() {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // A black root: whatever is not black on the screen is something a program painted.
  const Arguments xvfb({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp", "-br"});
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    xvfb.exec();
  }
  ::close(fds[1]);
  // With the parent's write end closed, the read ends even when Xvfb dies without a word; the
  // number then stays empty.
  std::string number;
  char c;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + number;
  ::setenv("DISPLAY", name_.c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The handler holds for the whole process; Xlib's own would end the program at the first failed
  // request.
  XSetErrorHandler(ignoreXErrors);
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot open display " + name_);
}

// The connection is closed while the server still runs, since Xlib ends the program when it loses
// its server.
VirtualScreen::~VirtualScreen() {
  if (display_) XCloseDisplay(display_);
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

// The log's name joins the process id and this object's address, so Process objects alive together
// write to different files. A program without a slash is left for execvp to look up in PATH.
Process::Process(const std::string& program, const std::filesystem::path& folder,
                 const std::vector<std::string>& args)
    : log_(std::filesystem::temp_directory_path() /
           ("kelmora-play-" + std::to_string(::getpid()) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".log")) {
  // A path is taken from where the caller stands, not from the folder the program starts in.
  std::vector<std::string> words = {
      program.find('/') == std::string::npos ? program : std::filesystem::absolute(program).string()};
  words.insert(words.end(), args.begin(), args.end());
  const Arguments argv(std::move(words));
  started_ = std::chrono::steady_clock::now();
  pid_ = ::fork();
  if (pid_ == 0) {
    // A folder that cannot be entered shows as status 126, apart from 127 for a program that
    // cannot be run.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    // Both streams share one open file and its offset, so their lines follow each other instead of
    // overwriting.
    const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    argv.exec();
  }
}

// Asks once whether the program has ended, then allows it three seconds after SIGTERM before
// SIGKILL. A program already reaped is sent no signal, as its id may belong to another by then.
Process::~Process() {
  if (!awaitExit(milliseconds(0))) {
    ::kill(pid_, SIGTERM);
    if (!awaitExit(milliseconds(3000))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(log_, ignored);
}

// Empty while the program still runs at the limit; -1 when a signal ended it. The status is kept
// because waitpid hands it out only once: after exit(3), every later call still gives 3.
std::optional<int> Process::awaitExit(milliseconds limit) {
  waitFor(
      [this] {
        if (status_) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_.has_value();
      },
      limit);
  return status_;
}

std::string Process::log() const {
  std::ifstream in(log_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Grabber::Grabber(Display* display, Window window, int x, int y, int width, int height)
    : display_(display), window_(window), x_(x), y_(y) {
  const int screen = DefaultScreen(display);
  image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                           nullptr, &shm_, width, height);
  // grab reads each pixel as one 32-bit word.
  if (!image_ || image_->bits_per_pixel != 32) throw std::runtime_error("no 32-bit shared-memory image");
  shm_.shmid =
      ::shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
  shm_.shmaddr = image_->data = static_cast<char*>(::shmat(shm_.shmid, nullptr, 0));
  shm_.readOnly = False;
  XShmAttach(display, &shm_);
  // The server must have attached before the segment is marked for removal, or it would no longer
  // find it.
  XSync(display, False);
  ::shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides have let go
}

Grabber::~Grabber() {
  XShmDetach(display_, &shm_);
  XSync(display_, False);
  ::shmdt(shm_.shmaddr);
  image_->data = nullptr;
  XDestroyImage(image_);
}

// On failure, such as a window gone or a rectangle reaching outside it, `into` keeps its former
// content.
bool Grabber::grab(Shot& into) {
  if (!XShmGetImage(display_, window_, image_, x_, y_, AllPlanes)) return false;
  into.width = image_->width;
  into.height = image_->height;
  into.rgb.resize(static_cast<std::size_t>(into.width) * into.height);
  for (int row = 0; row < into.height; ++row) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(
        image_->data + static_cast<std::ptrdiff_t>(row) * image_->bytes_per_line);
    // The top byte carries no colour: 0xFF102030 is kept as 0x102030.
    for (int col = 0; col < into.width; ++col)
      into.rgb[static_cast<std::size_t>(row) * into.width + col] = line[col] & 0xFFFFFF;
  }
  return true;
}

ProgramWindow::ProgramWindow(VirtualScreen& screen, pid_t pid, milliseconds limit)
    : screen_(screen), pid_(pid) {
  // timeout takes whole seconds here, so the limit is rounded up past itself: 1500 ms gives 2 s,
  // 2000 ms gives 3. No window in that time leaves id_ at 0.
  const std::string found = commandOutput("timeout " + std::to_string(limit.count() / 1000 + 1) +
                                          " xdotool search --sync --onlyvisible --pid " +
                                          std::to_string(pid) + " 2>/dev/null | head -n1");
  id_ = found.empty() ? 0 : static_cast<Window>(std::stoul(found));
}

// Asked of the server at each call, so a resize is seen; a failed request leaves the zero set
// here.
int ProgramWindow::width() const {
  XWindowAttributes a{};
  XGetWindowAttributes(screen_.x(), id_, &a);
  return a.width;
}

int ProgramWindow::height() const {
  XWindowAttributes a{};
  XGetWindowAttributes(screen_.x(), id_, &a);
  return a.height;
}

std::string ProgramWindow::title() const {
  return commandOutput("xdotool getwindowname " + std::to_string(id_));
}

// Sets up and frees a shared-memory segment for one picture; a Grabber kept by the caller spares
// that when many are taken.
Shot ProgramWindow::grab(int x, int y, int width, int height) const {
  Grabber grabber(screen_.x(), id_, x, y, width, height);
  Shot shot;
  grabber.grab(shot);
  return shot;
}

void ProgramWindow::click(int x, int y) const {
  commandOutput("xdotool mousemove --sync --window " + std::to_string(id_) + " " + std::to_string(x) + " " +
                std::to_string(y) + " click 1");
}

void ProgramWindow::movePointer(int x, int y) const {
  commandOutput("xdotool mousemove --sync --window " + std::to_string(id_) + " " + std::to_string(x) + " " +
                std::to_string(y));
}

void ProgramWindow::takeFocus() const { commandOutput("xdotool windowfocus --sync " + std::to_string(id_)); }

// No window is named, so the key goes to whichever has the focus; takeFocus comes first.
void ProgramWindow::pressKey(const std::string& keysym) const { commandOutput("xdotool key " + keysym); }

int ProgramWindow::windowsOnShow() const {
  return std::stoi(commandOutput("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " | wc -l"));
}

// grep -x compares whole lines, so window 123 is not found in 1234.
bool ProgramWindow::onShow() const {
  return commandOutput("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " | grep -cx " +
                       std::to_string(id_)) != "0";
}
