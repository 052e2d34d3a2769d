// Drawing the order a deal asks its round's problems in.
#pragma once

#include <vector>

#include "core/services.h"
#include "game/course.h"

// The slot each place asks, from place 1: order[p - 1] is the slot asked at place p.
std::vector<int> drawOrder(const DrawRule& rule, RandomSource& random);
