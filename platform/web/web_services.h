// The browser's clock, links and error box.
#pragma once

#include "platform/clock.h"
#include "platform/services.h"

// Each running timer is an interval of the page's; its ticks queue like every other event.
class WebClock : public Clock {
 protected:
  void startTimer(int index, int intervalMs) override;
  void stopTimer(int index) override;
};

// Opens the address in a new tab that has no way back to the game's page.
class WebUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url) override;
};

// A modal dialog over the window; the game's timers go on beneath it.
class WebErrorBox : public ErrorBox {
 public:
  void show(const std::string& title, const std::string& message) override;
};
