// What screen readers are told about the controls: roles and names, what is not read out, the
// gauges' values, the press action, and names that follow the game.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include "board/control_order.h"
#include "board/link_settings.h"
#include "board/spoken.h"
#include "window_fixture.h"

namespace {

// Looks controls up by widget name, asks Qt for their accessible interface and compares its
// answers with the form or with fixed texts. The other helpers go through one lookup, and SetUp
// starts the session first because the tests need a problem on the board. Where a test changes the
// form directly, it calls syncView before it asks the widgets again. Presses and menu handlers
// bring the view up to date by themselves, so no sync follows them.
class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    session.start();
  }
  // EXPECT and not ASSERT, because GoogleTest's fatal checks leave with a plain return and do not
  // compile in a function that returns a value.
  QAccessibleInterface* of(const std::string& name) const {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  QString nameOf(const std::string& widgetName) const { return of(widgetName)->text(QAccessible::Name); }
  bool readOut(const std::string& name) const { return !of(name)->state().invisible; }
  // Being void, this helper can use ASSERT, but a failure ends the helper alone and the calling
  // test goes on. It checks that the action is offered before running it.
  void press(const std::string& name) const {
    QAccessibleActionInterface* actions = of(name)->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction())) << name;
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  QVariant valueOf(const std::string& name) const { return of(name)->valueInterface()->currentValue(); }
};

struct Face {
  const char* widget;
  QAccessible::Role role;
  std::string name;
  bool readOut;
};

TEST_F(AccessibilityTest, EveryControlHasTheRoleAndNameOfWhatItShows) {
  // The rows describe a session that has just started: counters at 0, no message yet. The problem
  // is taken from the form, so the row holds for whichever problem is on the board.
  const Face faces[] = {
      {"xpButton1", QAccessible::Button, "1", true},
      {"xpButton9", QAccessible::Button, "9", true},
      {"xpButton10", QAccessible::Button, "", false},  // a blank border tile
      {"xpButton26", QAccessible::Button, "Перейти", true},
      {"Panel1", QAccessible::StaticText, form.problemLine.Caption, true},
      {"Panel2", QAccessible::StaticText, ":2", true},
      {"Panel10", QAccessible::StaticText, "Финал", true},
      {"Label6", QAccessible::StaticText, "0", true},
      {"Label1", QAccessible::StaticText, form.publisherText.Caption, true},
      {"Label2", QAccessible::Link, hostOf(kPublisherUrl), true},
      {"Gauge1", QAccessible::ProgressBar, "Неправильные ответы", true},
      {"Gauge2", QAccessible::ProgressBar, "Правильные ответы", true},
      {"Memo1", QAccessible::StaticText, "", false},  // hidden until a round ends
      {"Image1", QAccessible::Graphic, "", false},
      {"Image2", QAccessible::Graphic, "", false},
      {"Bevel1", QAccessible::Graphic, "", false},
  };
  for (const Face& f : faces) {
    SCOPED_TRACE(f.widget);
    EXPECT_EQ(of(f.widget)->role(), f.role);
    EXPECT_EQ(nameOf(f.widget).toStdString(), f.name);
    EXPECT_EQ(readOut(f.widget), f.readOut);
  }
  // The label's name is the bare count, so the description has to say what is counted.
  EXPECT_EQ(of("Label6")->text(QAccessible::Description).toStdString(), "Неправильные ответы");
  EXPECT_EQ(of("Gauge1")->valueInterface()->maximumValue(), 9);
  EXPECT_EQ(
      of("Panel1")->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
      false);
}

// Qt hands on what the board's table says of every control, no more and no less.
TEST_F(AccessibilityTest, EveryControlTellsWhatTheBoardsTableSays) {
  // Shows the message, so that the loop meets the memo with text in it.
  form.message.Visible = true;
  form.message.Lines = {"  Great!", "  Again"};
  syncView();
  for (const PlacedControl& placed : controlsInCreationOrder(form)) {
    SCOPED_TRACE(placed.control->Name);
    const Spoken s = spokenOf(form, placed);
    QAccessibleInterface* a = of(placed.control->Name);
    EXPECT_EQ(nameOf(placed.control->Name).toStdString(), s.name);
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), s.description);
    EXPECT_EQ(readOut(placed.control->Name), s.readOut);
    // A control without an action interface counts as not pressable, and the null check must come
    // first.
    const bool pressable = a->actionInterface() != nullptr && a->actionInterface()->actionNames().contains(
                                                                  QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressable, s.pressable());
    if (s.role == SpokenRole::ProgressBar) {
      EXPECT_EQ(valueOf(placed.control->Name), s.value);
    }
  }
}

TEST_F(AccessibilityTest, ThePressActionAnswersAndTheNamesAndValuesFollow) {
  const std::string problem = form.problemLine.Caption;
  const int colon = static_cast<int>(problem.find(':'));
  // Expects one space on each side of the colon and a divisor of one digit: in "12 : 3" the colon
  // is at 3, so "12" and "3" are cut out and the answer is 4.
  const int answer = std::stoi(problem.substr(0, colon - 1)) / std::stoi(problem.substr(colon + 2, 1));
  // Gives another digit from 1 to 9, never the answer itself: 4 becomes 5, and 9 becomes 1.
  const int wrong = answer % 9 + 1;
  press("xpButton" + std::to_string(wrong));
  EXPECT_EQ(valueOf("Gauge1"), 1);
  EXPECT_EQ(nameOf("Label6"), "1");
  press("xpButton" + std::to_string(answer));
  EXPECT_EQ(game().rightAnswers, 1);
  EXPECT_EQ(valueOf("Gauge2"), 1);
  EXPECT_EQ(nameOf("Label7"), "1");
  // The right answer has brought a new problem, which is why the old one was copied at the start.
  EXPECT_NE(nameOf("Panel1").toStdString(), problem);
  EXPECT_EQ(nameOf("Panel1").toStdString(), form.problemLine.Caption);
}

TEST_F(AccessibilityTest, AHiddenTileTakesNoPress) {
  form.tile(4).Visible = false;
  syncView();
  // The helper also requires that a hidden tile still offers the action; running it must then have
  // no effect.
  press("xpButton4");
  EXPECT_EQ(game().wrongAnswers + game().rightAnswers, 0);
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(AccessibilityTest, TheNamesFollowTheLanguageAndTheMessageReadsBothLines) {
  // Run through the dispatcher, as a real menu choice would be, so the view is synced afterwards.
  dispatcher.run([this] { form.englishItem.OnClick(&form.englishItem); });
  EXPECT_EQ(nameOf("Gauge1"), "Wrong answers");
  EXPECT_EQ(nameOf("Gauge2"), "Right answers");
  EXPECT_EQ(of("Label7")->text(QAccessible::Description), "Right answers");
  EXPECT_EQ(nameOf("xpButton26"), "Next");
  form.message.Lines = {"  Great! Without any mistake!", "  Lets take to division on 3"};
  form.message.Visible = true;
  syncView();
  // The spaces that indent each line on the board are dropped from the name, and a newline joins
  // the two lines.
  EXPECT_EQ(nameOf("Memo1"), "Great! Without any mistake!\nLets take to division on 3");
  EXPECT_TRUE(readOut("Memo1"));
}

}  // namespace
