// What a teacher runs from the command line instead of a game: the report, and erasing records.
//
//   kelmora --report             writes report.html and report.csv into the data folder and opens
//                                the page in the desktop's browser
//   kelmora --erase NAME         erases the record of the child kept under NAME
//   kelmora --erase-no-name      erases the record of play with no name
//   kelmora --erase-all          erases every child's record
//
// The report is in the language of the desktop (Russian, Ukrainian, or else English).
#pragma once

#include <QStringList>
#include <optional>

#include "core/services.h"
#include "desktop/services/disk_records.h"

// The program's exit status when `arguments` (the program's name first) ask for a teacher's
// command; none when they ask for a game.
std::optional<int> runTeacherCommand(const QStringList& arguments, DiskRecords& records, UrlOpener& urls);
