// kelmora-version-info: the version information of a program as Windows reads it for Explorer's
// Details tab and Task Manager, one "<name>TAB<value>" line for each string the tests look at.
//   kelmora-version-info <file.exe>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "windows/wide_text.h"

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  DWORD ignored = 0;
  std::vector<char> info(GetFileVersionInfoSizeW(argv[1], &ignored));
  if (info.empty() || !GetFileVersionInfoW(argv[1], 0, static_cast<DWORD>(info.size()), info.data()))
    return 1;
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                      &size) ||
      size < sizeof(Translation))
    return 1;
  wchar_t block[64];
  std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
  for (const wchar_t* name :
       {L"FileDescription", L"CompanyName", L"LegalCopyright", L"ProductName", L"FileVersion"}) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const bool found = VerQueryValueW(info.data(), (std::wstring(block) + name).c_str(),
                                      reinterpret_cast<void**>(&value), &length);
    std::printf("%s\t%s\n", narrow(name).c_str(), found ? narrow(value).c_str() : "");
  }
  return 0;
}
