// The one-pixel 3D edge of panels and bevels: lowered is dark at the top left, raised the reverse.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include "desktop/qt/colors.h"

inline void drawEdge(QPainter& p, const QRect& r, bool lowered) {
  const QColor shadow = toQColor(Shade::EdgeShadow);
  const QColor highlight = toQColor(Shade::EdgeLight);
  p.setPen(lowered ? shadow : highlight);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(lowered ? highlight : shadow);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}
