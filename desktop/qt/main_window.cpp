// The window: a fixed client area under a menu bar of three languages, controls stacked as created.
#include "desktop/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <optional>

#include "board/control_order.h"
#include "desktop/qt/accessibility.h"
#include "desktop/qt/bevel_widget.h"
#include "desktop/qt/colors.h"
#include "desktop/qt/gauge_widget.h"
#include "desktop/qt/image_widget.h"
#include "desktop/qt/label_widget.h"
#include "desktop/qt/memo_widget.h"
#include "desktop/qt/menu_bar.h"
#include "desktop/qt/panel_widget.h"
#include "desktop/qt/placement.h"
#include "desktop/qt/xp_button_widget.h"

MainWindow::MainWindow(Form& form, Dispatcher& dispatcher, InputRules& input)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      client_(new QWidget(this)),
      input_(input) {
  installControlAccessibility();
  setMenuBar(new MenuBar(this));
  // The languages stay in the window even on desktops with a global menu bar.
  menuBar()->setNativeMenuBar(false);
  for (TMenuItem* item : menuBarItems(form)) addMenuItem(*item, dispatcher);
  client_->setFixedSize(form.ClientWidth, form.ClientHeight);
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  createControls();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
  sync();
  setFixedSize(sizeHint());
  // Placed before it is first shown, so that an error box at start-up already stands in its middle;
  // the frame is not known yet.
  centre(QMargins());
}

void MainWindow::centre(const QMargins& frame) {
  move(centredFramePosition(screen()->availableGeometry(), size(), frame));
}

// The window manager frames the window after it is shown and moves it by the frame's top left; the
// first move that comes with a frame centres the frame, title bar included. Later moves are the
// user's own.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (centredWithFrame_) return;
  const QRect inside = geometry(), outside = frameGeometry();
  if (inside == outside) return;
  centredWithFrame_ = true;
  centre(QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                  outside.right() - inside.right(), outside.bottom() - inside.bottom()));
}

void MainWindow::addMenuItem(TMenuItem& item, Dispatcher& dispatcher) {
  QAction* action = menuBar()->addAction(QString());
  action->setObjectName(QString::fromStdString(item.Name));
  connect(action, &QAction::triggered, this,
          [&item, &dispatcher] { dispatch(dispatcher, item.OnClick, item); });
  menu_.push_back({&item, action});
}

// Drawn-only controls lie beneath windowed ones; within each kind the creation order stacks them.
void MainWindow::createControls() {
  for (const PlacedControl& placed : controlsInCreationOrder(form_)) {
    TControl& c = *placed.control;
    ControlWidget* widget = nullptr;
    switch (placed.kind) {
      case ControlKind::Image: widget = new ImageWidget(static_cast<TImage&>(c), input_, client_); break;
      case ControlKind::Label: widget = new LabelWidget(static_cast<TLabel&>(c), input_, client_); break;
      case ControlKind::Gauge: widget = new GaugeWidget(static_cast<TGauge&>(c), input_, client_); break;
      case ControlKind::Bevel: widget = new BevelWidget(static_cast<TBevel&>(c), input_, client_); break;
      case ControlKind::Button:
        widget = new XpButtonWidget(static_cast<TxpButton&>(c), input_, client_);
        break;
      case ControlKind::Panel: widget = new PanelWidget(static_cast<TPanel&>(c), input_, client_); break;
      case ControlKind::Memo: widget = new MemoWidget(static_cast<TMemo&>(c), input_, client_); break;
    }
    widget->speakFor(form_, placed.kind);
    controls_.push_back(widget);
  }
}

void MainWindow::sync() {
  const QString title = QString::fromStdString(form_.Caption);
  if (windowTitle() != title) setWindowTitle(title);

  const QColor colour = toQColor(form_.Color);
  if (client_->palette().color(QPalette::Window) != colour) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, colour);
    client_->setPalette(palette);
  }

  for (const MenuEntry& entry : menu_) {
    const QString caption = QString::fromStdString(entry.item->Caption);
    if (entry.action->text() != caption) entry.action->setText(caption);
    if (entry.action->font().bold() != entry.item->Default) {
      QFont font = entry.action->font();
      font.setBold(entry.item->Default);
      entry.action->setFont(font);
    }
  }

  for (ControlWidget* control : controls_) control->sync();
  moveFocus();
}

std::optional<DrawnText> MainWindow::drawnText(const TControl& control) {
  for (const ControlWidget* widget : controls_) {
    if (&widget->control() != &control) continue;
    const std::optional<QColor> colour = widget->textColour();
    if (!colour) return std::nullopt;
    return DrawnText{widget->isVisible(), static_cast<std::uint8_t>(colour->red()),
                     static_cast<std::uint8_t>(colour->green()), static_cast<std::uint8_t>(colour->blue())};
  }
  return std::nullopt;
}

// The input rules learn where the focus went: a tile, the message, or within the window none of the
// form's controls (the menu bar). The focus the window loses to another one is its activation's.
void MainWindow::followFocus(QWidget* now) {
  if (now == nullptr || now->window() != this) return;
  auto* control = dynamic_cast<ControlWidget*>(now);
  input_.focusIn(control != nullptr ? &control->control() : nullptr);
}

void MainWindow::moveFocus() {
  const TControl* target = input_.focusToShow();
  for (ControlWidget* control : controls_) {
    if (&control->control() == target && control->isVisible()) control->setFocus(Qt::OtherFocusReason);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    input_.windowActivated();
  } else {
    input_.windowDeactivated();
  }
}

// Tab and Shift+Tab go round the stops the input rules choose.
bool MainWindow::focusNextPrevChild(bool next) {
  input_.keyDown({.key = Key::Tab, .shift = !next});
  return true;
}

namespace {

// The key as the input rules know it, if they know it.
std::optional<KeyStroke> strokeOf(const QKeyEvent* event) {
  const int key = event->key();
  KeyStroke stroke{
      .key = Key::Enter,
      .command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0,
      .repeat = event->isAutoRepeat()};
  if (key >= Qt::Key_1 && key <= Qt::Key_9) {
    stroke.key = Key::Digit;
    stroke.digit = static_cast<char>('1' + (key - Qt::Key_1));
  } else if (key == Qt::Key_Space) {
    stroke.key = Key::Space;
  } else if (key != Qt::Key_Return && key != Qt::Key_Enter) {
    return std::nullopt;
  }
  return stroke;
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<KeyStroke> stroke = strokeOf(event);
  if (!stroke) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  input_.keyDown(*stroke);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  const std::optional<KeyStroke> stroke = strokeOf(event);
  if (!stroke) {
    QMainWindow::keyReleaseEvent(event);
    return;
  }
  // A held key comes up and down again as it repeats; only its last release counts.
  if (!stroke->repeat) input_.keyUp(stroke->key);
}
