// TMemo's widget: two read-only lines on a plain background, without border or bevel.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "desktop/qt/control_widget.h"

class MemoWidget : public ControlWidget {
 public:
  MemoWidget(TMemo& memo, InputRules& input, QWidget* parent);
  void sync() override;
  std::optional<QColor> textColour() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QString first;
    QString second;
    QFont font;
    QColor colour;
    QColor fill;
    bool centred = false;
    bool operator==(const Look&) const = default;
  };

  TMemo& memo_;
  Look look_;
};
