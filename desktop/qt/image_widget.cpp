// Pictures: the background and the picture under the board, drawn straight from their bitmaps.
#include "desktop/qt/image_widget.h"

#include <QPainter>

#include "desktop/qt/colors.h"

ImageWidget::ImageWidget(TImage& image, InputRules& input, QWidget* parent)
    : ControlWidget(image, input, parent), image_(image) {}

void ImageWidget::sync() {
  ControlWidget::sync();
  if (image_.Picture == shown_) return;
  shown_ = image_.Picture;
  picture_ = shown_ ? toQImage(*shown_) : QImage();
  // A picture covers the whole control, so nothing beneath it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), picture_);
}
