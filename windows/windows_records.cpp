// The record files through Win32's wide file calls, so that the user's folder may have any name.
#include "windows/windows_records.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "windows/system_error_text.h"
#include "windows/wide_text.h"

namespace {

// The game's own files in the folder, for list(): the records, not the settings or the report.
bool isRecordName(const std::wstring& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, L".txt") == 0 && name != L"settings.txt";
}

// Reads the last error, so it has to be called before CloseHandle or another call can replace that
// code.
RecordError failed(const std::string& what) {
  return RecordError(what + ": " + systemErrorText(GetLastError()));
}

}  // namespace

std::wstring WindowsRecords::dataFolder() {
  wchar_t appData[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
  // Zero means the variable is unset or empty; MAX_PATH or more means the value did not fit and
  // the buffer cannot be used. Either way the folder is a relative one.
  if (length == 0 || length >= MAX_PATH) return L"Kelmora";
  return std::wstring(appData, length) + L"\\Kelmora";
}

std::wstring WindowsRecords::path(const std::string& name) const { return folder_ + L"\\" + widen(name); }

bool WindowsRecords::keptOnThisDevice() {
  // With no readable settings file the text is empty, the loop does not run and the answer is
  // false.
  const std::string settings = read("settings.txt").value_or("");
  for (std::size_t start = 0; start < settings.size();) {
    // The last line may lack its line feed: find then gives npos, which min turns into the text's
    // end. In "a=1\r\nprogress=keep" the first line ends at 4, cut to 3 for the CR, and the second
    // runs from 5 to 18.
    std::size_t end = std::min(settings.find('\n', start), settings.size());
    const std::size_t next = end + 1;
    if (end > start && settings[end - 1] == '\r') --end;
    if (std::string_view(settings).substr(start, end - start) == "progress=keep") return true;
    start = next;
  }
  return false;
}

std::vector<std::string> WindowsRecords::list() {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder_ + L"\\*.txt").c_str(), &found);
  // A folder that does not exist yet simply has no records.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && isRecordName(found.cFileName))
      names.push_back(narrow(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::optional<std::string> WindowsRecords::read(const std::string& name) {
  HANDLE file = CreateFileW(path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text;
  char buffer[16384];
  DWORD got = 0;
  // At the end of the file ReadFile succeeds with no bytes, so this stays true; only a failed read
  // clears it, and the part read so far is then dropped.
  bool whole = true;
  while ((whole = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  if (!whole) return std::nullopt;
  return text;
}

void WindowsRecords::append(const std::string& name, std::string_view text) {
  // The folder is made by the first append; finding it there already is the usual case, not an
  // error.
  if (!CreateDirectoryW(folder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    throw failed(narrow(folder_));
  // Each write goes to the end of the file, so that what was there before stays whatever happens.
  HANDLE file = CreateFileW(path(name).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw failed(narrow(path(name)));
  DWORD written = 0;
  // Done means that every byte was taken and the file was flushed to the disk.
  const bool done = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size() && FlushFileBuffers(file);
  if (!done) {
    // Built before the handle is closed, since closing may change the last error it reports.
    const RecordError error = failed(narrow(path(name)));
    CloseHandle(file);
    throw error;
  }
  CloseHandle(file);
}

void WindowsRecords::erase(const std::string& name) {
  // A record or folder that is already gone counts as erased.
  if (!DeleteFileW(path(name).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND &&
      GetLastError() != ERROR_PATH_NOT_FOUND)
    throw failed(narrow(path(name)));
}

// Counts from the start of Windows, so changing the clock does not move it.
std::int64_t WindowsProgressClock::steadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

std::string WindowsProgressClock::localDateTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // The text takes 16 characters and its terminator; zero padding keeps the width, as in "09:05".
  char text[20];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute);
  return text;
}
