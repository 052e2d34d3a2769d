// How the window's colours, fonts and pictures look in Qt: TColor to QColor, font names to installed fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "core/bitmap.h"
#include "core/controls.h"

// 0x00BBGGRR to QColor. The one system colour the window uses, clWindowText, is black.
inline QColor toQColor(TColor c) {
  if (c == clWindowText) return QColor(Qt::black);
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Arial and MS Sans Serif are not on a Linux desktop: Liberation Sans has Arial's metrics and is
// close enough to MS Sans Serif's widths for the captions to fit their controls.
inline QFont toQFont(const TFont& f) {
  const bool windowsSans = f.Name == "Arial" || f.Name == "MS Sans Serif";
  QFont font(windowsSans ? QStringLiteral("Liberation Sans") : QString::fromStdString(f.Name));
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
