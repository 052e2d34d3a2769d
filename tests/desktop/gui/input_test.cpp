// How input reaches the game: mouse and keys on a tile, clicks and moves on labels and the background.
#include <QApplication>
#include <QKeyEvent>

#include "window_fixture.h"

namespace {

// Sends simulated mouse and key events, mostly to the window itself so that Qt picks the receiving
// widget, and counts the resulting OnClick calls in the fixture's click counter. Tile 5 is the
// usual target, with tile 6 as the place to drag to. Tests that depend on the focus first wait
// until the window is active, since without an active window no widget has the focus. The digit
// key tests count clicks on a tile that does not have the focus.
class TileInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    countClicks(form.tile(5));
  }
  QPoint tile() const { return centreOf("xpButton5"); }
};

TEST_F(TileInputTest, ClickFiresOnceThroughTheDispatcherAndFocusesTheTile) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  int eventsAtClick = -1;
  // Replaces the counting handler from SetUp, so it has to count the click itself. The event count
  // read in here is one lower than after the click, because the event is counted once the handler
  // is done.
  form.tile(5).OnClick = [&](TObject*) {
    ++clicks;
    eventsAtClick = events;
  };
  QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, tile());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events, eventsAtClick + 1) << "the click ran as an event, the view synced once after it";
  EXPECT_TRUE(widget("xpButton5")->hasFocus());
}

TEST_F(TileInputTest, AHeldTileLooksPressedOnlyWhileThePointerIsOverIt) {
  QTest::mousePress(screenWindow(), Qt::LeftButton, {}, tile());
  EXPECT_TRUE(form.tile(5).Pressed);
  // The button is still down, so Qt keeps sending the moves to tile 5 although the pointer is now
  // over tile 6.
  QTest::mouseMove(screenWindow(), centreOf("xpButton6"));
  EXPECT_FALSE(form.tile(5).Pressed);
  QTest::mouseMove(screenWindow(), tile());
  EXPECT_TRUE(form.tile(5).Pressed);
  QTest::mouseRelease(screenWindow(), Qt::LeftButton, {}, tile());
  EXPECT_FALSE(form.tile(5).Pressed);
  // Leaving the tile and coming back does not cancel the click; the place of the release decides.
  EXPECT_EQ(clicks, 1);
}

TEST_F(TileInputTest, ReleaseAwayFromTheTileFiresNothing) {
  QTest::mousePress(screenWindow(), Qt::LeftButton, {}, tile());
  QTest::mouseMove(screenWindow(), centreOf("xpButton6"));
  QTest::mouseRelease(screenWindow(), Qt::LeftButton, {}, centreOf("xpButton6"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(TileInputTest, OnlyTheLeftButtonClicks) {
  QTest::mouseClick(screenWindow(), Qt::RightButton, {}, tile());
  QTest::mouseClick(screenWindow(), Qt::MiddleButton, {}, tile());
  EXPECT_EQ(clicks, 0);
}

TEST_F(TileInputTest, DoubleClickFiresTwice) {
  // Qt reports the second press of a double click as a double-click event, and a tile has to take
  // that as a press too. Labels differ: there a double click counts once.
  QTest::mouseDClick(screenWindow(), Qt::LeftButton, {}, tile());
  EXPECT_EQ(clicks, 2);
}

TEST_F(TileInputTest, SpaceAndEnterFireOnRelease) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QWidget* focused = widget("xpButton5");
  focused->setFocus();
  // Key_Return is the key of the main block, Key_Enter that of the number pad.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    clicks = 0;
    QTest::keyPress(focused, key);
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(focused, key);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(TileInputTest, HiddenTileTakesNoClick) {
  form.tile(5).Visible = false;
  syncView();
  QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, tile());
  EXPECT_EQ(clicks, 0);
}

TEST_F(TileInputTest, AVanishingTileTakesTheFocusAlongInsteadOfPassingItOn) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, tile());
  form.tile(5).Visible = false;
  syncView();
  // Qt by itself moves the focus on when the focused widget is hidden. Space would then press a
  // neighbouring tile the player never chose.
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(screenWindow(), Qt::Key_Space);  // no tile to press
  // This is still the one mouse click from the start of the test.
  EXPECT_EQ(clicks, 1);
}

// Without a click or a Tab first, Space presses the first tile: it has the focus from the start.
TEST_F(TileInputTest, TheFirstTileHasTheFocusOnceTheWindowIsActive) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  countClicks(form.tile(1));
  EXPECT_TRUE(widget("xpButton1")->hasFocus());
  QTest::keyClick(screenWindow(), Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, LabelClickFiresOnReleaseAndADoubleClickOnlyOnce) {
  countClicks(form.publisherLink);
  const QPoint link = inWindow("Label2", QPoint(3, 5));
  QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, link);
  EXPECT_EQ(clicks, 1);
  QTest::mouseDClick(screenWindow(), Qt::LeftButton, {}, link);
  // One from the single click before and one from the double click.
  EXPECT_EQ(clicks, 2);
}

TEST_F(WindowTest, PointerMovesReachTheControlOnTop) {
  // One list for both handlers, so the final comparison checks the senders, their order and that
  // nothing came twice.
  std::vector<TObject*> moved;
  for (TControl* c : std::initializer_list<TControl*>{&form.publisherText, &form.background}) {
    c->OnMouseMove = [&moved](TObject* sender) { moved.push_back(sender); };
  }
  QTest::mouseMove(screenWindow(), inWindow("Label1", QPoint(3, 5)));
  // At x = 2 the background is bare, because the left gauge begins at x = 4.
  QTest::mouseMove(screenWindow(), inWindow("Image2", QPoint(2, 200)));
  QTest::mouseMove(screenWindow(), centreOf("xpButton1"));  // nothing: the tile has no move handler
  EXPECT_EQ(moved, (std::vector<TObject*>{&form.publisherText, &form.background}));
}

// The digit keys go through the form's rule wherever the focus is, and the focus follows the click.
class DigitKeyTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    countClicks(form.tile(3));
    // The focus is on tile 5 while clicks are counted on tile 3, so a counted click must come from
    // the digit and not from the focused tile.
    widget("xpButton5")->setFocus();
  }
  // Sends a key press the way the window system hands it to the focused widget.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // Built by hand because QTest::keyPress has no argument for auto-repeat. The event carries no
    // text, so the digit must be recognised by its key code.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }
};

TEST_F(DigitKeyTest, MainRowAndNumberPadClickTheTileAndFocusIt) {
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    SCOPED_TRACE(modifiers.toInt());
    clicks = 0;
    // The first pass leaves the focus on tile 3, so it is put back before the second.
    widget("xpButton5")->setFocus();
    ASSERT_EQ(form.ActiveControl, &form.tile(5)) << "the form follows the focus";
    QTest::keyClick(screenWindow(), Qt::Key_3, modifiers);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(widget("xpButton3")->hasFocus());
    EXPECT_EQ(form.ActiveControl, &form.tile(3));
  }
}

TEST_F(DigitKeyTest, AHeldKeyAnswersOnceAndDigitsWithControlOrAltNotAtAll) {
  press(Qt::Key_3, Qt::NoModifier, false);
  press(Qt::Key_3, Qt::NoModifier, true);
  press(Qt::Key_3, Qt::NoModifier, true);
  EXPECT_EQ(clicks, 1);
  for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
    // Sent without auto-repeat, so the modifier is the one reason left to ignore the key.
    press(Qt::Key_3, modifier, false);
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
