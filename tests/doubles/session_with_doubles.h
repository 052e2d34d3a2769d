// The game's session over recording doubles of every seam: its window, its dispatcher, its state.
#pragma once

#include <utility>

#include "board/game_session.h"
#include "doubles/listed_files.h"
#include "doubles/recording_error_box.h"
#include "doubles/recording_picture_loader.h"
#include "doubles/recording_sound.h"
#include "doubles/recording_url_opener.h"

template <typename Random>
struct SessionWithDoubles {
  // The arguments go to the random source (a seed, for one).
  template <typename... Args>
  explicit SessionWithDoubles(Args&&... args) : random(std::forward<Args>(args)...) {}

  ListedFiles files;
  Random random;
  RecordingPictureLoader pictures;
  RecordingSound sound;
  RecordingUrlOpener urls;
  RecordingErrorBox errorBox;
  GameSession session{{files, random, pictures, sound, urls, errorBox}};
  Dispatcher& dispatcher = session.dispatcher;
  Form& form = session.form;

  const GameState& game() const { return session.game(); }
  const BoardState& board() const { return session.board(); }
};
