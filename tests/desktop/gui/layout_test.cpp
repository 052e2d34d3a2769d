// Where the view puts things: every control's place, the fixed window, stacking, focus order, menu.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/qt/placement.h"
#include "window_fixture.h"

namespace {

// Compares the widgets' geometry, stacking, focus order and menu with tables of expected places
// and names. Places are measured from the top left of the client area, below the menu bar, so they
// are the same numbers as the form's own. Tests that alter the form call syncView before
// measuring. The centring arithmetic is tested apart from any window, with made-up screens and
// frames.
struct Place {
  std::string name;
  int left, top, width, height;  // width -1: an AutoSize label, as wide as its caption
};

// Holds the controls other than the tiles and Go. Neighbouring level panels share a column: Panel3
// starts at 100 and is 22 wide, so its last column is 121, where Panel4 starts.
const std::vector<Place> kDesign = {
    {"Image2", 0, 0, 379, 462},   {"Label1", 44, 422, -1, 14},  {"Label2", 266, 422, -1, 13},
    {"Label3", 107, 434, -1, 14}, {"Label4", 208, 434, -1, 13}, {"Label5", 136, 446, -1, 14},
    {"Image1", 29, 68, 320, 320}, {"Gauge1", 4, 68, 22, 321},   {"Gauge2", 354, 68, 22, 321},
    {"Label6", 11, 220, -1, 13},  {"Label7", 360, 220, -1, 13}, {"Bevel1", 29, 67, 321, 322},
    {"Label8", 32, 208, 313, 41}, {"Panel1", 49, 25, 282, 41},  {"Panel2", 80, 3, 21, 20},
    {"Panel3", 100, 3, 22, 20},   {"Panel4", 121, 3, 22, 20},   {"Panel5", 142, 3, 22, 20},
    {"Panel6", 163, 3, 22, 20},   {"Panel7", 184, 3, 22, 20},   {"Panel8", 205, 3, 22, 20},
    {"Panel9", 226, 3, 22, 20},   {"Panel10", 247, 3, 52, 20},  {"Memo1", 64, 29, 263, 36},
};

// The tiles' and Go's places, from the table every view's tests read.
std::vector<Place> tilePlaces() {
  std::vector<Place> places;
  // The build has to define this macro as the path of the table. If the file cannot be opened, the
  // loop does not run and the list comes back empty, which the caller's count check catches.
  std::ifstream table(KELMORA_TILE_PLACES);
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    // Zeroed first, because reading from a line that has already ended leaves the remaining fields
    // untouched.
    Place p{};
    fields >> p.name >> p.left >> p.top >> p.width >> p.height;
    places.push_back(p);
  }
  return places;
}

