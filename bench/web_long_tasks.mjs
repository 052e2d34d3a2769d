// The page's thread during a start on a phone: a 412 x 915 screen at density 2.6, a slow 4G link
// (150 ms, 1.6 Mbit/s) and a CPU four times slower, in headless Chromium from the local server. Each
// run is a first visit in a browser context of its own, watched from the page's first script until
// three seconds after the window shows the game's board, in a trace of the browser's; prints the
// longest tasks on the page's thread and their blocking time (each one's time past 50 ms).
//
//   node bench/web_long_tasks.mjs SITE_FOLDER [RUNS]     (RUNS: 3 by default)
import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { median } from './median.mjs';
import { kCpuSlowdown, kLink, phonePage } from './phone.mjs';

const kLongMs = 50;
const kAfterShownMs = 3000;

const kShownTasks = 5;

// The tasks of one start on the page's thread, longest first: [start in ms from the first, duration
// in ms] each, from the trace's tasks of the renderer's main thread.
async function start(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
    await page.waitForFunction(() => document.querySelector('#window.shown'), { timeout: 60000, polling: 100 });
    await new Promise((wait) => setTimeout(wait, kAfterShownMs));
    const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
    // The page's thread: the main thread of the renderer that ran the page's navigation.
    const main = traceEvents.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain' &&
      traceEvents.some((f) => f.pid === e.pid && f.tid === e.tid && f.name === 'ParseHTML'));
    const tasks = traceEvents.filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.name === 'RunTask' && e.ph === 'X');
    const first = Math.min(...tasks.map((e) => e.ts));
    return tasks.map((e) => [(e.ts - first) / 1000, e.dur / 1000]).sort((a, b) => b[1] - a[1]);
  } finally {
    await context.close();
  }
}

async function main() {
  const [folder, runsText = '3'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!folder || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web_long_tasks.mjs SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  const chromium = await launchChromium();
  const site = await serveSite(folder);
  const blocking = [];
  const longest = [];
  try {
    console.log(`The page's thread during a start on a phone (CPU ${kCpuSlowdown} x slower, ${kLink.latency} ms and ` +
      `1.6 Mbit/s), the longest tasks until ${kAfterShownMs / 1000} s after the board shows:`);
    for (let run = 1; run <= runs; ++run) {
      const tasks = await start(chromium.browser, site.url);
      blocking.push(tasks.reduce((sum, [, duration]) => sum + Math.max(0, duration - kLongMs), 0));
      longest.push(tasks[0]?.[1] ?? 0);
      const long = tasks.filter(([, duration]) => duration > kLongMs).length;
      const listed = tasks.slice(0, kShownTasks).map(([at, duration]) => `${duration.toFixed(0)} ms at ${(at / 1000).toFixed(2)} s`);
      console.log(`  run ${run}: ${long} over ${kLongMs} ms; the longest ${listed.join(', ')}`);
    }
  } finally {
    await site.stop();
    await chromium.close();
  }
  const most = Math.max(...longest);
  console.log(`  longest task ${most.toFixed(0)} ms (goal: none over ${kLongMs} ms) ${most <= kLongMs ? 'met' : 'MISSED'}; ` +
    `blocking time ${median(blocking).toFixed(0)} ms (median)`);
}

await main();
