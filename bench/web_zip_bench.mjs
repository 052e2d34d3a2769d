// The teacher's zip reader against the zips hostile people make: a sound that claims 10 kB and
// unpacks to 1 GiB, and a 63 kB zip whose 29 sounds all point at the bytes of one of 60 MiB. In Node,
// the reader's peak memory refusing the first against its memory at rest; in headless Chromium, the
// renderer's peak memory while the page refuses it against the renderer's at rest, and the time
// from choosing the second to the page saying it is damaged.
//
//   node bench/web_zip_bench.mjs SITE_FOLDER [RUNS]     (RUNS: 3 by default)
import { readFile, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { constants, deflateRawSync } from 'node:zlib';

import { zipOf } from '../tests/web/zip_writer.mjs';
import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { Game } from '../tools/web_game.mjs';
import { ZipRefused, unpack, zipEntries } from '../web/page/script/zip.js';
import { median } from './median.mjs';
import { pageRenderer } from './renderers.mjs';

// A phone's screen: the page offers a teacher's set below the window.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 1 };

function line(what, amount, unit, comparison = '') {
  console.log(`  ${what.padEnd(52)} ${amount.toFixed(1).padStart(8)} ${unit}${comparison && `   ${comparison}`}`);
}

function goal(value, most, what) {
  return `(goal: at most ${most} ${what}) ${value <= most ? 'met' : 'MISSED'}`;
}

// 1 GiB of silence packed: one MiB of zeros deflated and flushed to a byte's edge, 1024 times, then
// the last, empty, block. Made without holding the GiB.
function packedGiB() {
  const mebibyte = deflateRawSync(Buffer.alloc(1 << 20), { finishFlush: constants.Z_SYNC_FLUSH });
  return Buffer.concat([...Array(1024).fill(mebibyte), Buffer.from([0x03, 0x00])]);
}

const bomb = () => zipOf([{ name: 'Bin/Melody/9.wav', data: packedGiB(), store: true, statedMethod: 8, statedSize: 10_000 }]);

function overlapping() {
  const sound = { name: 'Bin/Melody/0.wav', data: Buffer.alloc(60 << 20) };
  const names = [...Array.from({ length: 25 }, (_, n) => `${n}.wav`), '01.wav', '02.wav', '03.wav', '26.wav'];
  return zipOf([sound, ...names.slice(1).map((name) => ({ ...sound, name: `Bin/Melody/${name}`, pointsAt: sound.name }))]);
}

// The reader in this process refusing the bomb: its resident memory at rest and at its peak, in MB.
async function inNode(zip) {
  const blob = new Blob([zip]);
  const [entry] = await zipEntries(blob);
  const rest = process.memoryUsage.rss();
  let peak = rest;
  const sampler = setInterval(() => { peak = Math.max(peak, process.memoryUsage.rss()); }, 1);
  let refused = false;
  try {
    await unpack(blob, entry);
  } catch (error) {
    refused = error instanceof ZipRefused && error.why === 'bomb';
  }
  clearInterval(sampler);
  if (!refused) throw new Error('the reader did not refuse the bomb');
  return { rest: rest / 2 ** 20, peak: Math.max(peak, process.memoryUsage.rss()) / 2 ** 20 };
}

// A figure of the process's status, in kB.
async function status(pid, field) {
  const text = await readFile(`/proc/${pid}/status`, 'utf8');
  return Number(text.match(new RegExp(`^${field}:\\s+(\\d+)`, 'm'))[1]);
}

// Chooses the zip in the page's control; what the page says, and the milliseconds until it did.
async function choose(game, file) {
  const started = performance.now();
  await (await game.page.$('#teacherZip')).uploadFile(file);
  await game.page.waitForFunction(() => document.getElementById('teacherReport').open &&
    !document.getElementById('teacherDone').hidden, { timeout: 300000 });
  const ms = performance.now() - started;
  return { said: await game.page.$eval('#teacherSaid', (e) => e.textContent), ms };
}

// One fresh page: its renderer's memory at rest and at its peak while the page refuses the bomb
// (resident, MB), and the time it takes to refuse the overlapping zip.
async function inChromium(browser, site, files) {
  const context = await browser.createBrowserContext();
  try {
    const game = new Game(await context.newPage());
    await game.visit(site.url, kPhone);
    await game.page.waitForNetworkIdle({ idleTime: 2000, timeout: 120000 });
    const session = await game.page.createCDPSession();
    await session.send('HeapProfiler.collectGarbage');
    await new Promise((settle) => setTimeout(settle, 1000));
    const renderer = await pageRenderer(browser, game.page);
    const rest = await status(renderer, 'VmRSS');
    await writeFile(`/proc/${renderer}/clear_refs`, '5');  // its peak starts again from here
    const bombSaid = await choose(game, files.bomb);
    if (!/9\.wav/.test(bombSaid.said)) throw new Error(`the page said of the bomb: ${bombSaid.said}`);
    const peak = await status(renderer, 'VmHWM');
    await game.click('teacherDone');
    await game.waitFor(() => !document.getElementById('teacherReport').open);
    const overlap = await choose(game, files.overlapping);
    if (!/повреждён/.test(overlap.said)) throw new Error(`the page said of the overlapping zip: ${overlap.said}`);
    return { rest: rest / 1024, peak: peak / 1024, overlapMs: overlap.ms };
  } finally {
    await context.close();
  }
}

async function main() {
  const [siteFolder, runsText = '3'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!siteFolder || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web_zip_bench.mjs SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  const work = await mkdtemp(path.join(os.tmpdir(), 'kelmora-zip-bench-'));
  try {
    const files = { bomb: path.join(work, 'bomb.zip'), overlapping: path.join(work, 'overlapping.zip') };
    const bombZip = bomb();
    await writeFile(files.bomb, bombZip);
    const node = [];
    for (let run = 0; run < runs; ++run) node.push(await inNode(bombZip));
    const overlapZip = overlapping();
    await writeFile(files.overlapping, overlapZip);

    const kB = (bombZip.length / 1e3).toFixed(0);
    console.log(`The zip reader in Node refusing ${kB} kB that claim 10 kB and unpack to 1 GiB (resident, median of ${runs}):`);
    line('at rest', median(node.map((r) => r.rest)), 'MB');
    const nodeRatio = median(node.map((r) => r.peak / r.rest));
    line('at its peak', median(node.map((r) => r.peak)), 'MB', `${nodeRatio.toFixed(2)} x at rest ${goal(nodeRatio, 2, 'x')}`);

    const site = await serveSite(siteFolder);
    const chromium = await launchChromium();
    const page = [];
    try {
      for (let run = 0; run < runs; ++run) page.push(await inChromium(chromium.browser, site, files));
    } finally {
      await chromium.close();
      await site.stop();
    }
    console.log(`The page in Chromium (its renderer, resident, median of ${runs}):`);
    line('at rest', median(page.map((r) => r.rest)), 'MB');
    const ratio = median(page.map((r) => r.peak / r.rest));
    line('at its peak while it refuses the 1 GiB sound', median(page.map((r) => r.peak)), 'MB',
      `${ratio.toFixed(2)} x at rest ${goal(ratio, 2, 'x')}`);
    const ms = median(page.map((r) => r.overlapMs));
    line(`the ${(overlapZip.length / 1e3).toFixed(0)} kB zip of 29 sounds in one's bytes, refused`, ms, 'ms', goal(ms, 1000, 'ms'));
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

await main();
