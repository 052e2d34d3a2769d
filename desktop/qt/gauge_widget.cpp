// The score bars beside the board: a white well in a black frame, filled upwards, no text.
#include "desktop/qt/gauge_widget.h"

#include <QPainter>

#include "desktop/qt/colors.h"

GaugeWidget::GaugeWidget(TGauge& gauge, InputRules& input, QWidget* parent)
    : ControlWidget(gauge, input, parent), gauge_(gauge) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeWidget::sync() {
  ControlWidget::sync();
  follow(look_, Look{gauge_.PercentDone(), toQColor(gauge_.ForeColor)});
}

void GaugeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(Shade::GaugeWell));
  p.setPen(toQColor(Shade::GaugeFrame));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect well = rect().adjusted(1, 1, -1, -1);
  const int filled = well.height() * look_.percent / 100;
  p.fillRect(QRect(well.left(), well.bottom() + 1 - filled, well.width(), filled), look_.fill);
}
