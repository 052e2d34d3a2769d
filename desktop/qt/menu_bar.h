// The menu bar: each item in its action's font, so that the default language can stand out in bold.
#pragma once

#include <QMenuBar>

class MenuBar : public QMenuBar {
 public:
  explicit MenuBar(QWidget* parent);

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
