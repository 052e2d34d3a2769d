// Kelmora's entry point: the desktop's services, the game on them, its Qt window and clock, and the
// event loop.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "art/builtin_art.h"
#include "board/game_session.h"
#include "board/input_rules.h"
#include "desktop/desktop_services.h"
#include "desktop/qt/colors.h"
#include "desktop/qt/main_window.h"
#include "desktop/qt/qt_clock.h"
#include "desktop/qt/qt_player_prompt.h"
#include "desktop/qt/teacher_commands.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // The taskbar groups the window under the installed menu entry, which bears this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KELMORA_APP_ID));
  // What Qt draws by itself (the menu bar, the error box) takes the controls' default font, so that
  // the window needs one font family only.
  QApplication::setFont(toQFont(TFont{}));

  DesktopServices services;
  if (const std::optional<int> status =
          runTeacherCommand(QApplication::arguments(), services.records, services.urls))
    return *status;
  GameSession game(services.all());
  // Progress is kept only when the course or the teacher's setting in the data folder says so.
  QtPlayerPrompt prompt([&game](const std::optional<std::string>& name) {
    game.dispatcher.run([&] { game.whoIsPlaying(name); });
  });
  game.keepProgress({services.records, prompt, services.progressClock, services.records.keptOnThisDevice()});
  // Pictures from files are decoded at the screen's density so they stay sharp on dense screens.
  game.form.PictureScale = app.primaryScreen()->devicePixelRatio();
  game.form.picture.Picture = firstPicture();
  game.form.background.Picture = backgroundPicture();
  // The input rules settle what the person did before the window draws it.
  InputRules input(game.form, game.dispatcher);
  MainWindow window(game.form, game.dispatcher, input);
  services.errorBox.setOwner(&window);
  prompt.setOwner(&window);
  window.setWindowIcon(QIcon(QPixmap::fromImage(toQImage(*iconPicture()))));
  QtClock clock(game.dispatcher);
  game.attach(window, clock);
  game.start();
  window.show();
  return QApplication::exec();
}
