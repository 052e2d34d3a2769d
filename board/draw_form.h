// The one place the form's controls are set: from the game's state and the board's, after every
// move and every tick. No rule reads a control back.
#pragma once

#include "board/animations.h"
#include "board/form.h"
#include "game/course.h"
#include "game/state.h"

void drawForm(Form& form, const Course& course, const GameState& game, const BoardState& board);

// A problem as the problem line writes it: "12 : 3 = ".
std::string problemText(const Problem& problem);
