// The teacher's report and erase commands on Windows: the core's page and CSV written as files, the
// page handed to the shell.
#include "windows/teacher_commands.h"

#include <windows.h>

#include "board/progress_book.h"
#include "game/progress_report.h"
#include "windows/system_error_text.h"
#include "windows/wide_text.h"

namespace {

// Runs one teacher's command and gives its exit status: 0 when it is done, 1 after a message box
// has said why not, and no value when the first word is none of the four commands.
// runTeacherCommand picks the command from the first word and hands it to report or erase, which
// both reach the records through ProgressBook. The failures they handle leave through failed.
Language windowsLanguage() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_RUSSIAN: return Language::Russian;
    case LANG_UKRAINIAN: return Language::Ukrainian;
    default: return Language::English;
  }
}

// Returns the exit status itself, so that a caller shows the reason and leaves in one statement.
// The box holds the program until it is closed.
int failed(const std::string& why) {
  MessageBoxW(nullptr, widen(why).c_str(), L"Kelmora", MB_OK | MB_ICONERROR);
  return 1;
}

// Writes the file whole, in place of what was there.
bool writeFile(const std::wstring& path, const std::string& content) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A write that succeeds but stores fewer bytes than asked counts as failed too.
  const bool done = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                    written == content.size();
  CloseHandle(file);
  return done;
}

int report(WindowsRecords& records, UrlOpener& shell) {
  const std::vector<ChildRecord> children = ProgressBook(records).records();
  // The result is not looked at: the folder is often there already, and one that cannot be made
  // shows when the page cannot be written in it.
  CreateDirectoryW(records.folder().c_str(), nullptr);
  const std::wstring page = records.folder() + L"\\report.html", csv = records.folder() + L"\\report.csv";
  for (const auto& [path, content] :
       {std::pair{page, progressReportHtml(children, windowsLanguage(), WindowsProgressClock().localDateTime())},
        std::pair{csv, progressCsv(children)}}) {
    // The first failure ends the report: a CSV that fails leaves the new page written but not
    // opened.
    if (!writeFile(path, content)) return failed(narrow(path) + ": " + systemErrorText(GetLastError()));
  }
  shell.open(narrow(page));
  return 0;
}

// Erases one child's record (`name`), or every record (none).
int erase(WindowsRecords& records, const std::optional<std::string>& name) {
  ProgressBook book(records);
  try {
    // An absent name and an empty one differ: absent erases everything, empty asks for the record
    // kept with no name.
    if (!name) book.eraseAll();
    else if (!book.eraseChild(*name)) return failed("No record is kept under \"" + *name + "\".");
  } catch (const RecordError& e) {
    return failed(e.what());
  }
  return 0;
}

// The command line's words after the first, unquoted: the name a teacher typed, maybe in quotes.
std::wstring rest(const std::wstring& line, std::size_t from) {
  const std::size_t first = line.find_first_not_of(L' ', from);
  if (first == std::wstring::npos) return L"";
  std::wstring word = line.substr(first, line.find_last_not_of(L' ') - first + 1);
  // Two characters at least, so that a lone quote is not taken for both the opening and the
  // closing one.
  if (word.size() >= 2 && word.front() == L'"' && word.back() == L'"') word = word.substr(1, word.size() - 2);
  return word;
}

}  // namespace

std::optional<int> runTeacherCommand(const std::wstring& commandLine, WindowsRecords& records, UrlOpener& shell) {
  // The whole first word is compared below, so "--erase-all" is not mistaken for "--erase"
  // followed by something.
  const std::wstring command = rest(commandLine, 0).substr(0, rest(commandLine, 0).find(L' '));
  if (command == L"--report") return report(records, shell);
  if (command == L"--erase-all") return erase(records, std::nullopt);
  if (command == L"--erase-no-name") return erase(records, std::string());
  if (command == L"--erase") {
    // 7 is the length of "--erase": from --erase "Anna B" the rest is Anna B, with its inner space
    // kept.
    const std::wstring name = rest(commandLine, commandLine.find(L"--erase") + 7);
    if (name.empty()) return failed("--erase needs the child's name.");
    return erase(records, narrow(name));
  }
  return std::nullopt;
}
