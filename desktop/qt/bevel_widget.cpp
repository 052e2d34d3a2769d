// The frame around the picture under the board.
#include "desktop/qt/bevel_widget.h"

#include <QPainter>

#include "desktop/qt/edge.h"

void BevelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawEdge(p, rect(), true);
}
