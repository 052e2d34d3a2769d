// The renderer processes of a headless browser the web benchmarks started, and their memory, read
// from /proc.
import { readdir, readFile } from 'node:fs/promises';

// The renderers' process ids: those the browser started, found by their parents (other browsers may
// run beside it).
export async function rendererProcesses(browser) {
  const root = browser.process().pid;
  const parents = new Map();
  for (const pid of await readdir('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    const stat = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => '');
    parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
  }
  const descends = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === root) return true;
    return false;
  };
  const renderers = [];
  for (const pid of parents.keys()) {
    if (!descends(pid)) continue;
    const command = await readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
    if (command.includes('--type=renderer')) renderers.push(pid);
  }
  return renderers;
}

// The proportional set size of the browser's renderer processes, in MB.
export async function rendererMemory(browser) {
  let kb = 0;
  for (const pid of await rendererProcesses(browser)) {
    const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8').catch(() => '');
    kb += Number(rollup.match(/^Pss:\s+(\d+)/m)?.[1] ?? 0);
  }
  return kb / 1024;
}

// The process id of the renderer that runs `page` (and its workers): the one that spends the CPU
// of a short busy loop in the page.
export async function pageRenderer(browser, page) {
  const session = await browser.target().createCDPSession();
  try {
    const times = async () => new Map((await session.send('SystemInfo.getProcessInfo')).processInfo
      .filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
    const before = await times();
    await page.evaluate(() => {
      for (const start = performance.now(); performance.now() - start < 300;);
    });
    const after = await times();
    return [...after].sort(([a, ta], [b, tb]) => (tb - (before.get(b) ?? 0)) - (ta - (before.get(a) ?? 0)))[0][0];
  } finally {
    await session.detach();
  }
}
