// The real clock: Qt timers tick each TTimer's handler through the dispatcher while it is enabled.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "core/controls.h"
#include "core/dispatcher.h"
#include "desktop/qt/qt_clock.h"
#include "doubles/recording_error_box.h"

namespace {

// Two timers share one recording handler and are attached to the clock, which starts or stops them
// by their Enabled flag when reconcile is called. Ticks arrive while QTest's waits run the Qt
// event loop, and the dispatcher hook counts events beside them.
class QtClockTest : public ::testing::Test {
 protected:
  RecordingErrorBox errorBox;
  Dispatcher dispatcher{errorBox};
  QtClock clock{dispatcher};
  TTimer idle, ticking;
  std::vector<TObject*> ticks;  // the sender of every tick, as the handler saw it
  int events = 0;

  void SetUp() override {
    for (TTimer* t : {&idle, &ticking}) {
      t->Interval = 5;
      t->OnTimer = [this](TObject* sender) { ticks.push_back(sender); };
    }
    clock.attach({&idle, &ticking});
    dispatcher.afterEach([this] { ++events; });
  }
};

TEST_F(QtClockTest, EnabledTimerTicksThroughTheDispatcherUntilDisabled) {
  ticking.Enabled = true;
  clock.reconcile();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; }));
  // Compares with as many copies of &ticking, so a single tick from idle would fail.
  EXPECT_EQ(ticks, std::vector<TObject*>(ticks.size(), &ticking));
  EXPECT_EQ(events, static_cast<int>(ticks.size()));

  ticking.Enabled = false;
  clock.reconcile();
  const std::size_t stoppedAt = ticks.size();
  // Ten intervals of 5 ms, enough for a stray tick to show.
  QTest::qWait(50);
  EXPECT_EQ(ticks.size(), stoppedAt);
}

TEST_F(QtClockTest, TimerThatDisablesItselfTicksOnce) {
  ticking.OnTimer = [this](TObject* sender) {
    ticks.push_back(sender);
    ticking.Enabled = false;
  };
  // The handler only clears Enabled; this hook passes that on to the clock before the next
  // interval.
  dispatcher.afterEach([this] { clock.reconcile(); });
  ticking.Enabled = true;
  clock.reconcile();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }));
  QTest::qWait(50);
  EXPECT_EQ(ticks.size(), 1u);
}

}  // namespace
