// Shows a platform error and waits for OK; events keep flowing in the box's own loop.
#include "desktop/qt/qt_error_box.h"

#include <QMessageBox>

void QtErrorBox::show(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(message),
                  QMessageBox::Ok, owner_);
  box.exec();
}
