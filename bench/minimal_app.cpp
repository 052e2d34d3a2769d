// The yardstick for the start-up and memory benchmarks: the smallest Qt Widgets program of the
// game window's shape, a menu bar of three items over 379 x 462 with 26 buttons and a few labels.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <array>

namespace {

struct Box {
  int left, top, width, height;
};

// The board's 25 tiles and the Go button, where the game has them.
constexpr std::array<Box, 26> kButtons = {{
    {80, 118, 73, 73},   {153, 118, 73, 73}, {226, 118, 73, 73}, {80, 191, 73, 73},  {153, 191, 73, 73},
    {226, 191, 73, 73},  {80, 264, 73, 73},  {153, 264, 73, 73}, {226, 264, 73, 73}, {29, 68, 51, 51},
    {299, 68, 51, 51},   {29, 337, 51, 51},  {299, 337, 50, 51}, {80, 68, 73, 51},   {153, 68, 73, 51},
    {226, 68, 73, 51},   {153, 337, 73, 51}, {80, 337, 73, 51},  {226, 337, 73, 51}, {29, 118, 51, 73},
    {29, 191, 51, 73},   {29, 264, 51, 73},  {299, 118, 51, 73}, {299, 191, 51, 73}, {298, 264, 51, 73},
    {133, 392, 113, 30},
}};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  for (const char* item : {"Українська", "Русский", "English"})
    window.menuBar()->addAction(QString::fromUtf8(item));

  auto* client = new QWidget(&window);
  client->setFixedSize(379, 462);
  window.setCentralWidget(client);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const Box& b = kButtons[i];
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
