// The shared part of the control widgets: placement, visibility, cursor and the pointer.
#include "desktop/qt/control_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

ControlWidget::ControlWidget(TControl& control, InputRules& input, QWidget* parent)
    : QWidget(parent), control_(control), input_(input) {
  setObjectName(QString::fromStdString(control.Name));
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

QRect ControlWidget::placement() const {
  return QRect(control_.Left, control_.Top, std::max(control_.Width, 0), std::max(control_.Height, 0));
}

void ControlWidget::sync() {
  const QRect place = placement();
  if (geometry() != place) setGeometry(place);
  if (isHidden() == control_.Visible) {
    // A control that vanishes takes the focus with it; Qt alone would hand it to the next tile.
    if (!control_.Visible && hasFocus()) clearFocus();
    setVisible(control_.Visible);
  }
  const bool hand = control_.Cursor == TCursor::crHandPoint;
  if (hand != testAttribute(Qt::WA_SetCursor)) {
    if (hand) {
      setCursor(Qt::PointingHandCursor);
    } else {
      unsetCursor();
    }
  }
  announce();
}

void ControlWidget::announce() {
  const Spoken before = std::exchange(spoken_, spoken());
  const auto send = [this](QAccessible::Event type) {
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
  };
  if (spoken_.name != before.name) send(QAccessible::NameChanged);
  if (spoken_.description != before.description) send(QAccessible::DescriptionChanged);
  if (spoken_.readOut != before.readOut) {
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  if (spoken_.value != before.value) {
    QAccessibleValueChangeEvent event(this, spoken_.value);
    QAccessible::updateAccessibility(&event);
  }
}

// A press is over the control, whether or not Qt told it the pointer came.
void ControlWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  inside_ = true;
  input_.pointerDown(control_);
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  inside_ = true;
  input_.doubleClick(control_);
}

// While the button is held Qt sends the moves here wherever the pointer goes, and no leave.
void ControlWidget::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != inside_) {
    if (inside) {
      enterEvent(nullptr);
    } else {
      leaveEvent(nullptr);
    }
  }
  if (inside) input_.pointerMove(control_);
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  input_.pointerUp(rect().contains(event->position().toPoint()) ? &control_ : nullptr);
}

void ControlWidget::enterEvent(QEnterEvent*) {
  inside_ = true;
  input_.pointerEnter(control_);
}

void ControlWidget::leaveEvent(QEvent*) {
  inside_ = false;
  input_.pointerLeave(control_);
}
