// The children's records on Windows: one plain text file each in the user's %APPDATA%\Kelmora, and
// the teacher's setting beside them (settings.txt with the line "progress=keep").
#pragma once

#include <string>

#include "core/progress.h"

class WindowsRecords : public RecordStore {
 public:
  explicit WindowsRecords(std::wstring folder) : folder_(std::move(folder)) {}
  // %APPDATA%\Kelmora; the folder the program starts in when APPDATA is not set.
  static std::wstring dataFolder();

  const std::wstring& folder() const { return folder_; }
  // The teacher's setting: true when settings.txt in the folder has the line "progress=keep".
  bool keptOnThisDevice();

  std::vector<std::string> list() override;
  std::optional<std::string> read(const std::string& name) override;
  void append(const std::string& name, std::string_view text) override;
  void erase(const std::string& name) override;

 private:
  std::wstring path(const std::string& name) const;
  std::wstring folder_;
};

// The local time and a steady count of milliseconds, from Windows.
class WindowsProgressClock : public ProgressClock {
 public:
  std::int64_t steadyMilliseconds() override;
  std::string localDateTime() override;
};
