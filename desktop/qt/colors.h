// How the window's colours, fonts and pictures look in Qt: TColor to QColor, font names to installed fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "core/bitmap.h"
#include "core/controls.h"
#include "core/theme.h"

// 0x00BBGGRR to QColor.
inline QColor toQColor(TColor c) {
  c = plainColour(c);
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A colour of the game's theme.
inline QColor toQColor(Shade shade) { return toQColor(themeColour(shade)); }

// Arial and MS Sans Serif are not on a Linux desktop: their stand-in shows them.
inline QFont toQFont(const TFont& f) {
  QFont font(QString::fromStdString(faceWithoutWindowsFonts(f.Name)));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(f.Height);
  font.setBold(f.Bold);
  font.setUnderline(f.Underline);
  return font;
}

// The bitmap's packed RGB rows seen as a QImage, not copied: valid while the bitmap lives. A null
// image when the bitmap's bytes do not cover its size.
inline QImage toQImage(const Bitmap& b) {
  const std::span<const std::uint8_t> rows = b.rows();
  if (b.Width <= 0 || b.Height <= 0 ||
      rows.size() < static_cast<std::size_t>(b.Width) * static_cast<std::size_t>(b.Height) * 3) {
    return {};
  }
  return QImage(rows.data(), b.Width, b.Height, b.Width * 3, QImage::Format_RGB888);
}
