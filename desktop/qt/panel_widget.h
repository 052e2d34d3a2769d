// TPanel's widget: a filled box with a one-pixel bevel and a centred caption.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "desktop/qt/control_widget.h"

class PanelWidget : public ControlWidget {
 public:
  PanelWidget(TPanel& panel, InputRules& input, QWidget* parent);
  void sync() override;
  std::optional<QColor> textColour() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QString caption;
    QFont font;
    QColor colour;
    QColor fill;
    TBevelCut bevel = TBevelCut::bvNone;
    bool operator==(const Look&) const = default;
  };

  TPanel& panel_;
  Look look_;
};
