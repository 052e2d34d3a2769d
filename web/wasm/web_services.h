// The browser's clock, random draws, links and error box.
#pragma once

#include "core/clock.h"
#include "core/services.h"

// Each running timer is an interval of the page's; its ticks queue like every other event.
class WebClock : public Clock {
 protected:
  void startTimer(int index, int intervalMs) override;
  void stopTimer(int index) override;
};

// Draws from the page's generator, which the browser seeds once per page; the page draws the
// first one ahead, so that it can fetch the picture the game starts on while the game loads.
class WebRandom : public RandomSource {
 public:
  void Randomize() override;
  int Random(int n) override;
};

// Has the page open the address in a new tab that has no way back to the game's page.
class WebUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url) override;
};

// A modal dialog over the window; the game's timers go on beneath it.
class WebErrorBox : public ErrorBox {
 public:
  void show(const std::string& title, const std::string& message) override;
};
