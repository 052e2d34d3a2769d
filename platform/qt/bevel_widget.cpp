// The frame around the picture under the board.
#include "platform/qt/bevel_widget.h"

#include <QPainter>

#include "platform/qt/edge.h"

void BevelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawEdge(p, rect(), true);
}
