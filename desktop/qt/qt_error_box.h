// The real error box: a modal message box with the error icon and an OK button.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/services.h"

class QtErrorBox : public ErrorBox {
 public:
  // The window the box belongs to; it is made after the dispatcher that shows the box.
  void setOwner(QWidget* owner) { owner_ = owner; }
  void show(const std::string& title, const std::string& message) override;

 private:
  QPointer<QWidget> owner_;
};
