// The game's window: the menu bar and one widget per control, synced from Form after every event.
// It is made in the middle of its screen, fixed in size, and centred again with its frame once the
// window manager has framed it.
#pragma once

#include <QMainWindow>
#include <vector>

#include "board/form.h"
#include "board/input_rules.h"
#include "core/dispatcher.h"
#include "core/view.h"
#include "desktop/qt/control_widget.h"

class QAction;
class QKeyEvent;

class MainWindow : public QMainWindow, public FormView {
 public:
  MainWindow(Form& form, Dispatcher& dispatcher, InputRules& input);

  // Brings the title, the menu and every widget in line with the form's data.
  void sync() override;
  // What the widget that shows a control paints: its text's colour, and whether it is on show.
  std::optional<DrawnText> drawnText(const TControl& control) override;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The keys, wherever the focus is in the window: the input rules send them on.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct MenuEntry {
    TMenuItem* item;
    QAction* action;
  };

  void createControls();
  void addMenuItem(TMenuItem& item, Dispatcher& dispatcher);
  void centre(const QMargins& frame);
  void followFocus(QWidget* now);
  void moveFocus();

  Form& form_;
  QWidget* client_;
  std::vector<ControlWidget*> controls_;  // in creation order, owned by client_
  std::vector<MenuEntry> menu_;
  bool centredWithFrame_ = false;
  InputRules& input_;
};
