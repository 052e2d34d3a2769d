// Panels: the problem panel, the level row and the final's panel.
#include "desktop/qt/panel_widget.h"

#include <QPainter>

#include "desktop/qt/colors.h"
#include "desktop/qt/edge.h"

// Takes a copy of the panel's caption, font, colours and bevel on each sync and paints only from
// it: fill first, then edge, then caption. The widget is marked opaque, so Qt clears nothing
// beforehand and the fill must cover it all.
PanelWidget::PanelWidget(TPanel& panel, InputRules& input, QWidget* parent)
    : ControlWidget(panel, input, parent), panel_(panel) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::sync() {
  ControlWidget::sync();
  follow(look_, Look{QString::fromStdString(panel_.Caption), toQFont(panel_.Font),
                     toQColor(panel_.Font.Color), toQColor(panel_.Color), panel_.BevelOuter});
}

std::optional<QColor> PanelWidget::textColour() const { return look_.colour; }

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look_.fill);
  // bvNone gets no edge; bvLowered passes true, any other bevel false.
  if (look_.bevel != TBevelCut::bvNone) drawEdge(p, rect(), look_.bevel == TBevelCut::bvLowered);
  p.setFont(look_.font);
  p.setPen(*textColour());
  p.drawText(rect(), Qt::AlignCenter, look_.caption);
}
