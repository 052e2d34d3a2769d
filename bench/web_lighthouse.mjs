// The browser build as Lighthouse scores it on a phone: its mobile profile (a slow 4G link and a
// CPU slowed four times, both simulated), in headless Chromium from the local server, with the demo
// Bin and without it. Prints the median of each figure over the runs and every audit that failed in
// any run.
//
//   node bench/web_lighthouse.mjs SITE_FOLDER [RUNS]     (RUNS: 3 by default)
import { cp, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import lighthouse from 'lighthouse';

import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { median } from './median.mjs';

// Performance 1.00 in the median and at least 0.99 in each run; the times in ms, as Lighthouse gives them.
const kGoals = { performance: 1, performanceEachRun: 0.99, tbt: 100, lcp: 1200, fcp: 900, cls: 0 };

// One run in a tab of its own, with nothing kept from an earlier run.
async function score(browser, url) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(url, {
    port,
    output: 'json',
    logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices'],
  });
  if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
  const failed = [];
  for (const [category, { auditRefs }] of Object.entries(lhr.categories)) {
    // The metrics, and the performance audits that only restate them, are printed as figures.
    const figures = (ref) => ref.group === 'metrics' || (category === 'performance' && ref.group === 'hidden');
    for (const { id } of auditRefs.filter((ref) => !figures(ref))) {
      const audit = lhr.audits[id];
      const pass = audit.scoreDisplayMode === 'binary' ? 1 : 0.9;
      if (audit.score === null || audit.score >= pass) continue;
      const where = (audit.details?.items ?? []).map((item) => item.node?.selector?.split(' > ').at(-1)).filter(Boolean);
      failed.push(`${category}: ${id} (${audit.title})${where.length ? ` at ${where.slice(0, 4).join(', ')}` : ''}`);
    }
  }
  return {
    performance: lhr.categories.performance.score,
    accessibility: lhr.categories.accessibility.score,
    bestPractices: lhr.categories['best-practices'].score,
    tbt: lhr.audits['total-blocking-time'].numericValue,
    lcp: lhr.audits['largest-contentful-paint'].numericValue,
    fcp: lhr.audits['first-contentful-paint'].numericValue,
    cls: lhr.audits['cumulative-layout-shift'].numericValue,
    bytes: lhr.audits['total-byte-weight'].numericValue,
    failed,
  };
}

// The figures of one subject's runs, medians.
function figures(results) {
  const of = (key) => median(results.map((r) => r[key]));
  return {
    performance: of('performance'),
    tbt: of('tbt'),
    lcp: of('lcp') / 1000,
    fcp: of('fcp') / 1000,
    cls: of('cls'),
    bytes: of('bytes') / 1024 / 1024,
    accessibility: of('accessibility'),
    bestPractices: of('bestPractices'),
  };
}

async function main() {
  const [siteFolder, runsText = '3'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!siteFolder || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web_lighthouse.mjs SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  // The same site without Bin tells what fetching the Bin files ahead costs.
  const work = await mkdtemp(path.join(os.tmpdir(), 'kelmora-lighthouse-'));
  const withoutBin = path.join(work, 'site');
  await cp(siteFolder, withoutBin, { recursive: true, filter: (source) => path.basename(source) !== 'Bin' });
  const chromium = await launchChromium();
  const site = await serveSite(siteFolder), bare = await serveSite(withoutBin);
  const results = [], bareResults = [];
  try {
    // Taken in turns, so that a busy moment of the machine falls on both alike.
    for (let run = 0; run < runs; ++run) {
      results.push(await score(chromium.browser, site.url));
      bareResults.push(await score(chromium.browser, bare.url));
    }
  } finally {
    await site.stop();
    await bare.stop();
    await chromium.close();
    await rm(work, { recursive: true, force: true });
  }
  const f = figures(results), bareF = figures(bareResults);
  const verdict = (met) => (met ? 'met' : 'MISSED');
  const load = os.loadavg()[0].toFixed(1);
  console.log(`Lighthouse 12, mobile profile (median of ${runs} runs; the machine's load average ${load} at the end):`);
  const each = results.map((r) => r.performance.toFixed(2)).join(', ');
  const everyRun = results.every((r) => r.performance >= kGoals.performanceEachRun);
  console.log(`  performance ${f.performance.toFixed(2)}, each run ${each} (goal: ${kGoals.performance.toFixed(2)}, ` +
    `each run at least ${kGoals.performanceEachRun}) ${verdict(f.performance >= kGoals.performance && everyRun)}`);
  const at = (what, value, goal, unit, digits) =>
    console.log(`  ${what} ${value.toFixed(digits)} ${unit}(goal: at most ${goal.toFixed(digits)} ${unit}) ${verdict(value <= goal)}`);
  at('total blocking time', f.tbt, kGoals.tbt, 'ms ', 0);
  at('largest contentful paint', f.lcp, kGoals.lcp / 1000, 's ', 2);
  at('first contentful paint', f.fcp, kGoals.fcp / 1000, 's ', 2);
  at('layout shift', f.cls, kGoals.cls, '', 3);
  console.log(`  accessibility ${f.accessibility.toFixed(2)}, best practices ${f.bestPractices.toFixed(2)}; ` +
    `${f.bytes.toFixed(2)} MB transferred while Lighthouse watched`);
  console.log(
    `  without Bin: performance ${bareF.performance.toFixed(2)}, total blocking time ${bareF.tbt.toFixed(0)} ms, ` +
      `largest contentful paint ${bareF.lcp.toFixed(2)} s`,
  );
  const failed = [...new Set(results.flatMap((r) => r.failed))].sort();
  console.log(failed.length ? '  failed audits (with Bin):' : '  no audit failed');
  for (const audit of failed) {
    const times = results.filter((r) => r.failed.includes(audit)).length;
    console.log(`    ${audit}${times < runs ? ` (in ${times} of ${runs} runs)` : ''}`);
  }
}

await main();
