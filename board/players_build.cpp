// The players' build of a session: the view's own random source, and nothing added.
#include "board/build.h"

RandomSource& dealingRandom(RandomSource& viewRandom) { return viewRandom; }

void sessionAttached(GameSession&, FormView&) {}
