// The component library's own rules: the dispatcher's error handling, timer reconciliation, the gauge.
#include <exception>
#include <initializer_list>
#include <new>
#include <stdexcept>

#include "core/errors.h"
#include "game_fixture.h"

// Drives the dispatcher, the virtual clock and the gauge directly, without a game. Handlers run
// inside Dispatcher::run, which turns an exception into one error box and still calls the
// afterEach observer. The clock test relies on that observer: it reconciles the clock after each
// handler, which is how a change to a timer's Enabled or Interval takes effect.
TEST(Dispatcher, APlatformErrorStopsTheHandlerKeepsItsChangesAndIsShownOnce) {
  RecordingErrorBox box;
  Dispatcher d(box);
  d.Title = "Kelmora 1.0";
  int observed = 0, changed = 0;
  d.afterEach([&] { ++observed; });
  d.run([&] {
    changed = 1;
    throw SoundError("Unknown error code");
  });
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(observed, 1) << "the view and clock still follow the changes made before the error";
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].title, "Kelmora 1.0");
  EXPECT_EQ(box.shown[0].message, "Unknown error code");
}

// No memory for a picture, or any other failure of a library, must not end the program.
TEST(Dispatcher, AnyOtherExceptionIsShownAsAPlatformErrorIs) {
  // Exception pointers let one table hold errors of different types. bad_alloc gets a message of
  // its own, while length_error is shown with the text it carries.
  const struct {
    std::exception_ptr error;
    const char* message;
  } cases[] = {
      {std::make_exception_ptr(std::bad_alloc()), "Out of memory"},
      {std::make_exception_ptr(std::length_error("vector::_M_default_append")), "vector::_M_default_append"},
  };
  for (const auto& c : cases) {
    RecordingErrorBox box;
    Dispatcher d(box);
    int observed = 0;
    d.afterEach([&] { ++observed; });
    d.run([&] { std::rethrow_exception(c.error); });
    EXPECT_EQ(observed, 1) << c.message;
    ASSERT_EQ(box.shown.size(), 1u) << c.message;
    EXPECT_EQ(box.shown[0].message, c.message);
  }
}

TEST(Clock, EnablingARunningTimerKeepsItsRhythmAndANewIntervalRestartsIt) {
  RecordingErrorBox box;
  Dispatcher d(box);
  VirtualClock clock(d);
  TTimer t;
  std::vector<std::int64_t> ticks;
  t.Interval = 100;
  t.OnTimer = [&](TObject*) { ticks.push_back(clock.now()); };
  clock.attach({&t});
  d.afterEach([&] { clock.reconcile(); });
  d.run([&] { t.Enabled = true; });
  clock.Advance(150);
  // The next tick must still come at 200; a restart here would move it to 250.
  d.run([&] { t.Enabled = true; });  // at 150: already running
  clock.Advance(100);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200}));
  // The new period counts from the change: 250 + 30 = 280, then 310. The next tick, at 340, lies
  // beyond the 320 reached below.
  d.run([&] { t.Interval = 30; });  // at 250: restarts
  clock.Advance(70);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 280, 310}));
  d.run([&] { t.Enabled = false; });
  clock.Advance(1000);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST(Gauge, ProgressIsHeldWithinItsRange) {
  TGauge g;
  g.MaxValue = 9;
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {5, 5}, {9, 9}, {10, 9}, {255, 9}};
  for (auto [set, held] : cases) {
    g.SetProgress(set);
    EXPECT_EQ(g.Progress(), held) << set;
  }
  g.SetProgress(5);
  // 5 of 9 is 55.6 percent, so rounding to the nearest would give 56.
  EXPECT_EQ(g.PercentDone(), 55) << "whole percent, truncated";
}
