// TBevel's widget: a lowered box frame, transparent inside.
#pragma once

#include "desktop/qt/control_widget.h"

class BevelWidget : public ControlWidget {
 public:
  using ControlWidget::ControlWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
