// The real URL opener: the desktop's browser, through Qt.
#pragma once

#include "core/services.h"

class QtUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url) override;
};
