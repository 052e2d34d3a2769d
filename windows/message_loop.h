// The program's message loop, which decodes the picture held at start-up once the window's first
// frame is on screen.
#pragma once

#include "board/game_session.h"
#include "windows/main_window.h"
#include "windows/wic_pictures.h"

// Runs until the window has closed; the program's exit code.
int runMessageLoop(MainWindow& window, GameSession& game, WicPictureLoader& pictures);
