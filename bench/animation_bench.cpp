// The reveal and the deal-in as they show in the real window, against their nominal 510 ms and
// 1,300 ms. The benchmark plays perfect rounds through xdotool, reading every problem off the
// screen, and times each animation from its first to its last repaint by polling the pixels.
//
// Reading a problem: the panel shows "N : d = " in white bold Liberation Sans of 29 pixels on
// magenta, centred. Each of the 72 possible problems is drawn once the same way with Qt into an
// image of the panel's size; the grab of the panel is matched against all of them and the closest
// one is the problem on show.
//
// Timing: the reveal starts in the very event that hides the round's last answered tile, and its
// 51st tick takes the border tiles' last pixel column; the deal-in starts with the Go press (the
// message gives way to the problem panel) and ends with the 26th tick's new picture (it shows in
// the tiles' rounded corners). Each repaint is seen by polling small regions through shared memory.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup_launch.h"
#include "tests/desktop/e2e/play_layout.h"

namespace {

using layout::Box;
constexpr double kRevealMs = 510, kDealInMs = 1300;  // 51 ticks of 10 ms, 26 of 50 ms
constexpr auto kQuiet = milliseconds(1500);  // an animation is over once nothing has moved for this long
constexpr int kPanelInset = 3;               // inside the panel's bevel

// The quotient of the problem on the problem panel, from a grab of the panel.
class ProblemReader {
 public:
  ProblemReader() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(29);
    font.setBold(true);
    const Box& p = layout::kProblemPanel;
    for (int divisor = 2; divisor <= 9; ++divisor) {
      for (int quotient = 1; quotient <= 9; ++quotient) {
        QImage image(p.width, p.height, QImage::Format_RGB32);
        image.fill(QColor(0x9D, 0x00, 0x72));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter,
                         QStringLiteral("%1 : %2 = ").arg(divisor * quotient).arg(divisor));
        templates_.push_back({quotient, image});
      }
    }
  }

  int quotient(const Shot& panel) const {
    long best = std::numeric_limits<long>::max(), second = best;
    int answer = 0;
    for (const auto& [quotient, image] : templates_) {
      long difference = 0;
      for (int y = kPanelInset; y < panel.height - kPanelInset; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = kPanelInset; x < panel.width - kPanelInset; ++x) {
          const std::uint32_t c = panel.at(x, y);
          difference += std::abs(redOf(c) - qRed(line[x])) + std::abs(greenOf(c) - qGreen(line[x])) +
                        std::abs(blueOf(c) - qBlue(line[x]));
        }
      }
      if (difference < best) {
        second = best;
        best = difference;
        answer = quotient;
      } else {
        second = std::min(second, difference);
      }
    }
    if (best * 3 > second) throw std::runtime_error("the problem on the panel could not be read");
    return answer;
  }

 private:
  std::vector<std::pair<int, QImage>> templates_;
};

// A region of the window polled for changes, and the times it changed at.
struct Watched {
  Watched(Display* display, Window window, const Box& b, int menuHeight)
      : grabber(display, window, b.left, b.top + menuHeight, b.width, b.height) {
    grabber.grab(last);
  }
  Grabber grabber;
  Shot last, now;
  std::vector<double> changedAtMs;
};

