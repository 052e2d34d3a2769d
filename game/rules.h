// The rules of the game as pure functions: a move on a state decides a list of events, and each
// event makes the next state. Randomness comes in as the random source a move may draw from; time
// comes in as the moves that end the window's animations.
//
// Whoever makes a move performs its events in order and evolves the state by each: a sound that
// cannot be played ends the move there, so that what it would have brought about does not happen;
// a picture that cannot be shown leaves the one before on show and the move goes on. Events that
// end in a follow-up (event::FollowedBy) are followed by its move, decided on the state they made.
#pragma once

#include <array>
#include <string>

#include "core/services.h"
#include "game/course.h"
#include "game/moves.h"
#include "game/state.h"

Events decide(const Course& course, const GameState& state, const Move& move, RandomSource& random);
GameState evolve(const Course& course, GameState state, const Event& event);
// The move a move's events end in, to be made once they are performed; null for none.
const Move* followUpOf(const Events& events);
// The opening dealt again, of a course that has just become this child's own: only while the first
// deal's first problem still waits for its first answer; nothing after that.
Events dealOpeningAgain(const Course& course, const GameState& state, RandomSource& random);

// What the state shows.
Problem problemOnShow(const GameState& state);
// The problems of the round on the board, each answered right once in a deal.
int problemsDealt(const Course& course, const GameState& state);
// The number a tile shows, 0 for none: an answer tile its own, a border tile the final's.
int tileNumber(const Course& course, const GameState& state, int tile);
// Whether a press of the Go button deals a round now.
bool goDeals(const Course& course, const GameState& state);
// The course is won, and the victory caption flashes from its sound on: the final answered through
// (even before its last blink ends) without a mistake, or with its misses asked again later, or the
// last round revealed in a course without the final.
bool courseWon(const Course& course, const GameState& state);
// The texts the window's own captions show: the chosen language's, or before a choice the start's.
const LanguageTexts& windowTexts(const GameState& state);
// The two lines of a message.
std::array<std::string, 2> linesOf(const Message& message);
