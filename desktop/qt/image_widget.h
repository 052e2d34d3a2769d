// TImage's widget: the control's picture scaled to its rectangle.
#pragma once

#include <QImage>

#include "desktop/qt/control_widget.h"

class ImageWidget : public ControlWidget {
 public:
  ImageWidget(TImage& image, InputRules& input, QWidget* parent);
  void sync() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TImage& image_;
  BitmapPtr shown_;  // the bitmap `picture_` shows, not copied: held so that its pixels stay
  QImage picture_;
};
