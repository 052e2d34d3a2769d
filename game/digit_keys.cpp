// The digit keys: 1 to 9 answer as a click on the first tile in tab order that shows that digit.
#include "board/form.h"

void TForm1::FormKeyPress(TObject* /*Sender*/, char Key) {
  if (Key < '1' || Key > '9') return;
  // The tab order runs through the answer tiles, then the border tiles; the border tiles take
  // answers only in the final.
  const int lastTile = Level == 9 ? kLastBorderTile : kLastAnswerTile;
  for (int i = kFirstAnswerTile; i <= lastTile; ++i) {
    TxpButton& tile = xpButton[i];
    if (!tile.Visible || !tile.Enabled || tile.Caption.size() != 1 || tile.Caption[0] != Key) continue;
    // As with a click, the tile takes the keyboard focus, then judges its answer.
    ActiveControl = &tile;
    if (tile.OnClick) tile.OnClick(&tile);
    return;
  }
}
