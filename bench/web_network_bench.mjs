// The browser build on real networks and with large files, in headless Chromium: on a fast link and
// over a slow link (800 kbit/s, 300 ms before each answer), on the first visit and the next, how
// long each tap takes to show its judgement on screen and how long the ninth right answer takes to bring the praise, against the
// same on a fast link in the same run; and the renderer's memory with 26 camera photos in Bin
// against its memory with the demo Bin.
//
//   node bench/web_network_bench.mjs SITE_FOLDER [RUNS [network|memory [PRESS_MS]]]
//
// RUNS: 3 by default. PRESS_MS: how long each tap holds the button down, 0 by default (a click as
// a script makes it; a child's press lasts about 80 ms).
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { Game, kDesktop } from '../tools/web_game.mjs';
import { median } from './median.mjs';
import { rendererMemory } from './renderers.mjs';

const kSlowLink = { bitsPerSecond: 800_000, delayMs: 300 };
const kGreen = 'rgb(0, 128, 0)';

function line(what, amount, unit, comparison = '') {
  console.log(`  ${what.padEnd(46)} ${amount.toFixed(1).padStart(8)} ${unit}${comparison && `   ${comparison}`}`);
}

function goal(value, most, what) {
  return `(goal: at most ${most} ${what}) ${value <= most ? 'met' : 'MISSED'}`;
}

// Taps the right answer; the milliseconds from the tap to the frame that paints its green caption
// (the browser's next frame once the caption has changed), and to the praise when the tap ends the
// round.
async function tapRight(game, last, pressMs) {
  const { quotient } = await game.problem();
  const tile = await game.tileWithCaption(quotient);
  const timed = game.page.evaluate((id, green, waitPraise) => new Promise((done) => {
    const el = document.getElementById(id);
    const praise = document.getElementById('Memo1');
    let tapped = null;
    el.addEventListener('pointerdown', () => { tapped = performance.now(); }, { once: true, capture: true });
    let painted = null;
    const check = () => {
      if (tapped === null) return;
      if (painted === null && getComputedStyle(el).color === green) {
        painted = new Promise((frame) => requestAnimationFrame(() => frame(performance.now() - tapped)));
      }
      const praised = praise.checkVisibility({ visibilityProperty: true });
      if (painted !== null && (!waitPraise || praised)) {
        observer.disconnect();
        const praisedAt = performance.now() - tapped;
        painted.then((judged) => done({ judged, praised: praisedAt }));
      }
    };
    const observer = new MutationObserver(check);
    observer.observe(document.getElementById('window'), { attributes: true, childList: true, characterData: true, subtree: true });
  }), tile, kGreen, last);
  const { x, y } = await game.centreOf(tile);
  await game.page.mouse.click(x, y, { delay: pressMs });
  const times = await timed;
  if (!last) await game.waitFor((id) => !document.getElementById(id).checkVisibility(), tile);
  return times;
}

// One round answered right: every tap's judgement time, and the ninth's time to the praise.
async function round(game, pressMs) {
  const judged = [];
  let praised = 0;
  for (let answered = 1; answered <= 9; ++answered) {
    const times = await tapRight(game, answered === 9, pressMs);
    judged.push(times.judged);
    if (answered === 9) praised = times.praised;
  }
  return { judged, praised };
}

async function slowLink(browser, folder, runs, pressMs) {
  const fast = await serveSite(folder);
  const slow = await serveSite(folder, 0, { slow: kSlowLink });
  const rows = { fast: [], fastAgain: [], cold: [], again: [] };
  try {
    for (let run = 0; run < runs; ++run) {
      for (const [name, again, site] of [['fast', 'fastAgain', fast], ['cold', 'again', slow]]) {
        const context = await browser.createBrowserContext();
        try {
          const game = new Game(await context.newPage());
          await game.page.setViewport(kDesktop);
          await game.page.goto(site.url);
          await game.page.waitForFunction(() => document.querySelector('#window.shown'), { timeout: 120000 });
          rows[name].push(await round(game, pressMs));
          await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 120000 });
          await game.page.reload();
          await game.page.waitForFunction(() => document.querySelector('#window.shown'), { timeout: 120000 });
          rows[again].push(await round(game, pressMs));
        } finally {
          await context.close();
        }
      }
    }
  } finally {
    await fast.stop();
    await slow.stop();
  }
  const reference = median(rows.fast.map((r) => r.praised));
  console.log(`Over a link of 800 kbit/s with 300 ms before each answer (${runs} rounds each, each press held ${pressMs} ms):`);
  const kinds = [['fast', 'fast link, first visit'], ['fastAgain', 'fast link, next visit'],
    ['cold', 'slow link, first visit'], ['again', 'slow link, next visit']];
  for (const [name, what] of kinds) {
    const all = rows[name].flatMap((r) => r.judged);
    line(`${what}: tap to its judgement on screen, median`, median(all), 'ms');
    line(`${what}: slowest tap to its judgement`, Math.max(...all), 'ms', name.startsWith('fast') ? '' : goal(Math.max(...all), 250, 'ms'));
    const praised = median(rows[name].map((r) => r.praised));
    const ratio = praised / reference;
    line(`${what}: ninth right answer to the praise`, praised, 'ms',
      name.startsWith('fast') ? '' : `${ratio.toFixed(2)} x the fast link ${goal(ratio, 1.3, 'x')}`);
  }
}

