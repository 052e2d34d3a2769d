// The window's data over recording doubles of every seam, its events run by a dispatcher.
#pragma once

#include <utility>

#include "board/form.h"
#include "doubles/listed_files.h"
#include "doubles/recording_error_box.h"
#include "doubles/recording_picture_loader.h"
#include "doubles/recording_sound.h"
#include "doubles/recording_url_opener.h"
#include "core/dispatcher.h"

template <typename Random>
struct FormWithDoubles {
  // The arguments go to the random source (a seed, for one).
  template <typename... Args>
  explicit FormWithDoubles(Args&&... args) : random(std::forward<Args>(args)...) {}

  ListedFiles files;
  Random random;
  RecordingPictureLoader pictures;
  RecordingSound sound;
  RecordingUrlOpener urls;
  RecordingErrorBox errorBox;
  Dispatcher dispatcher{errorBox};
  TForm1 form{FormServices{files, random, pictures, sound, urls}};
};
