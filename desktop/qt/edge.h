// The one-pixel 3D edge of panels and bevels: lowered is dark at the top left, raised the reverse.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

inline void drawEdge(QPainter& p, const QRect& r, bool lowered) {
  const QColor shadow(128, 128, 128);
  const QColor highlight(255, 255, 255);
  p.setPen(lowered ? shadow : highlight);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(lowered ? highlight : shadow);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}
