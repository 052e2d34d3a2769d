// Labels draw only their text, from the top, over whatever lies beneath them.
#include "desktop/qt/label_widget.h"

#include <QFontMetrics>
#include <QPainter>

#include "desktop/qt/colors.h"

LabelWidget::LabelWidget(TLabel& label, InputRules& input, QWidget* parent)
    : ControlWidget(label, input, parent), label_(label) {}

void LabelWidget::sync() {
  if (follow(look_, Look{QString::fromStdString(label_.Caption), toQFont(label_.Font),
                         toQColor(label_.Font.Color), label_.Alignment == TAlignment::taCenter})) {
    captionWidth_.reset();
  }
  ControlWidget::sync();
}

std::optional<QColor> LabelWidget::textColour() const { return look_.colour; }

// Measured once per caption and font, and only for AutoSize labels: laying text out is the costly
// part of a sync.
QRect LabelWidget::placement() const {
  QRect place = ControlWidget::placement();
  if (label_.AutoSize) {
    if (!captionWidth_) captionWidth_ = QFontMetrics(look_.font).horizontalAdvance(look_.caption);
    place.setWidth(*captionWidth_);
  }
  return place;
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(look_.font);
  p.setPen(*textColour());
  p.drawText(rect(), Qt::AlignTop | (look_.centred ? Qt::AlignHCenter : Qt::AlignLeft), look_.caption);
}
