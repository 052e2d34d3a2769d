// The browser build as Lighthouse scores it on a phone: its mobile profile (a slow 4G link and a
// CPU slowed four times, both simulated), in headless Chromium from the local server, with the demo
// Bin. Prints the median of each figure over the runs and every audit that failed in any run.
//
//   node bench/web_lighthouse.mjs SITE_FOLDER [RUNS]     (RUNS: 3 by default)
import lighthouse from 'lighthouse';

import { launchChromium } from '../tools/headless_chromium.mjs';
import { serveSite } from '../tools/serve_site.mjs';

const kGoals = { performance: 0.95, tbt: 200 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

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
    failed,
  };
}

async function main() {
  const [siteFolder, runsText = '3'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!siteFolder || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web_lighthouse.mjs SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  const chromium = await launchChromium();
  const site = await serveSite(siteFolder);
  const results = [];
  try {
    for (let run = 0; run < runs; ++run) results.push(await score(chromium.browser, site.url));
  } finally {
    await site.stop();
    await chromium.close();
  }
  const of = (key) => median(results.map((r) => r[key]));
  const verdict = (met) => (met ? 'met' : 'MISSED');
  console.log(`Lighthouse 12, mobile profile (median of ${runs} runs):`);
  console.log(
    `  performance ${of('performance').toFixed(2)} (goal: at least ${kGoals.performance}) ` +
      verdict(of('performance') >= kGoals.performance),
  );
  console.log(`  total blocking time ${of('tbt').toFixed(0)} ms (goal: at most ${kGoals.tbt} ms) ${verdict(of('tbt') <= kGoals.tbt)}`);
  console.log(`  largest contentful paint ${(of('lcp') / 1000).toFixed(2)} s, first contentful paint ${(of('fcp') / 1000).toFixed(2)} s`);
  console.log(`  accessibility ${of('accessibility').toFixed(2)}, best practices ${of('bestPractices').toFixed(2)}`);
  const failed = [...new Set(results.flatMap((r) => r.failed))].sort();
  console.log(failed.length ? '  failed audits:' : '  no audit failed');
  for (const audit of failed) {
    const times = results.filter((r) => r.failed.includes(audit)).length;
    console.log(`    ${audit}${times < runs ? ` (in ${times} of ${runs} runs)` : ''}`);
  }
}

await main();
