// Functions of Windows' own DLLs that only some moments of the game need (a sound, a link, a picture, a
// running timer), looked up at their first call, so that starting the program loads none of them.
#pragma once

#include <windows.h>

// The function `name` of the DLL `dll` in Windows' system folder, which is loaded at the first call
// and kept; nullptr where it cannot be loaded or has no such function.
FARPROC systemProcedure(const wchar_t* dll, const char* name);

template <class Function>
Function systemFunction(const wchar_t* dll, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(systemProcedure(dll, name)));
}
