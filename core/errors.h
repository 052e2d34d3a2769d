// The errors of a file that is present but unusable; the dispatcher shows their message in the
// error box. Each names what failed: a file that cannot be read or is too large, a picture, a sound.
#pragma once

#include <stdexcept>
#include <string>

// A file that is present but cannot be read, or holds more than any view takes in.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture the JPEG decoder refuses: "JPEG error #<decoder's number>".
class PictureError : public FileError {
 public:
  using FileError::FileError;
};

// A sound that cannot be opened or played.
class SoundError : public FileError {
 public:
  using FileError::FileError;
};
