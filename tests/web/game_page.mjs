// The game in a browser tab as a child meets it: opened from the local server, read off the page
// and the screen, answered with the mouse or a finger. One headless browser serves every test of
// the run; each game gets a browser context of its own (its own storage and service worker).
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchChromium } from '../../tools/headless_chromium.mjs';
import { launchFirefox } from '../../tools/headless_firefox.mjs';
import { serveSite } from '../../tools/serve_site.mjs';
import { Game, kDesktop } from '../../tools/web_game.mjs';
import { decodePng } from './png.mjs';

export { boardPainted, kAnswerTiles, kBoardTiles } from '../../tools/web_game.mjs';

export const kRepo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const kSiteFolder = process.env.KELMORA_WEB_SITE || path.join(kRepo, 'build-web/site');

// The client area lies under the menu bar; the picture under the board.
export const kMenuBar = 19;
export const kPicture = { left: 29, top: 68, width: 320, height: 320 };

// The engine the tests run in: Chromium, or Firefox with KELMORA_BROWSER=firefox.
export const kEngine = process.env.KELMORA_BROWSER || 'chromium';
// Chromium without its back-forward cache: see launchChromium.
const kLaunch = { chromium: () => launchChromium({ backForwardCache: false }), firefox: launchFirefox };
if (!kLaunch[kEngine]) throw new Error(`KELMORA_BROWSER=${kEngine}: no such engine (chromium or firefox)`);

// A test that needs what only Chromium offers is skipped in Firefox, saying why.
export function onlyInChromium(why) {
  return { skip: kEngine !== 'chromium' && `Firefox ${why}` };
}

let running = null;
after(async () => {
  if (running) await (await running).close();
});

export async function browser() {
  running ??= kLaunch[kEngine]();
  return (await running).browser;
}

// Serves the site while the tests of the surrounding suite run.
export function servedDuringSuite() {
  let site = null;
  before(async () => {
    site = await serveSite(kSiteFolder);
  });
  after(() => site?.stop());
  return {
    get url() {
      return site.url;
    },
  };
}

// Serves a folder while the test `t` runs, with serveSite's options.
export async function servedDuringTest(t, folder, options) {
  const site = await serveSite(folder, 0, options);
  t.after(() => site.stop());
  return site;
}

