// A plain QMenuBar lays out and draws every item in its own font; this one uses each action's font.
#include "desktop/qt/menu_bar.h"

#include <QAction>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The application's style, with menu bar items measured and drawn in the font of their option.
class ItemFontStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !item) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    painter->save();
    painter->setFont(item->font);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
  }

  // The bar measured the text in its own font; the item's font may be wider.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuBarItem && item) {
      const QString text = QString(item->text).remove(QLatin1Char('&'));
      result.rwidth() +=
          QFontMetrics(item->font).horizontalAdvance(text) - option->fontMetrics.horizontalAdvance(text);
    }
    return result;
  }
};

}  // namespace

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  auto* style = new ItemFontStyle;
  style->setParent(this);
  setStyle(style);
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  option->font = action->font().resolve(font());
}
