// Files of the Bin folder beside the page, fetched from its server; the page holds each only until
// the game has what it needs from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/services.h"

// The server decides about letter case: the page cannot list its folders. A file is there when the
// server has it; asking may suspend the running handler while the page fetches, a few frames at
// most, and a file whose answer has not come by then is Coming.
class WebFiles : public FileStore {
 public:
  FileAnswer find(const std::string& path) override;
  // The course of the page's link for the Bin folder's course file: a class link names the course
  // that a course file names on the desktop. None when the link names none, and for any other file.
  std::optional<std::string> readText(const std::string& path, std::size_t most) override;

  std::string linkCourse;  // what the page's link says after its "#"
};

// What the page has of a file the game has asked for.
struct PageFile {
  enum class State { Absent, OnItsWay, Bytes, Unreadable };
  State state = State::Absent;
  std::vector<unsigned char> bytes;  // the file's first bytes, or all of them when `whole`
  bool whole = false;
  std::string reason;  // the server's reason, when unreadable
};

// At most the first `most` bytes of the file, as the page has it now; never waits.
PageFile readPageFile(const std::string& path, std::size_t most);
