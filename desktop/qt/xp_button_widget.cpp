// The tiles' button: a pale rounded face, an orange frame under the pointer, a click on release.
#include "desktop/qt/xp_button_widget.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/qt/colors.h"

namespace {

const QColor kBorder(0x1C, 0x3F, 0x6E);  // dark slate blue
const QColor kBorderDisabled(0xC9, 0xC7, 0xBA);
const QColor kFace(0xF4, 0xF3, 0xEE);  // pale warm white
const QColor kGradientTop(0xFF, 0xFF, 0xFF);
const QColor kGradientBottom(0xE3, 0xE0, 0xD5);
const QColor kHoverFrame(0xF8, 0xB3, 0x30);  // warm orange
const QColor kCaptionDisabled(0xA0, 0xA0, 0xA0);
constexpr int kGradientMargin = 2;

bool isClickKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

XpButtonWidget::XpButtonWidget(TxpButton& button, Dispatcher& dispatcher, QWidget* parent)
    : ControlWidget(button, dispatcher, parent), button_(button) {}

void XpButtonWidget::sync() {
  ControlWidget::sync();
  setFocusPolicy(button_.TabStop ? Qt::TabFocus : Qt::NoFocus);
  if (isEnabled() != button_.Enabled) setEnabled(button_.Enabled);
  follow(look_, Look{QString::fromStdString(button_.Caption), toQFont(button_.Font),
                     toQColor(button_.Font.Color), button_.Enabled});
}

// A push button named by its caption; a blank tile is not read out.
Spoken XpButtonWidget::spoken() const {
  const QString caption = QString::fromStdString(button_.Caption);
  return {QAccessible::Button, caption, QString(), !caption.isEmpty()};
}

void XpButtonWidget::press() {
  if (!isHidden() && isEnabled()) fire(button_.OnClick);
}

void XpButtonWidget::setState(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  update();
}

void XpButtonWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(look_.enabled ? kBorder : kBorderDisabled);
  p.setBrush(kFace);
  p.drawRoundedRect(outer, 3, 3);

  const QRectF inner =
      QRectF(rect()).adjusted(kGradientMargin, kGradientMargin, -kGradientMargin, -kGradientMargin);
  QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
  gradient.setColorAt(0, isDown() ? kGradientBottom : kGradientTop);
  gradient.setColorAt(1, isDown() ? kGradientTop : kGradientBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawRoundedRect(inner, 2, 2);

  if (hovered_ && look_.enabled) {
    p.setPen(QPen(kHoverFrame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 2, 2);
  }

  p.setRenderHint(QPainter::Antialiasing, false);
  if (hasFocus()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(4, 4, -5, -5));
  }

  p.setFont(look_.font);
  p.setPen(look_.enabled ? look_.colour : kCaptionDisabled);
  p.drawText(isDown() ? rect().translated(1, 1) : rect(), Qt::AlignCenter, look_.caption);
}

void XpButtonWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  pointerInside_ = true;
  setState(mouseDown_, true);
}

// Each click of a double click is a click of its own.
void XpButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void XpButtonWidget::mouseMoveEvent(QMouseEvent* event) {
  if (mouseDown_) setState(pointerInside_, rect().contains(event->position().toPoint()));
  ControlWidget::mouseMoveEvent(event);
}

void XpButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !mouseDown_) return;
  setState(mouseDown_, false);
  if (rect().contains(event->position().toPoint())) fire(button_.OnClick);
}

void XpButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (!isClickKey(event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat()) setState(keyDown_, true);
}

void XpButtonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!isClickKey(event)) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  if (event->isAutoRepeat() || !keyDown_) return;
  setState(keyDown_, false);
  fire(button_.OnClick);
}

void XpButtonWidget::enterEvent(QEnterEvent*) { setState(hovered_, true); }

void XpButtonWidget::leaveEvent(QEvent*) { setState(hovered_, false); }

void XpButtonWidget::focusInEvent(QFocusEvent*) { update(); }

void XpButtonWidget::focusOutEvent(QFocusEvent*) {
  keyDown_ = false;
  update();
}

// A hidden tile gets no release and no leave (they go to whatever lies under the pointer), so it
// forgets its press and hover here rather than come back drawn pressed.
void XpButtonWidget::hideEvent(QHideEvent*) { mouseDown_ = pointerInside_ = keyDown_ = hovered_ = false; }
