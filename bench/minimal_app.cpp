// The yardstick for the start-up and memory benchmarks: the smallest Qt Widgets program of the
// game window's shape, a menu bar of three items over 379 x 462 with 26 buttons and a few labels.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "bench/window_shape.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  for (const char* item : {"Українська", "Русский", "English"})
    window.menuBar()->addAction(QString::fromUtf8(item));

  auto* client = new QWidget(&window);
  client->setFixedSize(379, 462);
  window.setCentralWidget(client);
  for (std::size_t i = 0; i < window_shape::kButtons.size(); ++i) {
    const window_shape::Box& b = window_shape::kButtons[i];
    auto* button = new QPushButton(QString::number(i + 1), client);
    button->setGeometry(b.left, b.top, b.width, b.height);
  }
  const auto label = [client](const char* text, int left, int top) {
    auto* l = new QLabel(QString::fromUtf8(text), client);
    l->move(left, top);
  };
  label("12 : 3 = ", 49, 25);
  label("0", 11, 220);
  label("0", 360, 220);
  label("Download this and other programs on the site:", 44, 422);
  label("Site of developer:", 107, 434);

  window.setFixedSize(window.sizeHint());
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
