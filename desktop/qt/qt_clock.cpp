// Timer ticks arrive from Qt's event loop and run the timer's handler like any other event.
#include "desktop/qt/qt_clock.h"

void QtClock::startTimer(int index, int intervalMs) {
  if (static_cast<int>(timers_.size()) <= index) timers_.resize(index + 1);
  std::unique_ptr<QTimer>& slot = timers_[index];
  if (!slot) {
    slot = std::make_unique<QTimer>();
    slot->setTimerType(Qt::PreciseTimer);
    QObject::connect(slot.get(), &QTimer::timeout, slot.get(),
                     [this, index] { dispatch(dispatcher_, timer(index).OnTimer, timer(index)); });
  }
  slot->start(intervalMs);
}

void QtClock::stopTimer(int index) { timers_[index]->stop(); }
