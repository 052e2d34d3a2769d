// The tiles' button: a pale rounded face, an orange frame under the pointer, a click on release.
#include "desktop/qt/xp_button_widget.h"

#include <QLinearGradient>
#include <QPainter>

#include "desktop/qt/colors.h"

namespace {

// Paints the button from the Look taken at the last sync, layer on layer: frame and face,
// gradient, hover frame, focus dots, caption. Pressed, hovered and focused come from the button's
// data, not from Qt's widget state, so a change there shows only after a sync.
constexpr int kGradientMargin = 2;

}  // namespace

XpButtonWidget::XpButtonWidget(TxpButton& button, InputRules& input, QWidget* parent)
    : ControlWidget(button, input, parent), button_(button) {}

void XpButtonWidget::sync() {
  ControlWidget::sync();
  setFocusPolicy(button_.TabStop ? Qt::TabFocus : Qt::NoFocus);
  if (isEnabled() != button_.Enabled) setEnabled(button_.Enabled);
  follow(look_,
         Look{QString::fromStdString(button_.Caption), toQFont(button_.Font), toQColor(button_.Font.Color),
              button_.Enabled, button_.Pressed, button_.Hovered, button_.Focused});
}

// A tile that takes no click greys its caption.
std::optional<QColor> XpButtonWidget::textColour() const {
  return look_.enabled ? look_.colour : toQColor(Shade::CaptionDisabled);
}

void XpButtonWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in, the antialiased one-pixel outline falls on whole pixels instead of blurring
  // across two.
  const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(toQColor(look_.enabled ? Shade::TileFrame : Shade::TileFrameDisabled));
  p.setBrush(toQColor(Shade::TileFace));
  p.drawRoundedRect(outer, 3, 3);

  const QRectF inner =
      QRectF(rect()).adjusted(kGradientMargin, kGradientMargin, -kGradientMargin, -kGradientMargin);
  QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
  // Pressing swaps the two ends of the gradient, so the face looks pushed in.
  gradient.setColorAt(0, toQColor(look_.pressed ? Shade::TileDark : Shade::TileLight));
  gradient.setColorAt(1, toQColor(look_.pressed ? Shade::TileLight : Shade::TileDark));
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawRoundedRect(inner, 2, 2);

  if (look_.hovered) {
    p.setPen(QPen(toQColor(Shade::HoverFrame), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 2, 2);
  }

  p.setRenderHint(QPainter::Antialiasing, false);
  if (look_.focused) {
    p.setPen(QPen(toQColor(Shade::FocusDots), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Qt draws a rectangle's outline one pixel past its width and height, hence 5 and not 4: at a
    // width of 100 the dots run from x 4 to 95, leaving four pixels clear on both sides.
    p.drawRect(rect().adjusted(4, 4, -5, -5));
  }

  p.setFont(look_.font);
  p.setPen(*textColour());
  p.drawText(look_.pressed ? rect().translated(1, 1) : rect(), Qt::AlignCenter, look_.caption);
}
