// The children's records on disk, in the data folder ($XDG_DATA_HOME/kelmora, by default
// ~/.local/share/kelmora), one plain text file each; and the teacher's setting kept beside them.
#pragma once

#include <filesystem>

#include "core/progress.h"

class DiskRecords : public RecordStore {
 public:
  explicit DiskRecords(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // $XDG_DATA_HOME/kelmora when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/kelmora.
  static std::filesystem::path dataFolder();

  const std::filesystem::path& folder() const { return folder_; }
  // The teacher's setting: true when settings.txt in the folder has the line "progress=keep".
  bool keptOnThisDevice() const;

  std::vector<std::string> list() override;
  std::optional<std::string> read(const std::string& name) override;
  void append(const std::string& name, std::string_view text) override;
  void erase(const std::string& name) override;

 private:
  std::filesystem::path folder_;
};
