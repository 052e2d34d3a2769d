// The teacher's report of the children's records: one printable HTML page that needs nothing but
// itself (no script, no request), and the same answers as CSV for a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/record_file.h"
#include "game/texts.h"

// The page, in `language`: for each child a grid of divisor by quotient with the first tries'
// accuracy and median time, the ten weakest facts, and the sessions by date (their problems and
// first-try accuracy). `made` is the local date and time the page was made, as the records write it.
std::string progressReportHtml(const std::vector<ChildRecord>& children, Language language,
                               std::string_view made);

// One row per answer, after a row of the column names:
//   name, session, course, dividend, divisor, quotient, chosen, right, first try, milliseconds,
//   tiles left
// right and first try are 1 or 0. UTF-8 with a byte-order mark and CRLF line ends, so that a
// spreadsheet opens Cyrillic names intact; a field with a comma, a quote or a line break is quoted.
std::string progressCsv(const std::vector<ChildRecord>& children);
