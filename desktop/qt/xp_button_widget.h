// TxpButton's widget: the flat, pale push button of the tiles and the Go button.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "desktop/qt/control_widget.h"

class XpButtonWidget : public ControlWidget {
 public:
  XpButtonWidget(TxpButton& button, Dispatcher& dispatcher, QWidget* parent);
  void sync() override;
  Spoken spoken() const override;
  void press() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Look {
    QString caption;
    QFont font;
    QColor colour;
    bool enabled = true;
    bool operator==(const Look&) const = default;
  };

  bool isDown() const { return (mouseDown_ && pointerInside_) || keyDown_; }
  void setState(bool& flag, bool value);

  TxpButton& button_;
  Look look_;
  bool mouseDown_ = false;      // the left button went down here and is still held
  bool pointerInside_ = false;  // while held: the pointer is over the button
  bool keyDown_ = false;        // Space or Enter went down while focused and is still held
  bool hovered_ = false;
};