// A copy of the site in a folder of its own, removed when the test `t` ends.
export async function copyOfSite(t) {
  const folder = await mkdtemp(path.join(os.tmpdir(), 'kelmora-site-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  await cp(kSiteFolder, folder, { recursive: true });
  return folder;
}

// A page in a browser context of its own, closed after the test, and the address of the site served
// for it, whose requests each go through `route`, which lets them through (`continue()`), holds them
// back or answers them (`respond({ status, body })`). They are routed at the server, which sees the
// requests of the game's worker as it sees the page's.
export async function routedPage(t, route) {
  const site = await servedDuringTest(t, kSiteFolder, {
    host(request, response, serve) {
      route({
        url: () => new URL(request.url, site.url).href,
        continue: serve,
        respond: ({ status, body }) => response.writeHead(status).end(body),
      });
      return true;
    },
  });
  const context = await (await browser()).createBrowserContext();
  t.after(() => context.close());
  return { page: await context.newPage(), url: site.url };
}

// Opens the site in a fresh browser context and waits for the first painted board. The context is
// closed when the test `t` ends.
export async function openGame(t, url, viewport = kDesktop) {
  const context = await (await browser()).createBrowserContext();
  t.after(() => context.close());
  const game = new Game(await context.newPage());
  await game.visit(url, viewport);
  return game;
}

// Starts recording the looks of a control: whether it shows and the colour of its caption, each
// time the page has changed it. Changes are seen as the page makes them, one timer tick at a time,
// so a busy machine that skips frames does not hide a step of a blink.
export async function watch(game, id) {
  const recording = await game.page.evaluateHandle((watched) => {
    const e = document.getElementById(watched);
    const r = { looks: [], observer: null };
    const record = () => {
      const look = {
        time: performance.now(),
        shown: e.checkVisibility({ visibilityProperty: true }),
        colour: getComputedStyle(e).color,
      };
      const last = r.looks.at(-1);
      if (!last || last.shown !== look.shown || last.colour !== look.colour) r.looks.push(look);
    };
    record();
    r.observer = new MutationObserver(record);
    r.observer.observe(e, { attributes: true, childList: true, characterData: true, subtree: true });
    return r;
  }, id);
  return new Recording(game, recording);
}

// What the page shows now.
export async function screenOf(game) {
  return new Screen(decodePng(Buffer.from(await game.page.screenshot({ type: 'png' }))));
}

// How many times a recorded control went out of sight.
export function hides(looks) {
  return looks.filter((look, i) => i > 0 && looks[i - 1].shown && !look.shown).length;
}

class Recording {
  constructor(game, handle) {
    this.game = game;
    this.handle = handle;
  }

  // Waits until the control, after going out of sight at least once, has stayed shown (or out of
  // sight) for `ms`, longer than any step of a blink; the looks recorded.
  async settle(shown, ms = 500) {
    await this.game.waitFor(
      (r, wanted, still) => {
        const last = r.looks.at(-1);
        return r.looks.some((look) => !look.shown) && last.shown === wanted && performance.now() - last.time >= still;
      },
      this.handle,
      shown,
      ms,
    );
    return this.stop();
  }

  stop() {
    return this.handle.evaluate((r) => {
      r.observer.disconnect();
      return r.looks;
    });
  }
}

// A screenshot's pixels, read at page coordinates or at the client area's.
export class Screen {
  constructor({ width, height, rgba }) {
    Object.assign(this, { width, height, rgba });
  }

  at(x, y) {
    const i = (y * this.width + x) * 4;
    return [this.rgba[i], this.rgba[i + 1], this.rgba[i + 2]];
  }

  client(x, y) {
    return this.at(x, y + kMenuBar);
  }

  // The client area's box, RGBA rows.
  part(box) {
    const rows = [];
    for (let y = box.top; y < box.top + box.height; ++y) {
      const start = ((y + kMenuBar) * this.width + box.left) * 4;
      rows.push(this.rgba.subarray(start, start + box.width * 4));
    }
    return Buffer.concat(rows);
  }
}

export const kBuiltInPicture = 'art/first.jpg';

// Every picture the board can lie on, the built-in one and those of the site's Bin, drawn by the
// browser at 320 × 320 in a page of their own, once a run; the page then tells how far a part of
// the screen lies from each.
let picturePage = null;

async function drawPictures() {
  const files = [kBuiltInPicture];
  for (const name of await readdir(path.join(kSiteFolder, 'Bin/Image')).catch(() => [])) {
    files.push(`Bin/Image/${name}`);
  }
  const encoded = [];
  for (const file of files) {
    encoded.push({ file, base64: (await readFile(path.join(kSiteFolder, file))).toString('base64') });
  }
  const page = await (await browser()).newPage();
  await page.evaluate(
    async (all, width, height) => {
      window.pictures = await Promise.all(
        all.map(async ({ file, base64 }) => {
          const data = await (await fetch(`data:application/octet-stream;base64,${base64}`)).blob();
          const bitmap = await createImageBitmap(data);
          const g = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
          g.imageSmoothingQuality = 'high';
          g.drawImage(bitmap, 0, 0, width, height);
          return { file, rows: g.getImageData(0, 0, width, height).data };
        }),
      );
    },
    encoded,
    kPicture.width,
    kPicture.height,
  );
  return page;
}

// The pictures by how far the client area's box of the screen lies from them, nearest first, as
// the mean difference of a colour channel (0 the same, 255 the opposite).
async function picturesNear(game, screen, box) {
  // Opened, the pictures' page comes to the front; the game's goes back there, since a browser
  // slows the timers of a page behind (Firefox to one tick a second) and the game's blinks with them.
  picturePage ??= drawPictures().then(async (page) => {
    await game.page.bringToFront();
    return page;
  });
  return (await picturePage).evaluate(
    async (base64, b, picture) => {
      const data = await fetch(`data:application/octet-stream;base64,${base64}`);
      const shown = new Uint8Array(await data.arrayBuffer());
      return window.pictures
        .map(({ file, rows }) => {
          let sum = 0;
          for (let y = 0; y < b.height; ++y) {
            for (let x = 0; x < b.width; ++x) {
              const i = ((b.top + y - picture.top) * picture.width + (b.left + x - picture.left)) * 4;
              const j = (y * b.width + x) * 4;
              for (let c = 0; c < 3; ++c) sum += Math.abs(shown[j + c] - rows[i + c]);
            }
          }
          return { file, difference: sum / (b.width * b.height * 3) };
        })
        .sort((p, q) => p.difference - q.difference);
    },
    screen.part(box).toString('base64'),
    box,
    kPicture,
  );
}

// The inside of a tile, in the client area: the part a hover or focus frame never covers.
async function insideOf(game, id) {
  const box = await (await game.page.$(`#${id}`)).boundingBox();
  const windowBox = await (await game.page.$('#window')).boundingBox();
  const inset = 8;
  return {
    left: Math.round(box.x - windowBox.x) + inset,
    top: Math.round(box.y - windowBox.y) - kMenuBar + inset,
    width: Math.round(box.width) - 2 * inset,
    height: Math.round(box.height) - 2 * inset,
  };
}

// A picture drawn by the page differs from the same file drawn here by a few steps a channel at
// most; a tile's pale face or another picture lies tens of steps away.
const kSamePicture = 8;
const kGreen = 'rgb(0, 128, 0)';

// Checks that the client area's box shows one of the pictures; which one.
export async function assertShowsPicture(game, box, what) {
  const [nearest] = await picturesNear(game, await screenOf(game), box);
  assert.ok(
    nearest.difference <= kSamePicture,
    `${what} shows no picture: the nearest, ${nearest.file}, differs by ${nearest.difference.toFixed(1)}`,
  );
  return nearest.file;
}

// Answers right and checks the tile's green blink and the picture it leaves uncovered; which one.
export async function answerAndSeeThePicture(game) {
  const { quotient, text } = await game.problem();
  const tile = await game.tileWithCaption(quotient);
  const inside = await insideOf(game, tile);
  const watching = await watch(game, tile);
  await game.click(tile);
  const looks = await watching.settle(false);
  assert.ok(looks.some((l) => l.shown && l.colour === kGreen), 'the caption never showed green');
  assert.equal(hides(looks), 3, 'the tile did not blink three times');
  assert.notEqual(await game.text('Panel1'), text, 'the problem stayed');
  return assertShowsPicture(game, inside, `${tile}'s place`);
}