TEST_F(WindowTest, EveryControlLiesAtItsDesignPlace) {
  std::vector<Place> all = kDesign;
  const std::vector<Place> tiles = tilePlaces();
  // Without this check a missing or shortened table would leave tiles untested and the test would
  // still pass.
  ASSERT_EQ(tiles.size(), 26u) << "the table of tile places has not the 25 tiles and Go";
  all.insert(all.end(), tiles.begin(), tiles.end());
  for (const Place& p : all) {
    SCOPED_TRACE(p.name);
    const QWidget* w = widget(p.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
    EXPECT_EQ(w->height(), p.height);
    // The width of an AutoSize label depends on the font in use, so it is not compared.
    if (p.width >= 0) {
      EXPECT_EQ(w->width(), p.width);
    }
  }
}

TEST_F(WindowTest, AutoSizeLabelWidensToTheRightWithItsCaption) {
  QWidget* label = widget("Label1");
  const int before = label->width();
  // Rules out a label that was never sized to its caption.
  EXPECT_GT(before, 150);
  form.publisherText.Caption += " www";
  syncView();
  EXPECT_EQ(label->x(), 44);
  EXPECT_GT(label->width(), before);
}

TEST_F(WindowTest, TilesAndLinksShowAPointingHand) {
  for (const char* name : {"xpButton1", "xpButton25", "xpButton26", "Label2", "Label4"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(widget(name)->cursor().shape(), Qt::PointingHandCursor);
  }
  for (const char* name : {"Label1", "Image2", "Panel1"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(widget(name)->cursor().shape(), Qt::PointingHandCursor);
  }
}

TEST_F(WindowTest, WindowHasAFixedClientAreaUnderTheMenuBar) {
  EXPECT_EQ(window->centralWidget()->size(), QSize(379, 462));
  EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height());
  // The menu bar's height depends on style and font, so it is read from the bar and not written as
  // a number.
  EXPECT_EQ(window->size(), QSize(379, window->menuBar()->height() + 462));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(WindowTest, WindowStandsInTheMiddleOfItsScreen) {
  const QPoint middle = window->screen()->availableGeometry().center();
  const QPoint centre = window->frameGeometry().center();
  // Centres are whole pixels, so rounding can shift each axis a little; 2 is the sum allowed over
  // both.
  EXPECT_LE((centre - middle).manhattanLength(), 2) << centre.x() << "," << centre.y();
}

TEST(WindowPlacement, CentresTheFrameTitleBarIncluded) {
  const QSize window(379, 485);
  const QMargins frame(4, 30, 4, 4);  // a title bar of 30 pixels and thin borders
  // The expected point is the corner of the frame, not of the client area, and halves are rounded
  // down. With the frame the window measures 387 by 519: on 1920 by 1080 that gives 1533 / 2 = 766
  // and 561 / 2 = 280. The screen's own offset is added after that, as in 64 + 1469 / 2 = 798. In
  // the last case the window is larger than the screen, and the position stops at the screen's top
  // left corner.
  const struct {
    const char* what;
    QRect available;
    QMargins frame;
    QPoint at;
  } cases[] = {
      {"no frame", {0, 0, 1920, 1080}, {}, {770, 297}},
      {"a frame", {0, 0, 1920, 1080}, frame, {766, 280}},
      {"beside a panel", {64, 0, 1856, 1080}, frame, {798, 280}},
      {"on a second screen", {1920, 24, 1280, 1000}, frame, {2366, 264}},
      {"a screen too small: the title bar stays on it", {10, 20, 320, 400}, frame, {10, 20}},
  };
  for (const auto& c : cases) {
    const QPoint at = centredFramePosition(c.available, window, c.frame);
    EXPECT_EQ(at, c.at) << c.what << ": " << at.x() << "," << at.y();
  }
}

TEST_F(WindowTest, LanguagesStayInTheWindowsOwnMenuBar) {
  // A native menu bar may be shown outside the window on some platforms, and the size tests count
  // on its height inside it.
  EXPECT_FALSE(window->menuBar()->isNativeMenuBar());
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Stacking {
  const char* what;
  QPoint at;
  const char* top;
  void (*change)(Form&);
};

// GoogleTest finds this overload by its name and parameter, and prints the case's description
// where it would otherwise dump the struct's bytes.
void PrintTo(const Stacking& s, std::ostream* os) { *os << s.what; }

class StackingTest : public WindowTest, public ::testing::WithParamInterface<Stacking> {};

TEST_P(StackingTest, TopControlAtThePoint) {
  GetParam().change(form);
  syncView();
  // childAt passes over hidden widgets, so the changes must have reached the view before it is
  // asked.
  const QWidget* top = window->centralWidget()->childAt(GetParam().at);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->objectName().toStdString(), GetParam().top);
}

// Each point lies where at least two controls overlap. For example, x = 247 is both the last
// column of Panel9 (226 + 22 - 1) and the first of Panel10, so the answer shows which of them is
// on top.
INSTANTIATE_TEST_SUITE_P(
    WindowedAboveDrawnLaterAboveEarlier, StackingTest,
    ::testing::Values(
        Stacking{"a tile covers the victory caption",
                 {189, 227},
                 "xpButton5",
                 [](Form& f) { f.victoryCaption.Visible = true; }},
        Stacking{"the caption shows where the tile is gone",
                 {189, 227},
                 "Label8",
                 [](Form& f) {
                   f.victoryCaption.Visible = true;
                   // The caption lies below the tiles, so making it visible is not enough to bring
                   // it up at this point.
                   f.tile(5).Visible = false;
                 }},
        Stacking{"a border tile covers the picture's frame", {29, 68}, "xpButton10", [](Form&) {}},
        Stacking{"the frame lies over the picture where the tile is gone",
                 {40, 80},
                 "Bevel1",
                 [](Form& f) { f.tile(10).Visible = false; }},
        Stacking{
            "the border tile lies above the answer tile it overlaps", {298, 300}, "xpButton25", [](Form&) {}},
        Stacking{"the counter lies over its gauge", {12, 225}, "Label6", [](Form&) {}},
        Stacking{"the message covers the problem panel",
                 {190, 45},
                 "Memo1",
                 [](Form& f) { f.message.Visible = true; }},
        Stacking{"the final's panel lies above the last level panel", {247, 10}, "Panel10", [](Form&) {}}));

// Blank border tiles are passed by; in the final they carry digits and are stops.
TEST_F(WindowTest, TabRunsThroughVisibleTilesWithDigitsThenTheMessageThenGo) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  form.message.Visible = true;
  form.tile(5).Visible = false;
  // Captions decide whether a border tile is a stop, so one is given a digit and the others are
  // emptied.
  for (int i = kFirstBorderTile; i <= kLastBorderTile; ++i) form.tile(i).Caption = i == 12 ? "7" : "";
  syncView();
  std::vector<std::string> expected;
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12}) expected.push_back("xpButton" + std::to_string(i));
  expected.push_back("Memo1");
  expected.push_back("xpButton26");
  expected.push_back("xpButton1");  // and round again

  widget("xpButton1")->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
  // Bounded by the expected length, so a wrong order ends in a failed comparison and not in an
  // endless round. Twelve stops take eleven Tabs.
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, expected);
}

