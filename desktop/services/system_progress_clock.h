// The desktop's time for the records: the system's steady clock, and the local date and time.
#pragma once

#include "core/progress.h"

class SystemProgressClock : public ProgressClock {
 public:
  std::int64_t steadyMilliseconds() override;
  std::string localDateTime() override;
};
