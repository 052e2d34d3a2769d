// TGauge's widget: a vertical bar filled from the bottom in proportion to the gauge's progress.
#pragma once

#include <QColor>

#include "desktop/qt/control_widget.h"

class GaugeWidget : public ControlWidget {
 public:
  GaugeWidget(TGauge& gauge, InputRules& input, QWidget* parent);
  void sync() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    int percent = 0;
    QColor fill;
    bool operator==(const Look&) const = default;
  };

  TGauge& gauge_;
  Look look_;
};