// Starts the mouse action, then polls the regions until none has changed for a while; the times
// are in ms from the start of the action.
void watch(const std::vector<std::string>& xdotool, std::vector<Watched*> regions) {
  const auto origin = std::chrono::steady_clock::now();
  Process mouse("xdotool", ".", xdotool);
  auto lastChange = origin;
  for (;;) {
    const auto t = std::chrono::steady_clock::now();
    for (Watched* w : regions) {
      if (!w->grabber.grab(w->now) || w->now == w->last) continue;
      std::swap(w->now, w->last);
      w->changedAtMs.push_back(std::chrono::duration<double, std::milli>(t - origin).count());
      lastChange = t;
    }
    if (t - lastChange > kQuiet || t - origin > std::chrono::seconds(20)) return;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// A row through the middle of a box, one pixel high.
Box middleRow(const Box& b, int left, int width) { return {left, b.centreY(), width, 1}; }

// One animation over the rounds: first to last repaint, and how many repaints the polling saw.
struct Measured {
  const char* name;
  double nominalMs;
  std::vector<double> ms, repaints;

  void print() const {
    const double m = median(ms);
    std::printf(
        "  %-28s %8.1f ms   %.2f x the nominal %.0f ms (goal: at most 1.10 x) %s   (%.0f repaints seen)\n",
        name, m, m / nominalMs, nominalMs, m / nominalMs <= 1.10 ? "met" : "MISSED", median(repaints));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: animation_bench KELMORA DEMO_FOLDER [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
  // Qt only draws the problem templates here, off screen.
  int qtArgc = 3;
  char platform[] = "-platform", offscreen[] = "offscreen";
  char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  const ProblemReader reader;

  VirtualScreen screen;
  const Started game = startAndWaitForFirstFrame(screen, argv[1], argv[2]);
  const ProgramWindow window(screen, game.process->pid(), game.window);
  const int menu = game.height - layout::kClientHeight;
  const std::string id = std::to_string(game.window);
  const auto clickAt = [&](const Box& b) -> std::vector<std::string> {
    return {"mousemove",
            "--window",
            id,
            std::to_string(b.centreX()),
            std::to_string(b.centreY() + menu),
            "click",
            "1",
            "mousemove",
            "--window",
            id,
            std::to_string(layout::kAside.centreX()),
            std::to_string(layout::kAside.centreY() + menu)};
  };
  const auto problemQuotient = [&] {
    const Box& p = layout::kProblemPanel;
    return reader.quotient(window.grab(p.left, p.top + menu, p.width, p.height));
  };

  Measured reveal{"reveal (51 x 10 ms)", kRevealMs, {}, {}},
      dealIn{"deal-in (26 x 50 ms)", kDealInMs, {}, {}};
  for (int round = 1; round <= rounds; ++round) {
    for (int answer = 1; answer < 9; ++answer) {
      const int q = problemQuotient();
      Process click("xdotool", ".", clickAt(layout::kAnswerTiles[q]));
      click.awaitExit(milliseconds(5000));
      std::this_thread::sleep_for(milliseconds(800));  // the blink ends
    }
    // The ninth answer: its tile's last blink, then the reveal through the border columns.
    const Box& tile = layout::kAnswerTiles[problemQuotient()];
    Watched lastTile(screen.x(), game.window, middleRow(tile, tile.left, tile.width), menu);
    Watched left(screen.x(), game.window,
                 middleRow(tile, layout::kLeftColumn.left, layout::kLeftColumn.width), menu);
    Watched right(screen.x(), game.window,
                  middleRow(tile, layout::kRightColumn.left, layout::kRightColumn.width), menu);
    watch(clickAt(tile), {&lastTile, &left, &right});
    if (left.changedAtMs.size() < 40 || lastTile.changedAtMs.empty()) {
      std::fprintf(stderr, "round %d: no reveal; was a problem misread?\n", round);
      return 1;
    }
    reveal.ms.push_back(std::max(left.changedAtMs.back(), right.changedAtMs.back()) -
                        lastTile.changedAtMs.back());
    reveal.repaints.push_back(
        static_cast<double>(std::max(left.changedAtMs.size(), right.changedAtMs.size())));

    // The Go button: the deal-in, from the message giving way to the last picture change.
    Watched panel(screen.x(), game.window, middleRow(layout::kProblemPanel, 0, layout::kClientWidth), menu);
    Watched board(screen.x(), game.window, layout::kBoard, menu);
    watch(clickAt(layout::kGoButton), {&panel, &board});
    if (panel.changedAtMs.empty() || board.changedAtMs.size() < 20) {
      std::fprintf(stderr, "round %d: the Go button dealt nothing\n", round);
      return 1;
    }
    dealIn.ms.push_back(board.changedAtMs.back() - panel.changedAtMs.front());
    dealIn.repaints.push_back(static_cast<double>(board.changedAtMs.size()));
  }

  std::printf("Animations in the real window, first to last repaint (median of %d rounds):\n", rounds);
  reveal.print();
  dealIn.print();
  return 0;
}
