// The two footer links: their addresses are build settings; the captions show their host names.
#pragma once

#include <string>
#include <string_view>

#ifndef KELMORA_PUBLISHER_URL
#define KELMORA_PUBLISHER_URL "https://example.org/"
#endif
#ifndef KELMORA_DEVELOPER_URL
#define KELMORA_DEVELOPER_URL "https://example.net/"
#endif

inline constexpr std::string_view kPublisherUrl = KELMORA_PUBLISHER_URL;
inline constexpr std::string_view kDeveloperUrl = KELMORA_DEVELOPER_URL;

// "https://host:port/path" -> "host".
inline std::string hostOf(std::string_view url) {
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/:?#"));
  return std::string(url);
}
