// Drives the game in a browser page as a player does: opens the site and waits for the first
// painted board, reads the problem off the problem panel, clicks or taps the tile that answers it.
// Used by the browser tests and the web benchmarks.

// The window at scale 1 from the top-left corner: the menu bar over the client area.
export const kDesktop = { width: 379, height: 481, deviceScaleFactor: 1 };
// Only a game that hangs takes this long.
export const kHang = 10000;

// The page shows its window once the game has drawn its first board; the frame after that one has
// painted it.
export async function boardPainted(page) {
  await page.waitForFunction(() => document.getElementById('window')?.classList.contains('shown'), { timeout: kHang });
  await page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => painted())));
}

const tileIds = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => `xpButton${first + i}`);
export const kAnswerTiles = tileIds(1, 9);
export const kBoardTiles = tileIds(1, 25);

export class Game {
  constructor(page) {
    this.page = page;
  }

  async visit(url, viewport = kDesktop) {
    await this.page.setViewport(viewport);
    await this.page.goto(url);
    await boardPainted(this.page);
  }

  async reload() {
    await this.page.reload();
    await boardPainted(this.page);
  }

  waitFor(predicate, ...args) {
    return this.page.waitForFunction(predicate, { timeout: kHang }, ...args);
  }

  text(id) {
    return this.page.$eval(`#${id}`, (e) => e.innerText);
  }

  shown(id) {
    return this.page.$eval(`#${id}`, (e) => e.checkVisibility({ visibilityProperty: true }));
  }

  async value(id) {
    return Number(await this.page.$eval(`#${id}`, (e) => e.getAttribute('aria-valuenow')));
  }

  // The problem on the problem panel, "12 : 3 = ", worked out.
  async problem() {
    const text = await this.text('Panel1');
    const parts = text.match(/^\s*(\d+) : (\d) =\s*$/);
    if (!parts) throw new Error(`the problem panel shows '${text}', not a problem`);
    const [dividend, divisor] = [Number(parts[1]), Number(parts[2])];
    return { text, dividend, divisor, quotient: dividend / divisor };
  }

  // The tile on show whose caption is `caption`, or null.
  tileWithCaption(caption, among = kBoardTiles) {
    return this.page.evaluate(
      (ids, wanted) =>
        ids.find((id) => {
          const e = document.getElementById(id);
          return e.checkVisibility({ visibilityProperty: true }) && e.innerText.trim() === wanted;
        }) ?? null,
      among,
      String(caption),
    );
  }

  async centreOf(id) {
    const box = await (await this.page.$(`#${id}`)).boundingBox();
    if (!box || box.width === 0 || box.height === 0) throw new Error(`${id} has no place on the page`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  async click(id) {
    const { x, y } = await this.centreOf(id);
    await this.page.mouse.click(x, y);
  }

  async tap(id) {
    const { x, y } = await this.centreOf(id);
    await this.page.touchscreen.tap(x, y);
  }

  // Works out the problem on show and clicks (or taps) its answer; the tile answered.
  async answer(how = 'click') {
    const { quotient, text } = await this.problem();
    const tile = await this.tileWithCaption(quotient);
    if (!tile) throw new Error(`no tile on show answers '${text}'`);
    await this[how](tile);
    return tile;
  }

  // An answer tile on show that does not answer the problem on show.
  async wrongTile() {
    const { quotient } = await this.problem();
    for (let n = 1; n <= 9; ++n) {
      const tile = n === quotient ? null : await this.tileWithCaption(n, kAnswerTiles);
      if (tile) return tile;
    }
    throw new Error('every wrong answer is gone');
  }


  // Answers the problems left in a round right, each as soon as it shows, and waits for the end
  // of the reveal: the praise over the problem panel.
  async playPerfectRound() {
    const left = 9 - (await this.value('Gauge2'));
    for (let answered = 1; answered <= left; ++answered) {
      const before = await this.text('Panel1');
      await this.answer();
      if (answered < left) await this.waitFor((was) => document.getElementById('Panel1').innerText !== was, before);
    }
    await this.waitFor(() => document.getElementById('Memo1').checkVisibility({ visibilityProperty: true }));
  }
}
