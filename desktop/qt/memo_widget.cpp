// The message between rounds, over the middle of the problem panel.
#include "desktop/qt/memo_widget.h"

#include <QFontMetrics>
#include <QPainter>

#include "desktop/qt/colors.h"

// Copies the memo's first two lines, font, colours and alignment into a Look on each sync, and
// paints from that copy alone. The widget is marked opaque, so Qt clears nothing beforehand and
// each paint has to fill the whole rectangle before it draws the text.
MemoWidget::MemoWidget(TMemo& memo, InputRules& input, QWidget* parent)
    : ControlWidget(memo, input, parent), memo_(memo) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MemoWidget::sync() {
  ControlWidget::sync();
  setFocusPolicy(memo_.TabStop ? Qt::TabFocus : Qt::NoFocus);
  follow(look_, Look{QString::fromStdString(memo_.Lines[0]), QString::fromStdString(memo_.Lines[1]),
                     toQFont(memo_.Font), toQColor(memo_.Font.Color), toQColor(memo_.Color),
                     memo_.Alignment == TAlignment::taCenter});
}

std::optional<QColor> MemoWidget::textColour() const { return look_.colour; }

void MemoWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look_.fill);
  p.setFont(look_.font);
  p.setPen(*textColour());
  // Each line gets a row one line spacing high: with a spacing of 20, the first starts at y 0 and
  // the second at 20.
  const int lineHeight = QFontMetrics(look_.font).lineSpacing();
  const Qt::Alignment align = Qt::AlignTop | (look_.centred ? Qt::AlignHCenter : Qt::AlignLeft);
  p.drawText(QRect(0, 0, width(), lineHeight), align, look_.first);
  p.drawText(QRect(0, lineHeight, width(), lineHeight), align, look_.second);
}
