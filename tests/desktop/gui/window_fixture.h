// The real window over a game whose seams are doubles; counts the events the dispatcher runs.
#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "board/form.h"
#include "core/dispatcher.h"
#include "desktop/qt/main_window.h"
#include "doubles/scripted_random.h"
#include "doubles/session_with_doubles.h"

class WindowTest : public ::testing::Test, protected SessionWithDoubles<ScriptedRandom> {
 protected:
  InputRules input{form, dispatcher};
  std::unique_ptr<MainWindow> window;
  int events = 0;  // events the dispatcher has run

  void SetUp() override {
    window = std::make_unique<MainWindow>(form, dispatcher, input);
    dispatcher.afterEach([this] { window->sync(); });
    dispatcher.afterEach([this] { ++events; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Applies changes made to the data the way an event would.
  void syncView() {
    dispatcher.run([] {});
  }

  QWidget* widget(const std::string& name) const {
    auto* w = window->centralWidget()->findChild<QWidget*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Real pointer input goes to the window and reaches whatever widget lies on top at that point.
  QWindow* screenWindow() const { return window->windowHandle(); }
  QPoint inWindow(const std::string& name, QPoint local) const {
    return widget(name)->mapTo(window.get(), local);
  }
  QPoint centreOf(const std::string& name) const { return inWindow(name, widget(name)->rect().center()); }

  // Replaces the control's click handler by a count of the clicks that reach it as their sender.
  void countClicks(TControl& control) {
    control.OnClick = [this, &control](TObject* sender) {
      EXPECT_EQ(sender, &control);
      ++clicks;
    };
  }
  int clicks = 0;
};
