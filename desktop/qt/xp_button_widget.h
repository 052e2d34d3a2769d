// TxpButton's widget: the flat, pale push button of the tiles and the Go button.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "desktop/qt/control_widget.h"

class XpButtonWidget : public ControlWidget {
 public:
  XpButtonWidget(TxpButton& button, InputRules& input, QWidget* parent);
  void sync() override;
  std::optional<QColor> textColour() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Drawn as the data says: the pressed look, the hover frame and the focus as the input rules
  // leave them.
  struct Look {
    QString caption;
    QFont font;
    QColor colour;
    bool enabled = true;
    bool pressed = false;
    bool hovered = false;
    bool focused = false;
    bool operator==(const Look&) const = default;
  };

  TxpButton& button_;
  Look look_;
};
