// Links open in the system's browser, through the shell.
#pragma once

#include "core/services.h"

class ShellUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url) override;
};
