// A text of fixed capacity: assigning a longer one keeps its first N bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
 public:
  ShortString() = default;
  ShortString(std::string_view text) { *this = text; }  // NOLINT: converts like the string it models
  ShortString& operator=(std::string_view text) {
    text_.assign(text.substr(0, N));
    return *this;
  }
  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }
  char operator[](std::size_t i) const { return text_[i]; }
  bool operator==(std::string_view other) const { return text_ == other; }

 private:
  std::string text_;
};

using ShortString9 = ShortString<9>;
