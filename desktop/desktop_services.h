// The desktop's seams, together: files on disk, libjpeg, SDL's sound, Qt's links and error box, the
// random source, and the records' folder and clock.
#pragma once

#include "core/random.h"
#include "core/view.h"
#include "desktop/qt/qt_error_box.h"
#include "desktop/qt/qt_url_opener.h"
#include "desktop/services/disk_files.h"
#include "desktop/services/disk_records.h"
#include "desktop/services/jpeg_loader.h"
#include "desktop/services/sdl_sound.h"
#include "desktop/services/system_progress_clock.h"

struct DesktopServices {
  DiskFiles files;
  SystemRandom random;
  JpegPictureLoader pictures;
  SdlSoundDevice sound;
  QtUrlOpener urls;
  QtErrorBox errorBox;
  DiskRecords records{DiskRecords::dataFolder()};
  SystemProgressClock progressClock;

  ViewServices all() { return {files, random, pictures, sound, urls, errorBox}; }
};