// How much ink the menu bar puts into an item's place.
int inkIn(QMenuBar* bar, QAction* action) {
  const QImage shot = bar->grab(bar->actionGeometry(action)).toImage();
  int ink = 0;
  for (int y = 0; y < shot.height(); ++y) {
    // A white pixel adds 0 and a black one 255, so heavier strokes give a larger sum.
    for (int x = 0; x < shot.width(); ++x) ink += 255 - qGray(shot.pixel(x, y));
  }
  return ink;
}

TEST_F(WindowTest, MenuBarHoldsTheThreeLanguagesAndDrawsTheDefaultBold) {
  QMenuBar* bar = window->menuBar();
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), QString::fromUtf8("Українська"));
  EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Русский"));
  EXPECT_EQ(actions[2]->text(), QStringLiteral("English"));

  // Measured before the default moves to English, so that the same item with the same text is
  // compared bold and plain.
  const int boldWidth = bar->actionGeometry(actions[1]).width();
  const int boldInk = inkIn(bar, actions[1]);
  form.russianItem.Default = false;
  form.englishItem.Default = true;
  syncView();
  EXPECT_LT(bar->actionGeometry(actions[1]).width(), boldWidth);
  // Asks for a clear drop of more than a tenth: from 1000 to below 900.
  EXPECT_LT(inkIn(bar, actions[1]), boldInk * 9 / 10);
}

TEST_F(WindowTest, ChoosingALanguageRunsItsHandlerAndRetitlesTheWindow) {
  session.start();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelmora"));
  const int before = events;
  window->menuBar()->actions()[2]->trigger();
  // Choosing the language counts as exactly one event, and the title has followed without a call
  // to syncView.
  EXPECT_EQ(events, before + 1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelmora 1.0"));
}

}  // namespace
