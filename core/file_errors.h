// The error box's texts for a file that is present but unusable, worded alike on every view: the
// game's own words first, then the reason the system or the server gives.
#pragma once

#include <string>

#include "core/sound_limit.h"

// A file that could not be opened, or that could be opened but not read.
inline std::string cannotOpenFile(const std::string& path, const std::string& reason) {
  return "Cannot open file \"" + path + "\". " + reason;
}
inline std::string cannotReadFile(const std::string& path, const std::string& reason) {
  return "Cannot read file \"" + path + "\". " + reason;
}

// A picture the JPEG decoder refuses, by the decoder's own error number.
inline std::string jpegErrorText(int code) { return "JPEG error #" + std::to_string(code); }

// A picture's file larger than the page holds while the browser decodes it (a sound's limit).
inline std::string pictureFileTooLargeMessage(const std::string& path) {
  return cannotOpenFile(path, "It is larger than " + std::to_string(kMaxSoundMiB) + " MiB.");
}
