// Kelmora's entry point: the real services, the window's data, its Qt view, and the event loop.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "art/builtin_art.h"
#include "board/form.h"
#include "core/dispatcher.h"
#include "core/random.h"
#include "desktop/qt/colors.h"
#include "desktop/qt/main_window.h"
#include "desktop/qt/qt_clock.h"
#include "desktop/qt/qt_error_box.h"
#include "desktop/qt/qt_url_opener.h"
#include "desktop/services/disk_files.h"
#include "desktop/services/jpeg_loader.h"
#ifdef KELMORA_CONFORMANCE
#include "tests/conformance/conformance_build.h"  // fixed draws and the state report of the test build
#endif
#include "desktop/services/sdl_sound.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // The taskbar groups the window under the installed menu entry, which bears this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KELMORA_APP_ID));
  // What Qt draws by itself (the menu bar, the error box) takes the controls' default font, so that
  // the window needs one font family only.
  QApplication::setFont(toQFont(TFont{}));

  DiskFiles files;
#ifdef KELMORA_CONFORMANCE
  ConformanceRandom random;
#else
  SystemRandom random;
#endif
  JpegPictureLoader pictures;
  SdlSoundDevice sound;
  QtUrlOpener urls;
  QtErrorBox errorBox;
  Dispatcher dispatcher(errorBox);
  dispatcher.Title = kApplicationTitle;

  TForm1 form(FormServices{files, random, pictures, sound, urls});
  // Pictures from files are decoded at the screen's density so they stay sharp on dense screens.
  form.PictureScale = app.primaryScreen()->devicePixelRatio();
  form.Image1.Picture = firstPicture();
  form.Image2.Picture = backgroundPicture();

  // The input rules settle what the person did before the window draws it.
  InputRules input(form, dispatcher);
  MainWindow window(form, dispatcher, input);
  errorBox.setOwner(&window);
  window.setWindowIcon(QIcon(QPixmap::fromImage(toQImage(*iconPicture()))));

  QtClock clock(dispatcher);
  clock.attach({&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4});
  dispatcher.afterEach([&] { window.sync(); });
  dispatcher.afterEach([&] { clock.reconcile(); });
#ifdef KELMORA_CONFORMANCE
  reportAfterEachEvent(form, dispatcher);
#endif

  dispatcher.run([&] { form.FormCreate(&form); });
  window.show();
  return QApplication::exec();
}
