// The shared part of the control widgets: placement, visibility, cursor and the plain mouse events.
#include "desktop/qt/control_widget.h"

#include <QMouseEvent>
#include <algorithm>
#include <utility>

ControlWidget::ControlWidget(TControl& control, Dispatcher& dispatcher, QWidget* parent)
    : QWidget(parent), control_(control), dispatcher_(dispatcher) {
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

void ControlWidget::fire(const TNotifyEvent& event) { dispatch(dispatcher_, event, control_); }

void ControlWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clicked_ = true;
}

// The second press of a double click is no new click.
void ControlWidget::mouseDoubleClickEvent(QMouseEvent*) {}

void ControlWidget::mouseMoveEvent(QMouseEvent*) { fire(control_.OnMouseMove); }

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !clicked_) return;
  clicked_ = false;
  if (rect().contains(event->position().toPoint())) fire(control_.OnClick);
}
