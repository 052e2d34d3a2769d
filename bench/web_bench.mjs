// The browser build's figures, in headless Chromium from the local server, each beside its
// reference: the time from navigation to the first painted board against a static page of the same
// shape, what is downloaded before that board (gzip), and the reveal and the deal-in on screen
// against their nominal lengths.
//
//   node bench/web_bench.mjs SITE_FOLDER [RUNS]     (RUNS: 9 at least, 21 by default)
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { Game, kDesktop } from '../tools/web_game.mjs';
import { median } from './median.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));

// One line of figures: what, how much, and what that is against its reference.
function line(what, amount, unit, comparison = '') {
  console.log(`  ${what.padEnd(40)} ${amount.toFixed(1).padStart(8)} ${unit}${comparison && `   ${comparison}`}`);
}

function against(value, reference, name, goal) {
  const ratio = value / reference;
  return `${ratio.toFixed(2)} x ${name} (goal: at most ${goal.toFixed(2)} x) ${ratio <= goal ? 'met' : 'MISSED'}`;
}

// A page in a fresh browser context (nothing cached, no service worker yet), with a probe that
// notes the time of the first frame in which the page shows its window.
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kDesktop);
  await page.evaluateOnNewDocument(() => {
    const look = (time) => {
      if (document.querySelector('#window.shown')) window.kelmoraPaintedAt = time;
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  return { context, page };
}

// Milliseconds from navigation to the first painted board, and the responses received by then.
async function firstBoard(browser, url) {
  const { context, page } = await freshPage(browser);
  const responses = [];
  page.on('response', (r) => responses.push(r));
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.kelmoraPaintedAt !== undefined, { timeout: 30000 });
    const ms = await page.evaluate(() => window.kelmoraPaintedAt);
    const received = [], missing = [];
    for (const r of responses) {
      if (r.status() === 200) received.push({ url: r.url(), gzip: gzipSync(await r.buffer()).length });
      else missing.push(r.url());
    }
    return { ms, received, missing };
  } finally {
    await context.close();
  }
}

async function startUp(browser, site, bare, runs) {
  const subjects = [
    { name: 'static page of the same shape', url: site.url + 'web_reference.html', ms: [] },
    { name: 'the game, demo Bin', url: site.url, ms: [] },
    { name: 'the game, without Bin', url: bare.url, ms: [] },
  ];
  // Taken in turns, so that a busy moment of the machine falls on all alike.
  for (let run = 0; run < runs; ++run) {
    for (const s of subjects) {
      const { ms, missing } = await firstBoard(browser, s.url);
      if (s === subjects[0] && missing.length) throw new Error(`the static page misses ${missing.join(', ')}`);
      s.ms.push(ms);
    }
  }
  const reference = median(subjects[0].ms);
  console.log(`Navigation to the first painted board (median of ${runs} runs each, nothing cached):`);
  for (const s of subjects) {
    const m = median(s.ms);
    line(s.name, m, 'ms', s === subjects[0] ? '' : against(m, reference, 'the static page', 1.5));
  }
}

async function download(browser, siteWithoutBin) {
  const { received } = await firstBoard(browser, siteWithoutBin.url);
  const kb = (files) => files.reduce((sum, f) => sum + f.gzip, 0) / 1024;
  // The page carries the view's script and style, so it counts with the script and the wasm.
  const code = received.filter((f) => /(\.(js|wasm|html)|\/)$/.test(new URL(f.url).pathname));
  console.log('Downloaded before the first painted board, without Bin (gzip -6 of each file):');
  for (const f of received) line(`  ${new URL(f.url).pathname}`, f.gzip / 1024, 'KB');
  line('the page, script and wasm', kb(code), 'KB', against(kb(code), 150, '150 KB', 1));
  line('everything', kb(received), 'KB', against(kb(received), 400, '400 KB', 1));
}

// What the service worker fetches to keep, in the background of the first visit.
async function kept(siteFolder) {
  const worker = await readFile(path.join(siteFolder, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/const kSiteFiles = (\[.*?\]);/s)[1]);
  let gzip = 0;
  for (const file of files.filter((f) => !f.endsWith('/'))) {
    gzip += gzipSync(await readFile(path.join(siteFolder, file))).length;
  }
  line('kept by the service worker', gzip / 1024, 'KB', `(${files.length} files, fetched once at the first visit)`);
}

