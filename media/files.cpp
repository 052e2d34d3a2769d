// Showing a picture file under the board and playing a sound file, each only when the file exists.
#include <cmath>

#include "board/form.h"

void TForm1::ShowPictureFile(const std::string& name) {
  const std::string path = services_.files.locate(name);
  if (!services_.files.isFile(path)) return;
  // The loader returns a complete new picture or throws, so a bad file leaves the old one on show.
  Image1.Picture =
      services_.pictures.loadFile(path, static_cast<int>(std::lround(Image1.Width * PictureScale)),
                                  static_cast<int>(std::lround(Image1.Height * PictureScale)));
}

void TForm1::PlaySoundFile(const std::string& name) {
  if (!services_.files.isFile(services_.files.locate(name))) return;
  MediaPlayer1.FileName = name;
  MediaPlayer1.Open();
  MediaPlayer1.Play();
}
