// Files of the Bin folder beside the page, fetched from its server and kept by the page.
#pragma once

#include <string>
#include <vector>

#include "core/services.h"

// The server decides about letter case: the page cannot list its folders. A file is there when the
// server has it; asking may suspend the running handler while the page fetches.
class WebFiles : public FileStore {
 public:
  std::string locate(std::string_view name) override;
  bool isFile(const std::string& path) override;
};

// The whole file, or an EPlatformError with the server's reason ("Cannot open file ...") when it
// answered other than with the file. Suspends the running handler until the bytes are in.
std::vector<unsigned char> readPageFile(const std::string& path);
