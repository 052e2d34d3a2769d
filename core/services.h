// The narrow seams between the game and the machine: one implementation each per view, doubles in
// tests. What else a view implements, and how it starts the game, is listed in core/view.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bitmap.h"

// What a store says of a path: it has a regular file there; it has none (a folder, a missing path);
// or it is still fetching the answer, over a slow link, and the file counts as there meanwhile.
enum class FileAnswer { Absent, Present, Coming };

// Where the game's files lie: a folder on disk, a site over HTTP.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The path under which the store has the file the game means by `name`, whose separators may be
  // written "\": the name with "/" separators when the store has nothing better, which is all a
  // store that finds a name whatever its letter case gives. Never throws but for memory.
  virtual std::string locate(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  }
  // Whether the store has a regular file at `path`; Coming only from a store that fetches its files
  // and has waited a few frames for the answer. Never throws.
  virtual FileAnswer find(const std::string& path) = 0;
  // The first `most` bytes of the regular file at `path`, as text; none when the store has no such
  // file, or cannot read it. Never throws but for memory.
  virtual std::optional<std::string> readText(const std::string& path, std::size_t most) = 0;
};

// Decodes a picture file and scales it to exactly width x height pixels, proportions not kept.
// Throws PictureError (or FileError when the file cannot be read at all).
//
// A loader may put a decode off: while the picture's file is still coming, or until the view's first
// frame is on screen. loadFile then checks what it can at once and hands back the picture at its
// size without its pixels, under a number of its own; the window shows the picture before it in its
// place meanwhile. Once the wait is over the view runs GameSession::decodeWaiting(number) through
// the dispatcher, which has the loader decode it there, throwing as loadFile would have; a number
// the loader no longer holds (the game let go of the picture) does nothing.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  virtual BitmapPtr loadFile(const std::string& path, int width, int height) = 0;
  // Decodes the picture put off under `number`, into the picture loadFile handed back.
  virtual void decodeWaiting(int number) { (void)number; }
};

// One sound at a time. open() closes what an earlier open left, decodes the file and throws
// SoundError when it cannot; play() starts it and returns at once.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual void open(const std::string& path) = 0;
  virtual void play() = 0;
};

// Hands an address to the desktop's browser without waiting; a failure says nothing.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
};

// Shows an error message in a box with an error icon and an OK button.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void show(const std::string& title, const std::string& message) = 0;
};

// The program's one pseudo-random generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Randomize() = 0;   // seed from the clock, once per run
  virtual int Random(int n) = 0;  // a whole number 0 .. n-1, each equally likely
};
