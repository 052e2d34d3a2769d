// Passes the address to the desktop (xdg-open on Linux) and does not wait for the browser.
#include "desktop/qt/qt_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

void QtUrlOpener::open(const std::string& url) {
  // A desktop without a browser is no error for the game.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
