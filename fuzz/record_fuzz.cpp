// Fuzz target: any bytes as a child's record file, read as the report reads it and made into the
// report's page and CSV; every answer read back writes the line it was read from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/progress_report.h"
#include "game/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<ChildRecord> record = readRecord(text);
  if (!record) return 0;
  for (const SessionRecord& session : record->sessions)
    for (const AnswerRecord& answer : session.answers)
      if (readRecord(recordHeader("") + sessionLine("", "") + answerLine(answer))->sessions.at(0).answers.at(0) !=
          answer)
        __builtin_trap();
  progressReportHtml({*record}, Language::English, "");
  progressCsv({*record});
  return 0;
}
