// COM on the game's one thread, started when a picture or a link first needs it, from ole32 loaded
// then.
#pragma once

#include <windows.h>

// Joins the calling thread to a single-threaded apartment once, left again when the program ends.
// Deferred to first use: loading ole32 and starting COM cost Wine tens of milliseconds that the
// first frame need not wait.
void useComApartment();

// Makes an in-process COM object, in the apartment joined first.
HRESULT createComObject(REFCLSID type, REFIID wanted, void** object);
