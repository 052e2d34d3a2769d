// Where the window goes on its screen.
#include "desktop/qt/placement.h"

#include <algorithm>

// Halves the space left over: 1000 wide less a framed 800 gives an offset of 100; negative space
// gives 0.
QPoint centredFramePosition(const QRect& available, const QSize& size, const QMargins& frame) {
  const QSize outer = size.grownBy(frame);
  return {available.left() + std::max(0, (available.width() - outer.width()) / 2),
          available.top() + std::max(0, (available.height() - outer.height()) / 2)};
}
