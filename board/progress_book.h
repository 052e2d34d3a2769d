// The children's records in a view's record store: one text per child, named by the game
// ("player-1.txt", "player-2.txt", …; "player-0.txt" for play with no name), the child's name a
// line inside it (game/record_file.h). Used by the session to record, and by each view to show the
// report and to erase.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "game/record_file.h"

class ProgressBook {
 public:
  explicit ProgressBook(RecordStore& store) : store_(store) {}

  // The names of the children kept, in the order they were first kept; play with no name is none.
  std::vector<std::string> names();
  // Every child's record, in the same order, play with no name last.
  std::vector<ChildRecord> records();
  // The name of the text that keeps the record of `name` (none: play with no name), begun with its
  // header when the child is new. A name is the same child as a kept one when it is kept the same
  // (game/record_file.h keptName). Throws RecordError when a new text cannot be begun.
  std::string textOf(const std::optional<std::string>& name);
  // Adds lines at the end of a child's text. Throws RecordError.
  void append(const std::string& text, std::string_view lines) { store_.append(text, lines); }
  // Erases the record of the child kept under `name` (empty: play with no name); false when no
  // child is kept under it. Throws RecordError.
  bool eraseChild(std::string_view name);
  // Erases every record. Throws RecordError.
  void eraseAll();

 private:
  RecordStore& store_;
};
