// COM on the game's one thread, started when a picture or a link first needs it.
#pragma once

// Joins the calling thread to a single-threaded apartment once, left again when the program ends.
// Deferred to first use: starting COM costs Wine tens of milliseconds that the first frame need not wait.
void useComApartment();
