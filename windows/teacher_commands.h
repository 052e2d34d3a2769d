// What a teacher runs instead of a game, from a shortcut or the command prompt, as on the desktop:
//
//   kelmora.exe --report           writes report.html and report.csv into %APPDATA%\Kelmora and
//                                  opens the page with the program Windows opens web pages with
//   kelmora.exe --erase NAME       erases the record of the child kept under NAME
//   kelmora.exe --erase-no-name    erases the record of play with no name
//   kelmora.exe --erase-all        erases every child's record
//
// The report is in the language of Windows' user interface (Russian, Ukrainian, or else English). A
// command that fails says why in a message box.
#pragma once

#include <optional>
#include <string>

#include "core/services.h"
#include "windows/windows_records.h"

// The program's exit status when the command line (without the program's name) asks for a
// teacher's command; none when it asks for a game.
std::optional<int> runTeacherCommand(const std::wstring& commandLine, WindowsRecords& records, UrlOpener& shell);