// Photos as a camera makes them, about 5 MiB each: 4000 x 3000 pixels, fine detail everywhere.
async function cameraPhotos(browser, folder) {
  const page = await browser.newPage();
  const base64 = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(4000, 3000);
    const g = canvas.getContext('2d');
    const pixels = g.createImageData(4000, 3000);
    let seed = 1;
    for (let i = 0; i < pixels.data.length; i += 4) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      const x = (i / 4) % 4000;
      pixels.data[i] = (x / 16 + (seed & 63)) & 255;
      pixels.data[i + 1] = ((i / 16000) + ((seed >> 6) & 63)) & 255;
      pixels.data[i + 2] = (seed >> 12) & 255 & 127;
      pixels.data[i + 3] = 255;
    }
    g.putImageData(pixels, 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  await page.close();
  const photo = Buffer.from(base64, 'base64');
  for (const n of [...Array(25).keys(), 26]) await writeFile(path.join(folder, `Bin/Image/${n}.jpg`), photo);
  return photo.length;
}

// One round played, then the page left until it has fetched all it fetches ahead.
async function memoryAfterRound(browser, site) {
  const context = await browser.createBrowserContext();
  try {
    const game = new Game(await context.newPage());
    await game.visit(site.url);
    await game.playPerfectRound();
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    await game.page.waitForNetworkIdle({ idleTime: 2000, timeout: 120000 });
    // What is still held, not what waits for the garbage collector: the page's and its worker's.
    for (const target of context.targets()) {
      if (!['page', 'service_worker'].includes(target.type())) continue;
      const session = await target.createCDPSession();
      await session.send('HeapProfiler.collectGarbage');
      await session.detach();
    }
    await new Promise((settle) => setTimeout(settle, 1000));
    return rendererMemory(browser);
  } finally {
    await context.close();
  }
}

async function memory(browser, siteFolder, runs) {
  const work = await mkdtemp(path.join(os.tmpdir(), 'kelmora-web-memory-'));
  try {
    const photos = path.join(work, 'photos');
    await cp(siteFolder, photos, { recursive: true });
    const size = await cameraPhotos(browser, photos);
    const demo = await serveSite(siteFolder);
    const large = await serveSite(photos);
    const mb = { demo: [], photos: [] };
    try {
      for (let run = 0; run < runs; ++run) {
        mb.demo.push(await memoryAfterRound(browser, demo));
        mb.photos.push(await memoryAfterRound(browser, large));
      }
    } finally {
      await demo.stop();
      await large.stop();
    }
    console.log(`The renderers' memory after a round, every Bin file fetched (PSS, median of ${runs}):`);
    line('demo Bin', median(mb.demo), 'MB');
    const ratio = median(mb.photos) / median(mb.demo);
    line(`26 camera photos of ${(size / 1048576).toFixed(1)} MiB`, median(mb.photos), 'MB',
      `${ratio.toFixed(2)} x the demo Bin ${goal(ratio, 1.3, 'x')}`);
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

async function main() {
  const [siteFolder, runsText = '3', part = 'all', pressText = '0'] = process.argv.slice(2);
  const runs = Number(runsText);
  const pressMs = Number(pressText);
  if (!siteFolder || !Number.isInteger(runs) || runs < 1 || !(pressMs >= 0)) {
    console.error('usage: node bench/web_network_bench.mjs SITE_FOLDER [RUNS [network|memory [PRESS_MS]]]');
    process.exit(2);
  }
  const chromium = await launchChromium();
  try {
    if (part !== 'memory') await slowLink(chromium.browser, siteFolder, runs, pressMs);
    if (part !== 'network') await memory(chromium.browser, siteFolder, runs);
  } finally {
    await chromium.close();
  }
}

await main();
