// A desktop entry read as a launcher reads it: a key's value of the main group, and the Exec line
// split into the program and its arguments by the entry's own quoting rules.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// A key's value in the desktop entry's main group, its escapes (\s \n \t \r \\) read; empty when
// it is missing.
inline std::string entryValue(const std::filesystem::path& entry, const std::string& key) {
  std::ifstream in(entry);
  bool mainGroup = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('[')) mainGroup = line == "[Desktop Entry]";
    if (!mainGroup || !line.starts_with(key + "=")) continue;
    std::string value;
    for (std::size_t i = key.size() + 1; i < line.size(); ++i) {
      if (line[i] != '\\' || i + 1 == line.size()) {
        value += line[i];
        continue;
      }
      const char escaped = line[++i];
      value += escaped == 's'   ? ' '
               : escaped == 'n' ? '\n'
               : escaped == 't' ? '\t'
               : escaped == 'r' ? '\r'
                                : escaped;
    }
    return value;
  }
  return {};
}

// The Exec value as the arguments a launcher starts: split at blanks outside double quotes; inside
// them a backslash keeps the next of " ` $ \ as it is; %% is a percent sign. Throws on what the
// rules forbid (a field code this entry has no use for, an unclosed quote, a stray backslash).
inline std::vector<std::string> execArguments(const std::string& exec) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false, quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == '%') {
      if (i + 1 == exec.size() || exec[i + 1] != '%')
        throw std::runtime_error("a field code in Exec: " + exec);
      current += '%';
      ++i;
      inArgument = true;
    } else if (quoted && c == '\\') {
      if (i + 1 == exec.size() || std::string("\"`$\\").find(exec[i + 1]) == std::string::npos)
        throw std::runtime_error("a backslash before nothing it may escape in Exec: " + exec);
      current += exec[++i];
    } else if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if (c == ' ' && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (quoted) throw std::runtime_error("an unclosed quote in Exec: " + exec);
  if (inArgument) arguments.push_back(current);
  return arguments;
}