// One perfect round and its Go button, watched frame by frame: when the ninth tile went for good
// and when the praise showed (the reveal), when the praise went and when the last tile of the deal
// came (the deal-in, whose last tick then changes the picture beneath the tiles).
async function animations(browser, site, runs) {
  const reveal = [], dealIn = [], revealRepaints = [], dealRepaints = [];
  for (let run = 0; run < runs; ++run) {
    const { context, page } = await freshPage(browser);
    try {
      const game = new Game(page);
      await game.visit(site.url);
      for (let answered = 0; answered < 8; ++answered) {
        const before = await game.text('Panel1');
        await game.answer();
        await game.waitFor((was) => document.getElementById('Panel1').innerText !== was, before);
      }
      const { quotient } = await game.problem();
      const last = await game.tileWithCaption(quotient);
      const frames = await page.evaluateHandle((lastTile) => {
        const seen = (id) => document.getElementById(id).checkVisibility({ visibilityProperty: true });
        const f = [];
        // The board's changes, as the browser reports its batches of changes to the window.
        let changes = 0;
        new MutationObserver(() => ++changes).observe(document.getElementById('window'),
          { attributes: true, childList: true, characterData: true, subtree: true });
        const record = (time) => {
          const now = { time, last: seen(lastTile), praise: seen('Memo1'), dealt: seen('xpButton20') };
          f.push({ ...now, repaints: changes });
          const over = now.dealt && !now.praise && f.some((x) => x.praise);
          if (!over && f.length < 2000) requestAnimationFrame(record);
        };
        requestAnimationFrame(record);
        return f;
      }, last);
      await game.click(last);
      await game.waitFor(() => document.getElementById('Memo1').checkVisibility({ visibilityProperty: true }));
      await game.click('xpButton26');
      await game.waitFor((f) => f.at(-1).dealt && !f.at(-1).praise, frames);
      const f = await frames.jsonValue();
      const gone = f.findLastIndex((x, i) => i > 0 && f[i - 1].last && !x.last);
      const praised = f.findIndex((x) => x.praise);
      const go = f.findIndex((x, i) => i > praised && !x.praise);
      const dealt = f.findIndex((x, i) => i > go && x.dealt);
      reveal.push(f[praised].time - f[gone].time);
      revealRepaints.push(f[praised].repaints - f[gone].repaints);
      dealIn.push(f[dealt].time - f[go].time);
      dealRepaints.push(f[dealt].repaints - f[go].repaints);
    } finally {
      await context.close();
    }
  }
  console.log(`Animations on screen, first to last frame (median of ${runs} rounds):`);
  const row = (what, ms, nominal, repaints) => {
    const ratio = against(median(ms), nominal, `the nominal ${nominal} ms`, 1.1);
    line(what, median(ms), 'ms', `${ratio}   (${median(repaints)} board changes)`);
  };
  row('reveal (51 x 10 ms)', reveal, 510, revealRepaints);
  row('deal-in to the last tile (25 x 50 ms)', dealIn, 1250, dealRepaints);
}

async function main() {
  const [siteFolder, runsText = '21'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!siteFolder || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web_bench.mjs SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  // The site with the reference page beside it, and the same without Bin.
  const work = await mkdtemp(path.join(os.tmpdir(), 'kelmora-web-bench-'));
  const withBin = path.join(work, 'site'), withoutBin = path.join(work, 'site-without-bin');
  await cp(siteFolder, withBin, { recursive: true });
  const art = await readdir(path.join(siteFolder, 'art'));
  const picture = (name) => `art/${art.find((file) => file.startsWith(`${name}.`))}`;
  const reference = (await readFile(path.join(kHere, 'web_reference.html'), 'utf8'))
    .replace('@BACKGROUND@', picture('background'))
    .replace('@FIRST_PICTURE@', picture('first'));
  await writeFile(path.join(withBin, 'web_reference.html'), reference);
  await cp(siteFolder, withoutBin, { recursive: true, filter: (source) => path.basename(source) !== 'Bin' });
  const chromium = await launchChromium();
  const site = await serveSite(withBin), bare = await serveSite(withoutBin);
  try {
    await startUp(chromium.browser, site, bare, runs);
    await download(chromium.browser, bare);
    await kept(withoutBin);
    await animations(chromium.browser, site, runs);
  } finally {
    await site.stop();
    await bare.stop();
    await chromium.close();
    await rm(work, { recursive: true, force: true });
  }
}

await main();
