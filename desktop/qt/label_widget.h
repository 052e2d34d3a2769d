// TLabel's widget: a transparent caption; AutoSize labels are as wide as their text.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

#include "desktop/qt/control_widget.h"

class LabelWidget : public ControlWidget {
 public:
  LabelWidget(TLabel& label, InputRules& input, QWidget* parent);
  void sync() override;
  std::optional<QColor> textColour() const override;

 protected:
  QRect placement() const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QString caption;
    QFont font;
    QColor colour;
    bool centred = false;
    bool operator==(const Look&) const = default;
  };

  TLabel& label_;
  Look look_;
  mutable std::optional<int> captionWidth_;  // of look_'s caption in look_'s font, once measured
};
