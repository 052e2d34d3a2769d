// Writes generated files, failing loudly: any error throws std::runtime_error naming the file.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

void writeFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);
void writeFile(const std::filesystem::path& path, std::string_view text);
// Creates the folder and its parents when missing.
void makeFolder(const std::filesystem::path& path);
