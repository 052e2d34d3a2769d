// Files of the Bin folder beside the page, fetched from its server and kept by the page.
#pragma once

#include <string>
#include <vector>

// The whole file, or an EPlatformError with the server's reason ("Cannot open file ...") when it
// answered other than with the file. Suspends the running handler until the bytes are in.
std::vector<unsigned char> readPageFile(const std::string& path);
