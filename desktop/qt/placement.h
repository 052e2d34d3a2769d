// Where the window goes: its frame, title bar included, in the middle of the screen's free area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top left corner of the frame of a window whose inside is `size`, given the frame's margins
// round it, so that the frame stands centred in `available`. A window larger than the area keeps
// its title bar on the screen: the frame then starts at the area's top left.
QPoint centredFramePosition(const QRect& available, const QSize& size, const QMargins& frame);
