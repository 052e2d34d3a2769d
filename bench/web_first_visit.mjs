// A first visit from a phone, as a child meets it: a 412 x 915 screen at density 2.6, a slow 4G link
// (150 ms, 1.6 Mbit/s) and a CPU four times slower, in headless Chromium from the local server. Saves
// what the screen shows at 0.5, 1, 1.5, 2.5 and 4 s as PNG files and says what each shows; then
// counts the bytes a first visit transfers, the whole Bin included, as the server sent them.
//
//   node bench/web_first_visit.mjs SITE_FOLDER [SCREENS_FOLDER]   (screens: build-web/first-visit)
import { mkdir, readdir, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { kCpuSlowdown, kLink, kPhone, phonePage } from './phone.mjs';

const kMoments = [500, 1000, 1500, 2500, 4000];
const kBytesGoal = 5 * 1024 * 1024;

// What the page shows now, in words.
function whatShows(page) {
  return page.evaluate(() => {
    const seen = (id) => document.getElementById(id)?.checkVisibility({ visibilityProperty: true });
    const tile = document.getElementById('xpButton5');
    if (!seen('window') || !tile) return 'an empty page';
    const sky = document.querySelector('#Image2 img')?.complete ? 'the sky' : 'no sky yet';
    const fonts = [...document.fonts].every((face) => face.status === 'loaded');
    const digits = fonts ? 'the tiles with their digits' : 'the tiles without digits (the fonts on their way)';
    const problem = document.getElementById('Panel1').innerText.trim();
    return `the window: ${sky}, ${digits}, ${problem ? `the problem "${problem}"` : 'no problem yet'}`;
  });
}

async function screens(browser, url, folder) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    const begun = performance.now();
    const loading = page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
    console.log(`A first visit on a phone (${kPhone.width} x ${kPhone.height} at ${kPhone.deviceScaleFactor}, ` +
      `${kLink.latency} ms and 1.6 Mbit/s, CPU ${kCpuSlowdown} x slower); the screens are in ${folder}:`);
    for (const moment of kMoments) {
      await new Promise((wait) => setTimeout(wait, Math.max(0, begun + moment - performance.now())));
      // The words are read at the moment, the screen a moment later, as a busy machine takes a
      // while to capture it; while the page is still arriving, a read can meet no document.
      let shows = null;
      for (let tries = 0; shows === null; ++tries) {
        shows = await whatShows(page).catch((error) => (tries < 5 ? null : `(not read: ${error.message})`));
      }
      await writeFile(path.join(folder, `${moment}ms.png`), await page.screenshot({ type: 'png' }));
      console.log(`  at ${(moment / 1000).toFixed(1)} s: ${shows}`);
    }
    await loading;
  } finally {
    await context.close();
  }
}

// The bytes the server sends for a first visit: the page, and every Bin file once the service
// worker keeps them.
async function firstVisitBytes(browser, siteFolder) {
  let bytes = 0;
  const site = await serveSite(siteFolder, 0, {
    host(request, response) {
      const { write, end } = response;
      response.write = (chunk, ...rest) => {
        bytes += Buffer.byteLength(chunk ?? '');
        return write.call(response, chunk, ...rest);
      };
      response.end = (chunk, ...rest) => {
        if (chunk && typeof chunk !== 'function') bytes += Buffer.byteLength(chunk);
        return end.call(response, chunk, ...rest);
      };
      return false;
    },
  });
  const bin = [];
  for (const folder of ['Bin/Image', 'Bin/Melody']) {
    for (const name of await readdir(path.join(siteFolder, folder))) bin.push(`${folder}/${name}`);
  }
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(kPhone);
    await page.goto(site.url);
    await page.waitForFunction(async (all) => {
      for (const file of all) if (!(await caches.match(file))) return false;
      return true;
    }, { timeout: 120000, polling: 500 }, bin);
    await page.waitForNetworkIdle({ idleTime: 500 });
  } finally {
    await context.close();
    await site.stop();
  }
  const met = bytes <= kBytesGoal ? 'met' : 'MISSED';
  console.log(`  a first visit transfers ${(bytes / 1024 / 1024).toFixed(2)} MB, the whole Bin included ` +
    `(goal: at most ${kBytesGoal / 1024 / 1024} MB) ${met}`);
}

async function main() {
  const [siteFolder, folder = 'build-web/first-visit'] = process.argv.slice(2);
  if (!siteFolder) {
    console.error('usage: node bench/web_first_visit.mjs SITE_FOLDER [SCREENS_FOLDER]');
    process.exit(2);
  }
  await mkdir(folder, { recursive: true });
  const chromium = await launchChromium();
  const site = await serveSite(siteFolder);
  try {
    await screens(chromium.browser, site.url, folder);
    await firstVisitBytes(chromium.browser, siteFolder);
  } finally {
    await site.stop();
    await chromium.close();
  }
  console.log(`  (the machine's load average ${os.loadavg()[0].toFixed(1)} at the end)`);
}

await main();
