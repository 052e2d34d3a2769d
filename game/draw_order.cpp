// A drawn group's places but its last get the group's other slots in a new order, each draw
// compared with the places before it from the group's first on and drawn again at the first equal
// one; the last place asks the last slot.
#include "game/draw_order.h"

#include <algorithm>

namespace {

void drawGroup(std::vector<int>& order, RandomSource& random, const DrawGroup& g) {
  const int n = g.last - g.first;
  for (int k = g.first; k < g.last; ++k) {
    order[k - 1] = random.Random(n) + 1;
    for (int j = g.first; j < k; ++j) {
      if (order[j - 1] == order[k - 1]) {
        order[k - 1] = random.Random(n) + 1;
        j = g.first - 1;  // compare again from the group's first place
      }
    }
  }
  order[g.last - 1] = n + 1;
  for (int k = g.first; k <= g.last; ++k) order[k - 1] += g.first - 1;
}

}  // namespace

std::vector<int> drawOrder(const DrawRule& rule, RandomSource& random) {
  int places = 0;
  for (const DrawGroup& g : rule) places = std::max(places, g.last);
  std::vector<int> order(static_cast<std::size_t>(places), 0);
  for (const DrawGroup& g : rule) {
    if (g.repeats == 0) {
      drawGroup(order, random, g);
      continue;
    }
    const int shift = g.first - g.repeats;
    for (int k = g.first; k <= g.last; ++k) order[k - 1] = order[k - 1 - shift] + shift;
  }
  return order;
}
